/*
 * Turns a ReplayFile into line-based text and back, and moves that text to and from disk.
 * FormatReplay writes and ParseReplay reads the same grammar, so a change to one needs the same
 * change in the other, and a new kReplayVersion if old files can no longer be read. ParseReplay
 * splits the text into lines and lets a LineReader check the fields of each, with ParseInput
 * handling the richer input lines. Parsing stops at the first problem, and the message goes up
 * through Status, where ReadReplayFile puts the file's name in front.
 */
#include "content/match/replay_file.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <utility>

#include "platform/files/replace_file.h"
#include "platform/input/control_path.h"

namespace VYR::Content {

namespace {

using platform::TapeEventKind;

// A replay is text of a few megabytes at most; anything far larger is not one of ours.
constexpr std::uintmax_t kMaxFileBytes = 512u << 20;

struct KindName {
    TapeEventKind kind;
    std::string_view name;
};
// One table serves both directions: KindText looks up the name for writing, ParseInput the kind
// for reading. A new kind needs a row here, and a look at the field layouts in FormatReplay and
// ParseInput.
constexpr KindName kKinds[] = {{TapeEventKind::Control, "control"},
                               {TapeEventKind::PointerDown, "down"},
                               {TapeEventKind::PointerMove, "move"},
                               {TapeEventKind::PointerUp, "up"},
                               {TapeEventKind::PointerCancel, "cancel"}};

std::string_view KindText(TapeEventKind kind) {
    for (const KindName& k : kKinds)
        if (k.kind == kind) return k.name;
    // A kind without a row is written as "?", which ParseInput refuses.
    return "?";
}

// Hexadecimal floats round-trip exactly: a replay must hand the world the very same bits.
std::string FloatText(float value) {
    char text[48];
    // Widening a float to double is exact, so the text holds precisely the float's value. For
    // example, 0.5 can be written as 0x1p-1, which strtof turns back into 0.5.
    std::snprintf(text, sizeof text, "%a", static_cast<double>(value));
    return text;
}

// Splits at spaces alone; a tab or carriage return stays part of its word. Runs of spaces make no
// empty words, so a blank line gives a count of 0. The words are views into the line, whose text
// must outlive them.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ') ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ') ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

/// Reads one line's fields, keeping the first problem met.
class LineReader {
  public:
    // The number readers may be called one after another without a check in between: a bad field
    // is noted in Problem() and the caller looks there once, before using the values.
    explicit LineReader(std::vector<std::string_view> words) : words_(std::move(words)) {}

    std::size_t Count() const { return words_.size(); }
    // Unlike the number readers, this does not check the index, so callers test Count() first.
    std::string_view Word(std::size_t i) const { return words_[i]; }
    const std::string& Problem() const { return problem_; }
    void Fail(std::string problem) {
        if (problem_.empty()) problem_ = std::move(problem);
    }

    // Refuses a minus sign, since the parsing is done for an unsigned type; Signed is for fields
    // that may hold -1.
    std::uint64_t Whole(std::size_t i, std::string_view field) {
        return Integer<std::uint64_t>(i, field);
    }
    std::int64_t Signed(std::size_t i, std::string_view field) {
        return Integer<std::int64_t>(i, field);
    }

    // Accepts decimal as well as hexadecimal notation, but the whole word must be used up: "1.5x"
    // fails, as do "inf" and "nan". A missing field is treated as an empty word and fails too.
    float Real(std::size_t i, std::string_view field) {
        // A copy, because strtof needs a terminating null and a view into the file's text has none
        // at the word's end.
        const std::string w(i < words_.size() ? words_[i] : std::string_view());
        errno = 0;
        char* end = nullptr;
        const float value = w.empty() ? 0.0f : std::strtof(w.c_str(), &end);
        if (w.empty() || end != w.c_str() + w.size() || !std::isfinite(value)) {
            Fail("'" + std::string(field) + "' expects a finite number, got '" + w + "'");
            return 0.0f;
        }
        return value;
    }

  private:
    // A missing field, trailing characters and a number too large for T all fail. The return value
    // alone does not show this: "12x" notes a problem but still returns 12, so the caller must
    // check Problem().
    template <class T>
    T Integer(std::size_t i, std::string_view field) {
        T value = 0;
        const std::string_view w = i < words_.size() ? words_[i] : std::string_view();
        const auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), value);
        if (w.empty() || ec != std::errc() || end != w.data() + w.size())
            Fail("'" + std::string(field) + "' expects a whole number, got '" + std::string(w) +
                 "'");
        return value;
    }

    std::vector<std::string_view> words_;
    std::string problem_;
};

// Fills `entry` from one input line and returns the problem, or an empty string if there is none.
// After a problem the entry may be half filled, and ParseReplay drops it.
std::string ParseInput(LineReader& line, platform::TapeEntry& entry) {
    // input STEP FRAME KIND ...
    if (line.Count() < 4) return "'input' expects a step, a frame and a kind";
    entry.physicsStep = line.Whole(1, "input step");
    entry.frame = line.Whole(2, "input frame");
    if (!line.Problem().empty()) return line.Problem();
    // Compares two truth values: step 5 with frame 0 passes, as does step 0 with frame 9, while 0
    // with 0 and 5 with 9 are both refused.
    if ((entry.physicsStep == 0) == (entry.frame == 0))
        return "'input' needs exactly one of its step and its frame to be non-zero";
    const std::string_view kind = line.Word(3);
    const KindName* found = nullptr;
    for (const KindName& k : kKinds)
        if (k.name == kind) found = &k;
    if (!found)
        return "'input' kind '" + std::string(kind) +
               "' is none of control, down, move, up, cancel";
    platform::TapeEvent& e = entry.event;
    e.kind = found->kind;
    // Stays 0 for a control event, which has no pointer field, and so passes the range check
    // below.
    std::int64_t pointer = 0;
    if (e.kind == TapeEventKind::Control) {
        // The seven words are "input", step, frame, kind, path, x and y. Pointer down, move and up
        // have the same count, with the pointer id in the path's place.
        if (line.Count() != 7) return "'input control' expects a control path and two numbers";
        e.path = std::string(line.Word(4));
        if (!platform::IsValidControlPath(e.path))
            return "'input control' path '" + e.path + "' is not a control path";
        e.value = {line.Real(5, "input x"), line.Real(6, "input y")};
    } else if (e.kind == TapeEventKind::PointerCancel) {
        if (line.Count() != 5) return "'input cancel' expects a pointer id";
        pointer = line.Signed(4, "input pointer");
    } else {
        if (line.Count() != 7)
            return "'input " + std::string(kind) + "' expects a pointer id and a position";
        pointer = line.Signed(4, "input pointer");
        e.value = {line.Real(5, "input x"), line.Real(6, "input y")};
    }
    // Finger ids, or -1 for the mouse.
    if (pointer < -1 || pointer > 1000) line.Fail("'input pointer' is out of range -1..1000");
    // The range was checked on the 64-bit value, before this narrowing. For an id outside it the
    // problem is already noted, so the entry is not used.
    e.pointer = static_cast<int>(pointer);
    // Also reports a bad x, y or pointer id noted above; the first one met wins.
    return line.Problem();
}

}  // namespace

// Writes the sections in a fixed order, though ParseReplay insists only on the first line and the
// last. Every line, the last included, ends with a newline, which the parser requires.
std::string FormatReplay(const ReplayFile& replay) {
    std::ostringstream out;
    out << kReplayMagic << ' ' << kReplayVersion << '\n';
    out << "recorder " << replay.recorder << '\n';
    for (const auto& [name, value] : replay.options)
        out << "option " << name << ' ' << value << '\n';
    // A run stands for many frames of the same delta, so a match at a steady rate takes few lines:
    // 3600 equal frames can be a single "deltas 3600 ..." line.
    for (const platform::DeltaRun& run : replay.tape.deltas)
        out << "deltas " << run.frames << ' ' << FloatText(run.delta) << '\n';
    for (const platform::TapeEntry& entry : replay.tape.entries) {
        const platform::TapeEvent& e = entry.event;
        out << "input " << entry.physicsStep << ' ' << entry.frame << ' ' << KindText(e.kind);
        if (e.kind == TapeEventKind::Control)
            out << ' ' << e.path << ' ' << FloatText(e.value.x) << ' ' << FloatText(e.value.y);
        else if (e.kind == TapeEventKind::PointerCancel)
            out << ' ' << e.pointer;
        else
            out << ' ' << e.pointer << ' ' << FloatText(e.value.x) << ' ' << FloatText(e.value.y);
        out << '\n';
    }
    out << "end " << replay.tape.entries.size() << '\n';
    return out.str();
}

// `out` is reset first and then filled line by line, so after a failure it holds whatever was read
// up to the bad line and should not be used.
platform::Status ParseReplay(std::string_view text, ReplayFile& out) {
    out = ReplayFile{};
    std::size_t lineNumber = 0, pos = 0;
    bool ended = false, haveRecorder = false;
    const auto failure = [](std::string problem) {
        return platform::Status::Failure(std::move(problem));
    };
    // Holds lineNumber by reference, so a message carries the number current when it is made, not
    // when this function was created.
    auto at = [&lineNumber, &failure](const std::string& problem) {
        return failure("line " + std::to_string(lineNumber) + ": " + problem);
    };
    while (pos < text.size()) {
        const std::size_t newline = text.find('\n', pos);
        // A last line without its newline may have lost characters and still look valid, such as
        // "end 12" cut from "end 123", so it is refused before its content is read.
        if (newline == std::string_view::npos) return at("has no line end: the file is cut short");
        const std::string_view raw = text.substr(pos, newline - pos);
        pos = newline + 1;
        ++lineNumber;
        // Nothing may follow the end line, not even a blank one.
        if (ended) return at("follows the 'end' line");
        LineReader line(Words(raw));
        if (lineNumber == 1) {
            // The magic and the version, before anything else is believed.
            if (line.Count() != 2 || line.Word(0) != kReplayMagic)
                return failure("not a vyr replay (the first line should read '" +
                               std::string(kReplayMagic) + " " + std::to_string(kReplayVersion) +
                               "')");
            const std::uint64_t version = line.Whole(1, "version");
            if (!line.Problem().empty()) return at(line.Problem());
            // Another version ends the reading here, before its lines are judged by this version's
            // rules and reported as mistakes.
            if (version != static_cast<std::uint64_t>(kReplayVersion))
                return failure("replay format version " + std::to_string(version) +
                               "; this vyr reads version " + std::to_string(kReplayVersion));
            continue;
        }
        if (line.Count() == 0) return at("is empty");
        const std::string_view key = line.Word(0);
        if (key == "recorder") {
            // The count is tested first, so Word(1) is not read on a line that lacks it.
            if (line.Count() != 2 || (line.Word(1) != "simulate" && line.Word(1) != "play"))
                return at("'recorder' expects simulate or play");
            if (haveRecorder) return at("'recorder' is given twice");
            out.recorder = std::string(line.Word(1));
            haveRecorder = true;
        } else if (key == "option") {
            if (line.Count() < 3 || line.Word(1).substr(0, 2) != "--")
                return at("'option' expects a --name and a value");
            // The value is the rest of the line, spaces included.
            const auto valueStart = static_cast<std::size_t>(line.Word(2).data() - raw.data());
            out.options.emplace_back(std::string(line.Word(1)),
                                     std::string(raw.substr(valueStart)));
        } else if (key == "deltas") {
            if (line.Count() != 3) return at("'deltas' expects a frame count and a delta");
            const std::uint64_t frames = line.Whole(1, "deltas frames");
            const float delta = line.Real(2, "deltas delta");
            if (!line.Problem().empty()) return at(line.Problem());
            // A replay's deltas set the length of the match, so a run of no frames or a frame that
            // does not advance time is refused.
            if (frames == 0 || delta <= 0.0f || delta > 1.0f)
                return at("'deltas' expects at least one frame of more than 0 and at most 1 s");
            out.tape.deltas.push_back(platform::DeltaRun{frames, delta});
        } else if (key == "input") {
            platform::TapeEntry entry;
            if (std::string problem = ParseInput(line, entry); !problem.empty()) return at(problem);
            out.tape.entries.push_back(std::move(entry));
        } else if (key == "end") {
            // A bare "end" is caught as well: Whole treats the missing word as an empty one and
            // notes a problem.
            const std::uint64_t count = line.Whole(1, "end");
            if (!line.Problem().empty() || line.Count() != 2)
                return at("'end' expects the count of inputs");
            // Catches input lines lost or added in the middle of the file, which the presence of
            // an end line alone would not show.
            if (count != out.tape.entries.size())
                return at("'end' counts " + std::to_string(count) + " inputs but the file has " +
                          std::to_string(out.tape.entries.size()));
            ended = true;
        } else {
            return at("unknown line '" + std::string(key) + "'");
        }
    }
    if (lineNumber == 0) return failure("is empty, not a vyr replay");
    // Reached when the text stops exactly at a line end, a cut that the newline check above cannot
    // see.
    if (!ended)
        return failure("ends after line " + std::to_string(lineNumber) +
                       " without its 'end' line: the file is cut short");
    // The recorder is the one required line besides the first and the last; options, deltas and
    // inputs may be absent.
    if (!haveRecorder) return failure("has no 'recorder' line");
    return platform::Status::Success();
}

platform::Status WriteReplayFile(const std::filesystem::path& file, const ReplayFile& replay) {
    // The whole text is formatted in memory before ReplaceFile is called, so no half-formatted
    // replay reaches the disk.
    if (const platform::Status written = platform::ReplaceFile(file, FormatReplay(replay));
        !written)
        return platform::Status::Failure("cannot write " + file.string() + ": " +
                                         written.Message());
    return platform::Status::Success();
}

platform::Status ReadReplayFile(const std::filesystem::path& file, ReplayFile& out) {
    namespace fs = std::filesystem;
    const auto failure = [&file](const std::string& why) {
        return platform::Status::Failure(file.string() + ": " + why);
    };
    std::error_code ec;
    // The overloads that take an error code do not throw, so a missing or unreadable file becomes
    // a Status.
    const fs::file_status status = fs::status(file, ec);
    if (!fs::exists(status)) return failure("no such file");
    if (!fs::is_regular_file(status)) return failure("not a file");
    const std::uintmax_t size = fs::file_size(file, ec);
    if (ec) return failure("cannot read: " + ec.message());
    // Checked before the text is allocated, so a huge file given by mistake costs no memory. The
    // limit is 512 * 1024 * 1024 = 536870912 bytes.
    if (size > kMaxFileBytes) return failure("too large to be a vyr replay");
    // Binary mode keeps the bytes as they are, so the number read matches file_size on platforms
    // that translate line ends.
    std::ifstream in(file, std::ios::binary);
    std::string text(static_cast<std::size_t>(size), '\0');
    if (!in || !in.read(text.data(), static_cast<std::streamsize>(text.size())))
        return failure(std::string("cannot read: ") + std::strerror(errno));
    // An empty file gets this far, since reading 0 bytes succeeds, and ParseReplay then reports it
    // as empty.
    if (platform::Status parsed = ParseReplay(text, out); !parsed) return failure(parsed.Message());
    return platform::Status::Success();
}

}  // namespace VYR::Content
