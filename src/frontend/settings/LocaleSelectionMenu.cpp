/*
 * Fills the language dropdown once localization is ready, applies the stored language, and saves a
 * new one when the player picks it. The dropdown's row number doubles as the locale index and as
 * the saved preference, so all three must keep the same order.
 */
#include "frontend/settings/LocaleSelectionMenu.h"

#include <string>
#include <vector>

#include "core/settings/PlayerPreferences.h"
#include "platform/localization/localization.h"
#include "platform/log/log.h"
#include "platform/scene/world.h"

namespace VYR::Frontend {

void LocaleSelectionMenu::Start() {
    StartRoutine(platform::Segment::Frame, _FillWhenReady());
}

void LocaleSelectionMenu::OnEnable() {
    if (platform::ui::Dropdown* d = dropDown.Get())
        Listen(d->onValueChanged, [this](int index) { LocaleSelected(index); });
}

platform::Routine LocaleSelectionMenu::_FillWhenReady() {
    // The service may be absent as well as uninitialised, so both are checked again each tick
    // before it is dereferenced.
    while (!platform::Localization::Of(world()) ||
           !platform::Localization::Of(world())->IsInitialised())
        co_await platform::NextTick{};
    platform::Localization& localization = *platform::Localization::Of(world());
    if (platform::ui::Dropdown* d = dropDown.Get()) {
        std::vector<std::string> names;
        for (const platform::Locale& l : localization.AvailableLocales()) names.push_back(l.name);
        d->ClearOptions();
        d->AddOptions(names);
        // Set without notifying, since a notification would reach LocaleSelected and save a
        // language the player did not pick.
        d->SetValueWithoutNotify(localization.SelectedIndex());
    }
    const std::int32_t stored =
        PlayerPreferences::Read(world(), PreferenceKeys::LanguagePreference);
    if (!localization.SelectLocale(stored))
        platform::Log::Error("LanguagePreference " + std::to_string(stored) + " is not among the " +
                             std::to_string(localization.AvailableLocales().size()) + " locales");
    // Shows the locale actually selected, whether or not the stored one was accepted.
    if (platform::ui::Dropdown* d = dropDown.Get())
        d->SetValueWithoutNotify(localization.SelectedIndex());
}

void LocaleSelectionMenu::LocaleSelected(int index) {
    platform::Localization* localization = platform::Localization::Of(world());
    // A refused locale returns here, so only a successful switch is saved.
    if (!localization || !localization->SelectLocale(index)) return;
    if (PlayerPreferences* prefs = PlayerPreferences::Of(world()))
        (void)prefs->SetLanguagePreference(index);
}

}  // namespace VYR::Frontend
