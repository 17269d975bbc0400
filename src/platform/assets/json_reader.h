// Validating reads from a JSON document: every problem is collected with the file, the JSON
// path and what was expected, e.g.
//   data/heroes/adae.json: /damageable/MaxHitPoint: expected an integer from 1 to 100000, got -5
// Reads that fail return the fallback so a loader can keep going and report every fault at once.
//
// Every member a reader looks up is remembered, so once a loader is done ReportUnknownKeys can
// name each key it never asked for (a misspelled "heigth" would otherwise fall back to a default
// without a word).
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

namespace platform {

class JsonErrors {
  public:
    explicit JsonErrors(std::string file) : file_(std::move(file)) {}
    /// A problem at a JSON path inside the document ("" is the root, shown as "/").
    void Add(const std::string& path, const std::string& problem);
    /// A problem with the file as a whole (it cannot be opened or read, or is no JSON): no path.
    void AddFileProblem(const std::string& problem);
    bool Ok() const { return messages_.empty(); }
    const std::vector<std::string>& Messages() const { return messages_; }
    /// All messages, one per line.
    std::string Text() const;
    const std::string& File() const { return file_; }

    /// Records that a loader asked for this member of the document.
    void MarkRead(const nlohmann::json* member) { read_.insert(member); }
    bool WasRead(const nlohmann::json* member) const { return read_.contains(member); }

  private:
    std::string file_;
    std::vector<std::string> messages_;
    std::unordered_set<const nlohmann::json*> read_;  // only looked up, never iterated
};

/// `text` as a JSON string for a message: escaped (a newline never splits a message) and cut
/// to about 40 characters.
std::string QuoteText(std::string_view text);

class JsonReader {
  public:
    static constexpr std::size_t kNoLimit = static_cast<std::size_t>(-1);

    JsonReader(const nlohmann::json& node, std::string path, JsonErrors& errors)
        : node_(&node), path_(std::move(path)), errors_(&errors) {}

    const std::string& Path() const { return path_; }
    const nlohmann::json& Node() const { return *node_; }
    JsonErrors& Errors() const { return *errors_; }
    bool IsObject() const { return node_->is_object(); }
    bool Has(std::string_view key) const { return Member(key) != nullptr; }
    /// The member names of this object, in document order, all counted as read (for objects
    /// keyed by names the loader checks itself).
    std::vector<std::string> Keys() const;

    /// A required object member; a missing or non-object member is reported and reads as {}.
    JsonReader Object(std::string_view key) const;
    /// A required array member with `minSize` to `maxSize` entries, as readers of its elements.
    /// A longer array is reported and reads as empty, before any element is looked at.
    std::vector<JsonReader> Array(std::string_view key, std::size_t minSize = 0,
                                  std::size_t maxSize = kNoLimit) const;

    std::int32_t Int(std::string_view key, std::int64_t min, std::int64_t max) const;
    std::int32_t Int(std::string_view key, std::int64_t min, std::int64_t max,
                     std::int32_t fallback) const;
    float Float(std::string_view key, double min, double max) const;
    float Float(std::string_view key, double min, double max, float fallback) const;
    bool Bool(std::string_view key) const;
    bool Bool(std::string_view key, bool fallback) const;
    std::string String(std::string_view key, bool allowEmpty = false) const;
    std::string String(std::string_view key, const std::string& fallback) const;
    glm::vec2 Vec2(std::string_view key) const;
    glm::vec3 Vec3(std::string_view key) const;
    /// This node itself read as [x, y] (for the elements of an array of points).
    glm::vec2 AsVec2() const;
    /// An array member of `minSize` to `maxSize` [x, y] points.
    std::vector<glm::vec2> Vec2Array(std::string_view key, std::size_t minSize = 0,
                                     std::size_t maxSize = kNoLimit) const;
    std::vector<std::int32_t> IntArray(std::string_view key, std::int64_t min, std::int64_t max,
                                       std::size_t minSize = 0,
                                       std::size_t maxSize = kNoLimit) const;
    std::vector<float> FloatArray(std::string_view key, double min, double max,
                                  std::size_t minSize = 0) const;

    /// A string member that must be one of the names; returns the matching value.
    template <class E>
    E Enum(std::string_view key,
           std::initializer_list<std::pair<std::string_view, E>> names) const {
        return Enum(key,
                    std::span<const std::pair<std::string_view, E>>(names.begin(), names.size()));
    }
    /// The same, with the names in a table built at run time (not empty).
    template <class E>
    E Enum(std::string_view key, std::span<const std::pair<std::string_view, E>> names) const {
        const std::string text = String(key);
        for (const auto& [name, value] : names)
            if (name == text) return value;
        if (!text.empty()) {
            std::string list;
            for (const auto& [name, value] : names)
                list += (list.empty() ? "" : ", ") + std::string(name);
            Fail(key, "expected one of " + list + ", got " + QuoteText(text));
        }
        return names.begin()->second;
    }

    /// Reports a problem at a member of this node.
    void Fail(std::string_view key, const std::string& problem) const;
    std::string MemberPath(std::string_view key) const;

  private:
    const nlohmann::json* Member(std::string_view key) const;
    const nlohmann::json* node_;
    std::string path_;
    JsonErrors* errors_;
};

/// `v` as compact JSON for a message, cut to about 40 characters (safe on values of any size
/// or depth, unlike dump()).
std::string DescribeJson(const nlohmann::json& v);

/// Largest data file ReadJsonFile accepts by default, bytes.
inline constexpr std::uintmax_t kMaxJsonFileBytes = 64u << 20;
/// Deepest nesting of arrays and objects ReadJsonFile accepts (our files nest 5 deep).
inline constexpr std::size_t kMaxJsonDepth = 32;

/// Parses `file`; when it is missing, not a regular file, larger than `maxBytes`, unreadable,
/// not valid JSON, nested deeper than kMaxJsonDepth or has a key twice in one object, adds the
/// reason to `errors` and returns a discarded value.
nlohmann::json ReadJsonFile(const std::string& file, JsonErrors& errors,
                            std::uintmax_t maxBytes = kMaxJsonFileBytes);

/// Reports every object member of `doc` that no reader over `errors` looked up as an unknown
/// key (members of unknown keys are not visited).
void ReportUnknownKeys(const nlohmann::json& doc, JsonErrors& errors);

}  // namespace platform
