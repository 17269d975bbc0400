// The game's localized texts: the world's Localization service over data/locales, with the
// player's stored language selected.
#pragma once

#include <filesystem>

#include "platform/files/status.h"
#include "platform/scene/world.h"

namespace VYR::Content {

/// The locale a first start shows: English, third in data/locales/locales.json.
inline constexpr int kFirstRunLanguage = 2;

/// Adds the world's Localization (once) from `<dataRoot>/locales` and selects the stored
/// "LanguagePreference" (kFirstRunLanguage when nothing is stored or there is no
/// PlayerPreferences service; a stored index past the list is warned about and English shown).
/// A load failure names the file and JSON path of each problem.
platform::Status InstallLocalization(platform::World& world, const std::filesystem::path& dataRoot);

/// Stores `code`'s index as the language preference and selects it, as the settings panel's
/// language menu does; fails naming the known codes when the code is not among the locales.
platform::Status ChooseLanguage(platform::World& world, std::string_view code);

}  // namespace VYR::Content
