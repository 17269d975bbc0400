// Where the HUD's words come from: the "hud" string table of the world's Localization (English,
// French, German, Spanish in data/locales). A label that stays on screen holds a
// ui::LocalizedText, so it renders again when the player switches the language; a text written
// once for a moment (a fading notice) reads the table when it is written.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/refs/ref.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "platform/ui/localized_text.h"
#include "platform/ui/text.h"

namespace VYR::Hud {

inline constexpr const char* kHudTable = "hud";

/// The selected locale's text of "hud"/`key` with "{0}" … filled; without a Localization
/// service (headless runs), the key itself with the arguments filled.
std::string HudText(const platform::World& world, std::string_view key,
                    const std::vector<std::string>& arguments = {});

/// A number in its shortest plain form, as the HUD shows it: 8 -> "8", 1.5 -> "1.5".
std::string PlainNumber(float value);

/// Writes `text` into the label, if it still exists (numbers and names: no table entry).
void WriteText(const platform::Ref<platform::ui::Text>& label, std::string text);

/// Shows "hud"/`key` on `o`'s Text from now on (adding the LocalizedText when missing).
platform::ui::LocalizedText& LocalizeHud(platform::GameObject& o, std::string key,
                                         std::vector<std::string> arguments = {});

}  // namespace VYR::Hud
