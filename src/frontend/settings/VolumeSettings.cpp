/*
 * Ties each slider to its preference by position: enabling the panel loads the stored values, and
 * every later change is written straight back under the same key.
 */
#include "frontend/settings/VolumeSettings.h"

#include <cmath>

#include "core/settings/PlayerPreferences.h"
#include "platform/scene/world.h"

namespace VYR::Frontend {

std::string_view VolumeSettings::KeyOf(std::size_t slider) {
    constexpr std::array<std::string_view, 3> keys{
        PreferenceKeys::MasterVolume, PreferenceKeys::MusicVolume, PreferenceKeys::EffectsVolume};
    // The remainder keeps the index inside the table: 3 wraps to 0, the master key.
    return keys[slider % keys.size()];
}

void VolumeSettings::OnEnable() {
    for (std::size_t i = 0; i < sliders.size(); ++i) {
        platform::ui::Slider* s = sliders[i].Get();
        if (!s) continue;
        // The range is set before the value, so the stored volume is placed on the 0..100 scale.
        s->SetMinValue(0.0f);
        s->SetMaxValue(static_cast<float>(kMaxVolume));
        s->SetWholeNumbers(true);
        s->SetValueWithoutNotify(static_cast<float>(PlayerPreferences::Read(world(), KeyOf(i))));
        Listen(s->onValueChanged, [this, i](float value) {
            if (PlayerPreferences* prefs = PlayerPreferences::Of(world()))
                (void)prefs->SetInt(KeyOf(i), static_cast<std::int32_t>(std::lround(value)));
        });
    }
}

}  // namespace VYR::Frontend
