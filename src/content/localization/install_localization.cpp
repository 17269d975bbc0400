/*
 * Loads the localized texts into the world's Localization service and keeps the shown language in
 * step with the player's stored preference. InstallLocalization has to succeed before
 * ChooseLanguage can work, as the latter refuses a service that is not initialised. Both store and
 * select languages by their index in the locale list.
 */
#include "content/localization/install_localization.h"

#include "core/settings/PlayerPreferences.h"
#include "platform/assets/json_reader.h"
#include "platform/localization/localization.h"
#include "platform/log/log.h"

namespace VYR::Content {

platform::Status InstallLocalization(platform::World& world,
                                     const std::filesystem::path& dataRoot) {
    platform::Localization* localization = platform::Localization::Of(world);
    // A repeated call ends here and leaves the current language alone. A service that exists but
    // is not initialised is reused and loaded below.
    if (localization && localization->IsInitialised()) return platform::Status::Success();
    if (!localization) localization = &world.AddService<platform::Localization>();
    if (platform::Status loaded = localization->Load(dataRoot / "locales"); !loaded) return loaded;

    const PlayerPreferences* prefs = PlayerPreferences::Of(world);
    int index = kFirstRunLanguage;
    if (prefs && prefs->HasKey(PreferenceKeys::LanguagePreference))
        index = prefs->GetInt(PreferenceKeys::LanguagePreference);
    if (!localization->SelectLocale(index)) {
        platform::Log::Warning("stored " + std::string(PreferenceKeys::LanguagePreference) + " " +
                               std::to_string(index) + " is not a language of " +
                               (dataRoot / "locales" / "locales.json").string() +
                               "; showing the first-run language");
        (void)localization->SelectLocale(kFirstRunLanguage);
    }
    return platform::Status::Success();
}

platform::Status ChooseLanguage(platform::World& world, std::string_view code) {
    platform::Localization* localization = platform::Localization::Of(world);
    if (!localization || !localization->IsInitialised())
        return platform::Status::Failure("the localized texts are not loaded");
    const int index = localization->IndexOf(code);
    // Nothing has been selected or stored yet, so an unknown code leaves the current language as
    // it was.
    if (index < 0) {
        std::string known;
        for (const platform::Locale& l : localization->AvailableLocales())
            known += (known.empty() ? "" : ", ") + l.code;
        return platform::Status::Failure("unknown language " + platform::QuoteText(code) +
                                         " (one of " + known + ")");
    }
    (void)localization->SelectLocale(index);
    // The language is already switched at this point, so a failure returned from here concerns
    // storing the choice. Without preferences the choice is shown but not stored.
    if (PlayerPreferences* prefs = PlayerPreferences::Of(world))
        return prefs->SetLanguagePreference(index);
    return platform::Status::Success();
}

}  // namespace VYR::Content
