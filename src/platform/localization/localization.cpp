/*
 * Loads localized texts from JSON and answers lookups in the selected locale. Loading goes in
 * stages: the locale list, one table file per listed locale, then a key comparison of the later
 * files with the first. Problems gather in a Status tested after each stage, and the members are
 * replaced only once all stages pass. Lookups use selected_ to index both locales_ and tables_, so
 * the two must keep the same length and order. Format uses none of this state and fills numbered
 * placeholders in a text the caller already holds.
 */
#include "platform/localization/localization.h"

#include <set>

#include "platform/assets/json_reader.h"
#include "platform/log/log.h"

namespace platform {

namespace {

// Far above any table we write; a locale file is small text.
constexpr std::uintmax_t kMaxLocaleFileBytes = 1u << 20;
constexpr std::size_t kMaxLocales = 64;

std::vector<Locale> ReadLocaleList(const std::filesystem::path& file, Status& status) {
    JsonErrors errors(file.string());
    const nlohmann::json doc = ReadJsonFile(file.string(), errors, kMaxLocaleFileBytes);
    std::vector<Locale> locales;
    if (errors.Ok()) {
        JsonReader root(doc, "", errors);
        std::set<std::string, std::less<>> codes;
        for (const JsonReader& entry : root.Array("locales", 1, kMaxLocales)) {
            Locale locale{entry.String("code"), entry.String("name")};
            // The code names a file beside this one: letters, digits and "-" only, so no
            // entry can reach outside the folder.
            const bool plain =
                !locale.code.empty() && locale.code.size() <= 16 &&
                locale.code.find_first_not_of(
                    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-") ==
                    std::string::npos;
            // Only well-formed codes enter the set, because plain is tested before the insert: for
            // "en", "fr", "en" the third insert fails and that entry is reported.
            if (!locale.code.empty() && !plain)
                entry.Fail("code",
                           "expected letters, digits and \"-\", got " + QuoteText(locale.code));
            else if (plain && !codes.insert(locale.code).second)
                entry.Fail("code", "locale " + QuoteText(locale.code) + " is listed twice");
            // A rejected entry is still appended; the failed status makes Load return before the
            // list is used.
            locales.push_back(std::move(locale));
        }
        ReportUnknownKeys(doc, errors);
    }
    if (!errors.Ok()) status.Add(Status::Failure(errors.Text()));
    return locales;
}

// Reads one locale's tables; every value must be a non-empty string.
template <class Tables>
Tables ReadTables(const std::filesystem::path& file, Status& status) {
    JsonErrors errors(file.string());
    const nlohmann::json doc = ReadJsonFile(file.string(), errors, kMaxLocaleFileBytes);
    Tables tables;
    if (errors.Ok()) {
        if (!doc.is_object()) errors.Add("", "expected an object of string tables");
        JsonReader root(doc, "", errors);
        for (const std::string& tableName : root.Keys()) {
            const JsonReader table = root.Object(tableName);
            auto& entries = tables[tableName];
            for (const std::string& key : table.Keys()) entries[key] = table.String(key);
        }
    }
    if (!errors.Ok()) status.Add(Status::Failure(errors.Text()));
    return tables;
}

std::string PathOf(std::string_view table, std::string_view key) {
    return "/" + std::string(table) + "/" + std::string(key);
}

// Every table and key of `reference` must be in `tables`, and nothing else.
template <class Tables>
void CompareKeys(const Tables& reference, const std::string& referenceFile, const Tables& tables,
                 const std::string& file, Status& status) {
    std::string problems;
    for (const auto& [name, entries] : reference) {
        // Looked up once per table: when the whole table is absent, each of its keys gets its own
        // line.
        const auto it = tables.find(name);
        for (const auto& [key, text] : entries)
            if (it == tables.end() || !it->second.contains(key))
                problems +=
                    file + ": " + PathOf(name, key) + ": missing (" + referenceFile + " has it)\n";
    }
    for (const auto& [name, entries] : tables) {
        const auto it = reference.find(name);
        for (const auto& [key, text] : entries)
            if (it == reference.end() || !it->second.contains(key))
                problems += file + ": " + PathOf(name, key) + ": unknown key (" + referenceFile +
                            " does not have it)\n";
    }
    if (!problems.empty()) status.Add(Status::Failure(std::move(problems)));
}

}  // namespace

Status Localization::Load(const std::filesystem::path& folder) {
    Status status;
    std::vector<Locale> locales = ReadLocaleList(folder / "locales.json", status);
    if (!status) return status;
    // A bad file does not stop the loop, so one run reports problems from several locales. Results
    // are pushed in list order, which pairs tables[i] with locales[i].
    std::vector<Tables> tables;
    for (const Locale& locale : locales)
        tables.push_back(ReadTables<Tables>(folder / (locale.code + ".json"), status));
    if (!status) return status;
    const std::string first = (folder / (locales.front().code + ".json")).string();
    for (std::size_t i = 1; i < locales.size(); ++i)
        CompareKeys(tables.front(), first, tables[i],
                    (folder / (locales[i].code + ".json")).string(), status);
    if (!status) return status;

    // Taken before the swap: the first successful load raises nothing, while a reload raises the
    // event even if the index stays the same, since the texts may differ.
    const bool changed = IsInitialised();
    locales_ = std::move(locales);
    tables_ = std::move(tables);
    // Replacing the tables and clearing this map ends the life of references handed out by Get; a
    // key that is still absent is logged again.
    missing_.clear();
    // The selection survives a reload by index, not by code: with 2 selected, a new list of two
    // locales resets it to 0.
    if (selected_ >= static_cast<int>(locales_.size())) selected_ = 0;
    if (changed) OnSelectedLocaleChanged.Raise();
    return status;
}

int Localization::IndexOf(std::string_view code) const {
    for (std::size_t i = 0; i < locales_.size(); ++i)
        if (locales_[i].code == code) return static_cast<int>(i);
    return -1;
}

const Locale* Localization::SelectedLocale() const {
    return IsInitialised() ? &locales_[static_cast<std::size_t>(selected_)] : nullptr;
}

bool Localization::SelectLocale(int index) {
    if (index < 0 || index >= static_cast<int>(locales_.size())) return false;
    if (index == selected_) return true;
    // Stored before the event is raised, so a listener calling Get already reads the new locale.
    selected_ = index;
    OnSelectedLocaleChanged.Raise();
    return true;
}

bool Localization::Has(std::string_view table, std::string_view key) const {
    if (!IsInitialised()) return false;
    const Tables& tables = tables_[static_cast<std::size_t>(selected_)];
    const auto t = tables.find(table);
    return t != tables.end() && t->second.contains(key);
}

const std::string& Localization::Get(std::string_view table, std::string_view key) const {
    if (IsInitialised()) {
        const Tables& tables = tables_[static_cast<std::size_t>(selected_)];
        if (const auto t = tables.find(table); t != tables.end())
            if (const auto e = t->second.find(key); e != t->second.end()) return e->second;
    }
    const std::string path = std::string(table) + "/" + std::string(key);
    // The insert succeeds only the first time a path is asked for, which limits the log to one
    // line. The map also owns the returned string, and its nodes do not move when other entries
    // are added.
    auto [it, added] = missing_.try_emplace(path, std::string(key));
    if (added) Log::Error("no localized text for " + path);
    return it->second;
}

std::string Format(std::string_view pattern, const std::vector<std::string>& arguments) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // Doubled braces are tested before placeholders, so "{{0}}" gives "{0}" and no argument is
        // inserted.
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c == '{') {
            const std::size_t close = pattern.find('}', i + 1);
            // The distance limit of 3 allows one or two digits, which also keeps stoul in range:
            // "{12}" has its brace at distance 3, while "{100}" is copied as written.
            if (close != std::string_view::npos && close > i + 1 && close - i <= 3) {
                const std::string_view digits = pattern.substr(i + 1, close - i - 1);
                if (digits.find_first_not_of("0123456789") == std::string_view::npos) {
                    const std::size_t n = std::stoul(std::string(digits));
                    if (n < arguments.size()) {
                        out += arguments[n];
                        // Continues after the closing brace; the inserted argument is not scanned,
                        // so braces inside it stay literal.
                        i = close;
                        continue;
                    }
                }
            }
        }
        out += c;
    }
    return out;
}

}  // namespace platform
