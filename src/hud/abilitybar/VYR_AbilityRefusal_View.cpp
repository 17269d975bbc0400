/*
 * Polls the bound ability's LaunchRefusal each frame and dims or restores the images when the
 * answer changes; disabling restores them too.
 */
#include "hud/abilitybar/VYR_AbilityRefusal_View.h"

namespace VYR::Hud {

void VYR_AbilityRefusal_View::LateUpdate() {
    const VYR_AbilityButton* button = _button.Get();
    const auto* model = button ? button->AbilityActorModel() : nullptr;
    SetDimmed(model && !model->LaunchRefusal().empty());
}

void VYR_AbilityRefusal_View::OnDisable() {
    SetDimmed(false);
}

void VYR_AbilityRefusal_View::SetDimmed(bool dimmed) {
    // Dimming twice would save already darkened colours as the originals.
    if (dimmed == _dimmed) return;
    _dimmed = dimmed;
    if (dimmed) _colours.clear();
    for (std::size_t i = 0; i < _images.size(); ++i) {
        platform::ui::Image* image = _images[i].Get();
        if (dimmed) {
            // A missing image still takes a white entry, so _colours keeps the same indices as
            // _images.
            _colours.push_back(image ? image->Color() : glm::vec4(1.0f));
            if (image) {
                const glm::vec4 c = image->Color();
                image->SetColor({glm::vec3(c) * kDimming, c.a});
            }
        } else if (image && i < _colours.size()) {
            image->SetColor(_colours[i]);
        }
    }
}

}  // namespace VYR::Hud
