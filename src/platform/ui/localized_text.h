// A text element that shows an entry of a string table in the selected locale, and shows it
// again whenever the locale changes. It writes the `ui::Text` on its own object (added when
// missing), so layout, colour and size stay with the Text.
//
//   auto& title = object.AddComponent<ui::LocalizedText>();
//   title.SetEntry("announcer", "Firstblood");
//   level.SetEntry("hud", "LevelNumber"); level.SetArguments({"7"});   // "Level {0}" → "Level 7"
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace platform::ui {

class Text;

class LocalizedText : public Component {
  public:
    /// Shows `table`/`key` (renders at once when enabled).
    void SetEntry(std::string table, std::string key);
    /// Values for the text's "{0}", "{1}" … placeholders.
    void SetArguments(std::vector<std::string> arguments);
    const std::string& Table() const { return table_; }
    const std::string& Key() const { return key_; }
    const std::vector<std::string>& Arguments() const { return arguments_; }

    /// Writes the entry's current text into the Text (without a Localization service, the key).
    void Refresh();

  protected:
    void OnEnable() override;

  private:
    Text& TextElement();

    std::string table_;
    std::string key_;
    std::vector<std::string> arguments_;
};

}  // namespace platform::ui
