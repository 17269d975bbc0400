/*
 * Supplies the HUD's text in two ways: HudText returns a finished string for a key, while
 * LocalizeHud leaves the lookup to a component on the object.
 */
#include "hud/texts/HudTexts.h"

#include <sstream>

#include "platform/localization/localization.h"

namespace VYR::Hud {

std::string PlainNumber(float value) {
    std::ostringstream out;
    // The stream's default format keeps six significant digits and drops trailing zeros; from a
    // million up it switches to an exponent.
    out << value;
    return out.str();
}

std::string HudText(const platform::World& world, std::string_view key,
                    const std::vector<std::string>& arguments) {
    const platform::Localization* texts = platform::Localization::Of(world);
    const std::string pattern = texts ? texts->Get(kHudTable, key) : std::string(key);
    return arguments.empty() ? pattern : platform::Format(pattern, arguments);
}

void WriteText(const platform::Ref<platform::ui::Text>& label, std::string text) {
    if (platform::ui::Text* t = label.Get()) t->SetText(std::move(text));
}

platform::ui::LocalizedText& LocalizeHud(platform::GameObject& o, std::string key,
                                         std::vector<std::string> arguments) {
    // An existing component is reused, so a second call changes the entry instead of adding
    // another component.
    auto* text = o.GetComponent<platform::ui::LocalizedText>();
    if (!text) text = &o.AddComponent<platform::ui::LocalizedText>();
    text->SetArguments(std::move(arguments));
    text->SetEntry(kHudTable, std::move(key));
    return *text;
}

}  // namespace VYR::Hud
