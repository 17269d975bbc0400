/*
 * Carries match results into a file of JSON lines and back again. On the way in, ReadMatchLines
 * puts each line through a length check, a depth check and the parser before ReadMatch takes the
 * fields, and gathers the problems of all lines into one status. On the way out, a
 * MatchReportLines holds the open stream and the first error met: Add prints and flushes, Finish
 * closes and reports. Nothing is reported to the user before Finish, so a run that writes lines
 * has to end with it.
 */
#include "batch_jsonl.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>

#include "core/types/EnumNames.h"
#include "output_file.h"
#include "platform/assets/json_reader.h"

namespace vyr_app {

namespace {

// Far above a report line (six heroes make about 2 KB).
constexpr std::size_t kMaxLineBytes = 1u << 20;

std::uint64_t Unsigned(const platform::JsonReader& r, const char* key) {
    // Has comes first because at() on a const JSON object throws for a missing key.
    if (!r.Has(key)) {
        r.Fail(key, "missing field");
        return 0;
    }
    const nlohmann::json& v = r.Node().at(key);
    // Values above the signed 64-bit maximum fit only this branch. The next one takes signed
    // integers from 0; a negative number or a fraction such as 3.0 ends in the failure.
    if (v.is_number_unsigned()) return v.get<std::uint64_t>();
    if (v.is_number_integer() && v.get<std::int64_t>() >= 0)
        return static_cast<std::uint64_t>(v.get<std::int64_t>());
    r.Fail(key, "expected a whole number from 0, got " + platform::DescribeJson(v));
    return 0;
}

std::uint64_t Hash(const platform::JsonReader& r) {
    const std::string text = r.String("stateHash");
    std::uint64_t hash = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), hash, 16);
    // Sixteen digits fill 64 bits exactly, so the value cannot overflow. "00000000000000ff" gives
    // 255, "ff" fails by its length, and a stray letter stops the parse early, so that end falls
    // short. Empty text is not reported here and leaves 0.
    if (!text.empty() && (text.size() != 16 || ec != std::errc() || end != text.data() + 16))
        r.Fail("stateHash", "expected 16 hexadecimal digits, got " + platform::QuoteText(text));
    return hash;
}

::Team TeamOf(const platform::JsonReader& r, const char* key) {
    return r.Enum<::Team>(key, {{"HEAVEN", ::Team::HEAVEN}, {"HELL", ::Team::HELL}});
}

HeroResult ReadHero(const platform::JsonReader& r) {
    HeroResult h;
    h.name = r.String("name");
    h.kind = r.String("kind");
    h.local = r.Bool("local");
    h.team = TeamOf(r, "team");
    h.level = r.Int("level", 0, 1000);
    h.gold = r.Int("gold", 0, INT32_MAX);
    h.kills = r.Int("kills", 0, INT32_MAX);
    h.deaths = r.Int("deaths", 0, INT32_MAX);
    h.assists = r.Int("assists", 0, INT32_MAX);
    h.minionKills = r.Int("minionKills", 0, INT32_MAX);
    return h;
}

MatchResult ReadMatch(const platform::JsonReader& r) {
    MatchResult m;
    m.seed = Unsigned(r, "seed");
    m.frames = Unsigned(r, "frames");
    m.fps = r.Int("fps", 1, 100000);
    m.simulatedSeconds = r.Float("simulatedSeconds", 0.0, 1e9);
    m.stateHash = Hash(r);
    m.outcome = r.Enum<MatchOutcome>("outcome", {{"won", MatchOutcome::Won},
                                                 {"draw", MatchOutcome::Draw},
                                                 {"unfinished", MatchOutcome::Unfinished}});
    // The winner field is looked at only for a won match; a draw or an unfinished match keeps the
    // member's default.
    if (m.outcome == MatchOutcome::Won) m.winner = TeamOf(r, "winner");
    m.matchTime = r.Float("matchTime", 0.0, 1e9);
    for (const platform::JsonReader& hero : r.Array("heroes", 0, 64))
        m.heroes.push_back(ReadHero(hero));
    return m;
}

// Nesting beyond what a report has is refused before parsing: a line of a million "[" must not
// take the parser down.
bool ShallowEnough(const std::string& line) {
    // Brackets inside strings do not count. In {"a":"\"["} the escaped quote is skipped, so the
    // string stays open over the "[" and the depth never passes 1.
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // A depth equal to the limit still passes; one level more is refused.
            if (++depth > platform::kMaxJsonDepth) return false;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // The depth is unsigned: the test above keeps a surplus closing bracket from wrapping
            // it round. Whether brackets match is left to the parser.
            --depth;
        }
    }
    return true;
}

}  // namespace

platform::Status ReadMatchLines(const std::filesystem::path& file,
                                std::vector<MatchResult>& matches) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return platform::Status::Failure(file.string() + ": cannot read it");
    std::string line;
    std::size_t number = 0;
    std::string problems;
    while (std::getline(in, line)) {
        // Empty lines are counted too, so the number in a message is the line's place in the file.
        ++number;
        // The file is read in binary mode, so a CRLF line still carries its "\r" here.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        platform::JsonErrors errors(file.string() + ":" + std::to_string(number));
        if (line.size() > kMaxLineBytes) {
            errors.AddFileProblem("longer than a match report can be");
        } else if (!ShallowEnough(line)) {
            errors.AddFileProblem("nested deeper than a match report is");
        } else {
            // With false as the last argument bad JSON gives a discarded value instead of an
            // exception.
            const nlohmann::json doc = nlohmann::json::parse(line, nullptr, false);
            if (doc.is_discarded() || !doc.is_object())
                errors.AddFileProblem("not a JSON object (a match report line)");
            else
                matches.push_back(ReadMatch(platform::JsonReader(doc, "", errors)));
        }
        if (!errors.Ok()) problems += errors.Text();
    }
    // The loop ends in the same way at the end of the file and on a read error; only bad() tells
    // them apart.
    if (in.bad()) problems += file.string() + ": cannot read it to the end\n";
    return platform::Status::FromProblems(std::move(problems));
}

MatchReportLines::MatchReportLines(const std::string& path)
    : path_(path), file_(path.empty() ? nullptr : std::fopen(path.c_str(), "w")) {
    // A failed open is kept for Finish to report. No file and no problem means that no output was
    // asked for.
    if (!path.empty() && !file_) problem_ = std::strerror(errno);
}

MatchReportLines::~MatchReportLines() {
    if (file_) std::fclose(file_);
}

void MatchReportLines::Add(const MatchResult& match) {
    // After the first problem later matches are dropped, so the message names the first cause.
    if (!file_ || !problem_.empty()) return;
    PrintJsonReport(file_, match);
    if (std::fflush(file_) != 0 || std::ferror(file_)) problem_ = std::strerror(errno);
}

std::optional<int> MatchReportLines::Finish() {
    if (path_.empty()) return std::nullopt;
    // The close comes before the test of problem_, so the stream is closed even after an earlier
    // error, whose text is kept. Clearing file_ then keeps the destructor from closing it again.
    if (file_ && std::fclose(file_) != 0 && problem_.empty()) problem_ = std::strerror(errno);
    file_ = nullptr;
    if (problem_.empty()) return std::nullopt;
    return CannotWriteOutput("simulate", "--jsonl " + path_ + ": cannot write it: " + problem_);
}

}  // namespace vyr_app
