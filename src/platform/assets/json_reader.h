// Validating reads from a JSON document: every problem is collected with the file, the JSON
// path and what was expected, e.g.
//   data/heroes/adae.json: /damageable/MaxHitPoint: expected an integer from 1 to 100000, got -5
// Reads that fail return the fallback so a loader can keep going and report every fault at once.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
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

  private:
    std::string file_;
    std::vector<std::string> messages_;
};

class JsonReader {
  public:
    JsonReader(const nlohmann::json& node, std::string path, JsonErrors& errors)
        : node_(&node), path_(std::move(path)), errors_(&errors) {}

    const std::string& Path() const { return path_; }
    const nlohmann::json& Node() const { return *node_; }
    JsonErrors& Errors() const { return *errors_; }
    bool IsObject() const { return node_->is_object(); }
    bool Has(std::string_view key) const { return node_->is_object() && node_->contains(key); }

    /// A required object member; a missing or non-object member is reported and reads as {}.
    JsonReader Object(std::string_view key) const;
    /// A required array member with at least `minSize` entries, as readers of its elements.
    std::vector<JsonReader> Array(std::string_view key, std::size_t minSize = 0) const;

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
    /// An array member of [x, y] points with at least `minSize` entries.
    std::vector<glm::vec2> Vec2Array(std::string_view key, std::size_t minSize = 0) const;
    std::vector<std::int32_t> IntArray(std::string_view key, std::int64_t min, std::int64_t max,
                                       std::size_t minSize = 0) const;
    std::vector<float> FloatArray(std::string_view key, double min, double max,
                                  std::size_t minSize = 0) const;

    /// A string member that must be one of the names; returns the matching value.
    template <class E>
    E Enum(std::string_view key,
           std::initializer_list<std::pair<std::string_view, E>> names) const {
        const std::string text = String(key);
        for (const auto& [name, value] : names)
            if (name == text) return value;
        if (!text.empty()) {
            std::string list;
            for (const auto& [name, value] : names)
                list += (list.empty() ? "" : ", ") + std::string(name);
            Fail(key, "expected one of " + list + ", got \"" + text + "\"");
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

/// Largest data file ReadJsonFile accepts, bytes.
inline constexpr std::uintmax_t kMaxJsonFileBytes = 64u << 20;

/// Parses `file`; when it is missing, not a regular file, larger than kMaxJsonFileBytes,
/// unreadable or not valid JSON, adds the reason to `errors` and returns a discarded value.
nlohmann::json ReadJsonFile(const std::string& file, JsonErrors& errors);

}  // namespace platform
