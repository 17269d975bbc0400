/*
 * Loads a JSON file into a document and serves typed, range-checked reads from it, gathering
 * problems instead of stopping at the first. ReadJsonFile returns the parsed document, or a
 * discarded value with the reason in the JsonErrors. A JsonReader then points at one node, and
 * lookups by key go through Member, which records the address of the value found in the shared
 * JsonErrors. ReportUnknownKeys compares those addresses with the document, so it must run after
 * the reads, on the same document object, neither copied nor changed in between.
 */
#include "platform/assets/json_reader.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <set>
#include <sstream>

namespace platform {

namespace {
// Static because a JsonReader keeps only a pointer to its node: the readers Object returns for a
// missing member outlive that call.
const nlohmann::json& EmptyObject() {
    static const nlohmann::json empty = nlohmann::json::object();
    return empty;
}

// Both limits count bytes and include the "..." of a cut text: 37 + 3 for values and keys, 157 + 3
// for the parser's own messages.
constexpr std::size_t kShownChars = 40;
constexpr std::size_t kShownMessageChars = 160;

// Writes `v` as compact JSON, stopping soon after `out` passes `limit` characters. Each level
// of nesting adds a character before it recurses, so the depth stays below `limit` however
// deeply the document nests (a full dump of a hostile file could overflow the stack).
void AppendShort(const nlohmann::json& v, std::string& out, std::size_t limit) {
    if (v.is_string()) {
        // Only the start of a long string is shown: dumping all of a 1 MB name to keep 40
        // characters would be wasted work. A cut inside a UTF-8 sequence is replaced.
        const std::string& text = v.get_ref<const std::string&>();
        // One character beyond the limit is kept so that the result is sure to exceed it, which
        // tells DescribeJson to add the "...".
        const nlohmann::json start(text.substr(0, limit + 1));
        out += start.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        return;
    }
    if (!v.is_structured()) {
        out += v.dump();
        return;
    }
    out += v.is_array() ? '[' : '{';
    bool first = true;
    // The size test ends the loop early on a long array or object. The closing bracket is still
    // added then, but it lies past the limit and DescribeJson cuts it off.
    for (auto it = v.begin(); it != v.end() && out.size() <= limit; ++it) {
        if (!first) out += ',';
        first = false;
        if (v.is_object()) out += nlohmann::json(it.key()).dump() + ":";
        AppendShort(*it, out, limit);
    }
    out += v.is_array() ? ']' : '}';
}

// The stream's default format shows six significant digits, so 100000 prints in full and 1e6
// prints as 1e+06, the form AsVec2 spells out in its own message.
std::string Range(const char* kind, double min, double max) {
    std::ostringstream s;
    s << kind << " from " << min << " to " << max;
    return s.str();
}

bool IsNumber(const nlohmann::json& v) {
    return v.is_number() && !v.is_boolean();
}

// An integer within [min, max]. Unsigned values beyond the int64 range are out of range (read
// as int64 they would wrap to negative numbers and could pass).
bool IsIntegerIn(const nlohmann::json& v, std::int64_t min, std::int64_t max) {
    // True for signed and unsigned integers, but not for 5.0, which the parser stores as a
    // floating-point number.
    if (!v.is_number_integer()) return false;
    // For example, 18446744073709551615 would become -1 as int64 and pass a range of -1 to 10.
    if (v.is_number_unsigned() &&
        v.get<std::uint64_t>() >
            static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
        return false;
    const std::int64_t i = v.get<std::int64_t>();
    return i >= min && i <= max;
}
}  // namespace

namespace {
// A key as one segment of a JSON path in a message: short, and escaped when it holds anything
// but plain printable characters.
std::string PathSegment(std::string_view key) {
    // A slash forces quoting because the key "a/b" would otherwise look like two segments. UTF-8
    // bytes fail one of the two comparisons whether char is signed or not, so such keys are quoted
    // too.
    const bool plain = key.size() <= kShownChars && std::all_of(key.begin(), key.end(), [](char c) {
                           return c > ' ' && c < 0x7f && c != '"' && c != '\\' && c != '/';
                       });
    return plain ? std::string(key) : QuoteText(key);
}

// Checks duplicate keys and nesting depth while nlohmann builds the document (it keeps the last
// of two equal keys and nests as deep as memory goes). Tracks the path for the message.
class ParseGuard {
  public:
    // Thrown through the parser to abandon the document. It is not a nlohmann exception, so
    // ReadJsonFile can catch it separately and report the problem at its JSON path.
    struct Rejected {
        std::string path, problem;
    };

    bool operator()(int /*depth*/, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
        using E = nlohmann::json::parse_event_t;
        switch (event) {
            case E::object_start:
            case E::array_start:
                // Tested before the push: 32 open containers are accepted and the 33rd is
                // rejected. The open frames already lead to the place where it would start, so
                // Path names it.
                if (frames_.size() >= kMaxJsonDepth)
                    throw Rejected{Path(), "nested more than " + std::to_string(kMaxJsonDepth) +
                                               " levels deep"};
                frames_.push_back({event == E::array_start, 0, {}, {}});
                break;
            case E::key: {
                Frame& f = frames_.back();
                // The key is stored before the duplicate test so that Path ends in the repeated
                // key: {"a":1,"a":2} is reported at /a.
                f.key = parsed.get<std::string>();
                if (!f.keys.insert(f.key).second) throw Rejected{Path(), "duplicate key"};
                break;
            }
            case E::object_end:
            case E::array_end:
                // The closed container is popped first, since it now counts as one finished
                // element of its parent. In [[1],[2]], closing [1] moves the outer index to 1, so
                // the 2 is at /1/0.
                frames_.pop_back();
                ElementDone();
                break;
            case E::value:
                ElementDone();
                break;
        }
        // Returning false would make the parser drop the element; rejection goes through the
        // exception instead.
        return true;
    }

  private:
    // One open array or object. Arrays use index, the number of finished elements and so the
    // position of the one being parsed; objects use key, the latest one seen, and keys, those seen
    // so far.
    struct Frame {
        bool isArray;
        std::size_t index;
        std::string key;
        std::set<std::string> keys;
    };
    // Does nothing at the root, where no frame is open, or inside an object, whose position is
    // given by its key.
    void ElementDone() {
        if (!frames_.empty() && frames_.back().isArray) ++frames_.back().index;
    }
    std::string Path() const {
        std::string path;
        for (const Frame& f : frames_)
            path += "/" + (f.isArray ? std::to_string(f.index) : PathSegment(f.key));
        return path;
    }
    std::vector<Frame> frames_;
};

// Reading a member does not cover its contents: if only "stats" was looked up, {"stats":{"hp":5}}
// still reports /stats/hp. Array elements are entered without a check of their own, because Array
// does not mark them.
void ReportUnknownIn(const nlohmann::json& v, const std::string& path, JsonErrors& errors) {
    if (v.is_object()) {
        for (auto it = v.begin(); it != v.end(); ++it) {
            const std::string member = path + "/" + PathSegment(it.key());
            if (errors.WasRead(&*it))
                ReportUnknownIn(*it, member, errors);
            else
                errors.Add(member, "unknown key");
        }
    } else if (v.is_array()) {
        for (std::size_t i = 0; i < v.size(); ++i)
            ReportUnknownIn(v[i], path + "/" + std::to_string(i), errors);
    }
}
}  // namespace

// Cut to 41 bytes before the conversion, so a huge text is not copied, yet still long enough for
// DescribeJson to see that it must shorten it.
std::string QuoteText(std::string_view text) {
    return DescribeJson(nlohmann::json(std::string(text.substr(0, kShownChars + 1))));
}

void ReportUnknownKeys(const nlohmann::json& doc, JsonErrors& errors) {
    ReportUnknownIn(doc, "", errors);
}

// The quotes count: a plain string of 38 characters makes 40 and is shown whole, while one of 39
// is cut to its opening quote, 36 characters and "...".
std::string DescribeJson(const nlohmann::json& v) {
    std::string text;
    AppendShort(v, text, kShownChars);
    if (text.size() > kShownChars) text = text.substr(0, kShownChars - 3) + "...";
    return text;
}

void JsonErrors::Add(const std::string& path, const std::string& problem) {
    messages_.push_back(file_ + ": " + (path.empty() ? "/" : path) + ": " + problem);
}

void JsonErrors::AddFileProblem(const std::string& problem) {
    messages_.push_back(file_ + ": " + problem);
}

std::string JsonErrors::Text() const {
    std::string out;
    for (const auto& m : messages_) out += m + "\n";
    return out;
}

std::string JsonReader::MemberPath(std::string_view key) const {
    return path_ + "/" + PathSegment(key);
}

void JsonReader::Fail(std::string_view key, const std::string& problem) const {
    errors_->Add(MemberPath(key), problem);
}

// Marks the member before its type is checked, so a value of the wrong type is not reported again
// as an unknown key. A node that is no object has no members, so required reads on it report
// missing fields. A JSON null counts as present and fails the type check instead.
const nlohmann::json* JsonReader::Member(std::string_view key) const {
    if (!node_->is_object()) return nullptr;
    auto it = node_->find(key);
    if (it == node_->end()) return nullptr;
    errors_->MarkRead(&*it);
    return &*it;
}

std::vector<std::string> JsonReader::Keys() const {
    std::vector<std::string> keys;
    if (!node_->is_object()) return keys;
    // Marks the members themselves but not what they contain; keys nested inside them still have
    // to be read.
    for (auto it = node_->begin(); it != node_->end(); ++it) {
        errors_->MarkRead(&*it);
        keys.push_back(it.key());
    }
    return keys;
}

JsonReader JsonReader::Object(std::string_view key) const {
    const nlohmann::json* m = Member(key);
    if (!m) {
        Fail(key, "missing field");
        // The empty reader keeps the real path, so later required reads report where their values
        // belong: without "stats", reading "hp" from the result adds /stats/hp: missing field.
        return JsonReader(EmptyObject(), MemberPath(key), *errors_);
    }
    if (!m->is_object()) {
        Fail(key, "expected an object, got " + DescribeJson(*m));
        return JsonReader(EmptyObject(), MemberPath(key), *errors_);
    }
    return JsonReader(*m, MemberPath(key), *errors_);
}

std::vector<JsonReader> JsonReader::Array(std::string_view key, std::size_t minSize,
                                          std::size_t maxSize) const {
    std::vector<JsonReader> out;
    const nlohmann::json* m = Member(key);
    if (!m) {
        Fail(key, "missing field");
        return out;
    }
    if (!m->is_array()) {
        Fail(key, "expected an array, got " + DescribeJson(*m));
        return out;
    }
    // Too few entries is reported, but the ones present are still returned, so that faults inside
    // them come out in the same run.
    if (m->size() < minSize) {
        Fail(key, "expected at least " + std::to_string(minSize) + " entries, got " +
                      std::to_string(m->size()));
    }
    if (m->size() > maxSize) {
        Fail(key, "expected at most " + std::to_string(maxSize) + " entries, got " +
                      std::to_string(m->size()));
        return out;
    }
    for (std::size_t i = 0; i < m->size(); ++i)
        out.emplace_back((*m)[i], MemberPath(key) + "/" + std::to_string(i), *errors_);
    return out;
}

// A missing member reads as the value nearest 0 within the range: 1 for 1..100, 0 for -5..5. A
// present but invalid one reads as min. The result is narrowed to 32 bits, so min and max must fit
// in an int32.
std::int32_t JsonReader::Int(std::string_view key, std::int64_t min, std::int64_t max) const {
    const nlohmann::json* m = Member(key);
    if (!m) {
        Fail(key, "missing field");
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(0, min, max));
    }
    return Int(key, min, max, static_cast<std::int32_t>(min));
}

// The fallback is returned as it is, without a range check, so a caller can pass a value outside
// min..max to recognise an absent member.
std::int32_t JsonReader::Int(std::string_view key, std::int64_t min, std::int64_t max,
                             std::int32_t fallback) const {
    const nlohmann::json* m = Member(key);
    if (!m) return fallback;
    if (!IsIntegerIn(*m, min, max)) {
        Fail(key, "expected " + Range("an integer", double(min), double(max)) + ", got " +
                      DescribeJson(*m));
        return fallback;
    }
    return static_cast<std::int32_t>(m->get<std::int64_t>());
}

float JsonReader::Float(std::string_view key, double min, double max) const {
    if (!Member(key)) {
        Fail(key, "missing field");
        // Unlike Int, a missing number reads as min even when the range contains 0.
        return static_cast<float>(min);
    }
    return Float(key, min, max, static_cast<float>(min));
}

float JsonReader::Float(std::string_view key, double min, double max, float fallback) const {
    const nlohmann::json* m = Member(key);
    if (!m) return fallback;
    // Integers are accepted, so 5 reads as 5.0. The range test is negated as a whole because
    // comparisons with NaN are false, which makes a NaN fail it.
    if (!IsNumber(*m) || !(m->get<double>() >= min && m->get<double>() <= max)) {
        Fail(key, "expected " + Range("a number", min, max) + ", got " + DescribeJson(*m));
        return fallback;
    }
    return m->get<float>();
}

bool JsonReader::Bool(std::string_view key) const {
    if (!Member(key)) {
        Fail(key, "missing field");
        return false;
    }
    return Bool(key, false);
}

bool JsonReader::Bool(std::string_view key, bool fallback) const {
    const nlohmann::json* m = Member(key);
    if (!m) return fallback;
    // Numbers do not convert: 0 and 1 are reported.
    if (!m->is_boolean()) {
        Fail(key, "expected true or false, got " + DescribeJson(*m));
        return fallback;
    }
    return m->get<bool>();
}

// Each failure returns an empty string after reporting it. Enum relies on this: on empty text it
// adds no second message and returns the value of its first name.
std::string JsonReader::String(std::string_view key, bool allowEmpty) const {
    const nlohmann::json* m = Member(key);
    if (!m) {
        Fail(key, "missing field");
        return {};
    }
    if (!m->is_string() || (!allowEmpty && m->get_ref<const std::string&>().empty())) {
        Fail(key, std::string("expected a ") + (allowEmpty ? "" : "non-empty ") + "string, got " +
                      DescribeJson(*m));
        return {};
    }
    return m->get<std::string>();
}

// An empty string in the document is returned as such, not replaced by the fallback. Pass the
// fallback as a std::string: a bare literal converts to bool and selects the overload above.
std::string JsonReader::String(std::string_view key, const std::string& fallback) const {
    const nlohmann::json* m = Member(key);
    if (!m) return fallback;
    if (!m->is_string()) {
        Fail(key, "expected a string, got " + DescribeJson(*m));
        return fallback;
    }
    return m->get<std::string>();
}

glm::vec2 JsonReader::Vec2(std::string_view key) const {
    const std::vector<float> v = FloatArray(key, -1e6, 1e6);
    if (v.size() != 2) {
        // A missing or non-array member was already reported by Array, so only a wrong count is
        // added here. FloatArray drops bad elements, so [1,"x"] gives two messages: one for /1
        // under this key and one for the count.
        if (Member(key) && Member(key)->is_array()) Fail(key, "expected an array of 2 numbers");
        return glm::vec2(0.0f);
    }
    return glm::vec2(v[0], v[1]);
}

glm::vec3 JsonReader::Vec3(std::string_view key) const {
    const std::vector<float> v = FloatArray(key, -1e6, 1e6);
    if (v.size() != 3) {
        if (Member(key) && Member(key)->is_array()) Fail(key, "expected an array of 3 numbers");
        return glm::vec3(0.0f);
    }
    return glm::vec3(v[0], v[1], v[2]);
}

glm::vec2 JsonReader::AsVec2() const {
    const nlohmann::json& v = *node_;
    if (!v.is_array() || v.size() != 2 || !IsNumber(v[0]) || !IsNumber(v[1])) {
        errors_->Add(path_, "expected an array of 2 numbers, got " + DescribeJson(v));
        return glm::vec2(0.0f);
    }
    const glm::vec2 p(v[0].get<float>(), v[1].get<float>());
    // The same bounds Vec2 passes to FloatArray, so a point has one permitted range whichever way
    // it is read. They are checked after the narrowing to float.
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || std::abs(p.x) > 1e6f ||
        std::abs(p.y) > 1e6f) {
        errors_->Add(path_, "expected coordinates from -1e+06 to 1e+06, got " + DescribeJson(v));
        return glm::vec2(0.0f);
    }
    return p;
}

std::vector<glm::vec2> JsonReader::Vec2Array(std::string_view key, std::size_t minSize,
                                             std::size_t maxSize) const {
    std::vector<glm::vec2> out;
    // A bad point is reported and kept as (0, 0), so result i still belongs to entry i. IntArray
    // and FloatArray leave bad entries out instead.
    for (const JsonReader& e : Array(key, minSize, maxSize)) out.push_back(e.AsVec2());
    return out;
}

std::vector<std::int32_t> JsonReader::IntArray(std::string_view key, std::int64_t min,
                                               std::int64_t max, std::size_t minSize,
                                               std::size_t maxSize) const {
    std::vector<std::int32_t> out;
    for (const JsonReader& e : Array(key, minSize, maxSize)) {
        const nlohmann::json& v = e.Node();
        if (!IsIntegerIn(v, min, max)) {
            errors_->Add(e.Path(), "expected " + Range("an integer", double(min), double(max)) +
                                       ", got " + DescribeJson(v));
            // Skipping makes the result shorter and shifts what follows: [1,"x",3] gives {1, 3}.
            // Check the errors before relying on positions or on minSize, which counted the
            // entries before this filter.
            continue;
        }
        out.push_back(static_cast<std::int32_t>(v.get<std::int64_t>()));
    }
    return out;
}

std::vector<float> JsonReader::FloatArray(std::string_view key, double min, double max,
                                          std::size_t minSize) const {
    std::vector<float> out;
    for (const JsonReader& e : Array(key, minSize)) {
        const nlohmann::json& v = e.Node();
        if (!IsNumber(v) || !(v.get<double>() >= min && v.get<double>() <= max)) {
            errors_->Add(e.Path(),
                         "expected " + Range("a number", min, max) + ", got " + DescribeJson(v));
            continue;
        }
        out.push_back(v.get<float>());
    }
    return out;
}

// Callers should test errors.Ok() before building a reader, as AssetStore::Load does: a discarded
// value is no object, so reads on it would only add missing-field messages.
nlohmann::json ReadJsonFile(const std::string& file, JsonErrors& errors, std::uintmax_t maxBytes) {
    const nlohmann::json discarded(nlohmann::json::value_t::discarded);
    // Checked before opening: a directory opens and reads as empty, a pipe or device may never
    // end.
    std::error_code ec;
    // The error_code overload reports failure through ec instead of throwing. It follows symbolic
    // links, so a link to a regular file passes the checks below.
    const std::filesystem::file_status status = std::filesystem::status(file, ec);
    if (ec || !std::filesystem::exists(status)) {
        errors.AddFileProblem("cannot open the file" + (ec ? ": " + ec.message() : std::string()));
        return discarded;
    }
    if (!std::filesystem::is_regular_file(status)) {
        errors.AddFileProblem("is not a regular file");
        return discarded;
    }
    // On failure file_size returns the largest uintmax_t, which would look like an oversized file
    // without the ec test. A file of exactly maxBytes is accepted.
    if (const std::uintmax_t size = std::filesystem::file_size(file, ec); !ec && size > maxBytes) {
        errors.AddFileProblem("is " + std::to_string(size) +
                              " bytes long (this file may be at most " + std::to_string(maxBytes) +
                              ")");
        return discarded;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        errors.AddFileProblem("cannot open the file");
        return discarded;
    }
    std::stringstream text;
    // An empty file leaves the text empty, and the parser then reports it as invalid JSON.
    text << in.rdbuf();
    if (in.bad()) {
        errors.AddFileProblem("cannot read the file");
        return discarded;
    }
    try {
        ParseGuard guard;
        // The parser takes its callback as a std::function, which would copy the guard; std::ref
        // makes it call this one.
        return nlohmann::json::parse(text.str(), std::ref(guard));
    } catch (const ParseGuard::Rejected& r) {
        errors.Add(r.path, r.problem);
        return discarded;
    } catch (const nlohmann::json::exception& e) {  // syntax errors, and numbers beyond a double
        // The message quotes the last token read, which may be a whole long string.
        std::string what = e.what();
        if (what.size() > kShownMessageChars) what = what.substr(0, kShownMessageChars - 3) + "...";
        errors.AddFileProblem("not valid JSON: " + what);
        return discarded;
    }
}

}  // namespace platform
