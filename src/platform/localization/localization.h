// Localized strings: the locales a player can choose, the selected one, and string tables of
// keyed texts read from a data folder.
//
//   <folder>/locales.json   {"locales": [{"code": "fr", "name": "Français"}, ...]}  (fixed order)
//   <folder>/<code>.json    {"<table>": {"<key>": "text", ...}, ...}               (one per locale)
//
// Every locale file must hold exactly the tables and keys of the first locale's: a missing or
// an extra key is a load error naming the file and the JSON path, so a missing translation is
// caught when the game starts, never on screen. Texts may carry "{0}", "{1}" … placeholders
// (see Format).
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/events/event.h"
#include "platform/files/status.h"
#include "platform/scene/world.h"

namespace platform {

struct Locale {
    std::string code;  ///< "en", "fr", …
    std::string name;  ///< the language's own name, as a player looks for it: "Français"
};

class Localization : public WorldService {
  public:
    static Localization* Of(const World& world) { return world.GetService<Localization>(); }

    /// Reads the locales and every locale's tables from `folder`, all or nothing: on failure
    /// the service keeps what it had and the status names each problem. The first locale is
    /// selected until SelectLocale picks another.
    Status Load(const std::filesystem::path& folder);
    /// True once a Load succeeded.
    bool IsInitialised() const { return !locales_.empty(); }

    const std::vector<Locale>& AvailableLocales() const { return locales_; }
    /// The index of `code` in AvailableLocales, or -1.
    int IndexOf(std::string_view code) const;
    int SelectedIndex() const { return selected_; }
    /// The selected locale; nullptr before a successful Load.
    const Locale* SelectedLocale() const;
    /// Selects a locale by index and raises OnSelectedLocaleChanged when it changed; an index
    /// out of range is refused (false) and changes nothing.
    bool SelectLocale(int index);

    bool Has(std::string_view table, std::string_view key) const;
    /// The text of `table`/`key` in the selected locale. An entry no table has reads as the key
    /// itself (so a slip shows on screen as a readable key, not as nothing) and is logged once.
    const std::string& Get(std::string_view table, std::string_view key) const;

    /// Raised after the selected locale changed: localized texts render again.
    Event<> OnSelectedLocaleChanged;

  private:
    using Table = std::map<std::string, std::string, std::less<>>;
    using Tables = std::map<std::string, Table, std::less<>>;

    std::vector<Locale> locales_;
    std::vector<Tables> tables_;  ///< per locale, in the order of locales_
    int selected_ = 0;
    mutable std::map<std::string, std::string, std::less<>> missing_;  ///< "table/key" → key
};

/// `pattern` with "{0}", "{1}" … replaced by the arguments; a placeholder without an argument
/// stays as written, "{{" and "}}" are literal braces.
std::string Format(std::string_view pattern, const std::vector<std::string>& arguments);

}  // namespace platform
