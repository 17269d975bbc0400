/*
 * Keeps a Text showing one string-table entry: each setter stores its values and refreshes only
 * while enabled, and OnEnable refreshes too, so values set earlier still appear.
 */
#include "platform/ui/localized_text.h"

#include "platform/localization/localization.h"
#include "platform/ui/text.h"

namespace platform::ui {

void LocalizedText::SetEntry(std::string table, std::string key) {
    table_ = std::move(table);
    key_ = std::move(key);
    if (IsActiveAndEnabled()) Refresh();
}

void LocalizedText::SetArguments(std::vector<std::string> arguments) {
    arguments_ = std::move(arguments);
    if (IsActiveAndEnabled()) Refresh();
}

void LocalizedText::OnEnable() {
    if (Localization* localization = Localization::Of(world()))
        Listen(localization->OnSelectedLocaleChanged, [this] { Refresh(); });
    Refresh();
}

void LocalizedText::Refresh() {
    // An empty key leaves the Text as it was, so clearing the key does not erase what is shown.
    if (key_.empty()) return;
    const Localization* localization = Localization::Of(world());
    const std::string& pattern = localization ? localization->Get(table_, key_) : key_;
    // Without arguments the pattern skips Format, so a "{0}" in it stays as written.
    TextElement().SetText(arguments_.empty() ? pattern : Format(pattern, arguments_));
}

Text& LocalizedText::TextElement() {
    if (Text* text = GetComponent<Text>()) return *text;
    return gameObject().AddComponent<Text>();
}

}  // namespace platform::ui
