// Replay files: what is written reads back the same, bit for bit, and every kind of bad file
// is turned away with a message that names the file and what is wrong where.
#include "content/match/replay_file.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/case_names.h"
#include "support/temp_dir.h"

using namespace VYR::Content;
using platform::TapeEntry;
using platform::TapeEvent;
using platform::TapeEventKind;

namespace {

// A small replay that touches each kind of event. It serves both the round trip and, as text, the
// bad files, whose expected line numbers depend on how many options, delta runs and inputs are set
// here.
ReplayFile SampleReplay() {
    ReplayFile r;
    r.recorder = "play";
    // The last value contains spaces, so reading an option must take the rest of the line as its
    // value and not just the next word.
    r.options = {{"--seed", "7"}, {"--hero", "Jelina"}, {"--data", "/a folder/with spaces"}};
    r.tape.AddDelta(1.0f / 60.0f);
    r.tape.AddDelta(1.0f / 60.0f);
    // This differs from the two before it, so three frames are stored as two runs.
    r.tape.AddDelta(0.0123456789f);
    // In each entry one of the two leading numbers is zero, because the reader wants exactly one
    // of step and frame to be non-zero. The values include floats that a short decimal would
    // round, and the cancel uses pointer -1, the lowest id allowed.
    r.tape.entries = {
        TapeEntry{0, 1, TapeEvent{TapeEventKind::Control, "<Keyboard>/w", {1.0f, 0.0f}, 0}},
        TapeEntry{
            4, 0,
            TapeEvent{TapeEventKind::Control, "<Gamepad>/leftStick", {0.70710677f, -1e-7f}, 0}},
        TapeEntry{0, 2, TapeEvent{TapeEventKind::PointerDown, "", {100.25f, 600.5f}, 3}},
        TapeEntry{0, 2, TapeEvent{TapeEventKind::PointerMove, "", {101.0f, 599.0f}, 3}},
        TapeEntry{0, 3, TapeEvent{TapeEventKind::PointerUp, "", {102.0f, 598.0f}, 3}},
        TapeEntry{0, 3, TapeEvent{TapeEventKind::PointerCancel, "", {0.0f, 0.0f}, -1}},
    };
    return r;
}

TEST(ReplayFile, ReadsBackWhatItWrote) {
    const ReplayFile written = SampleReplay();
    ReplayFile parsed;
    const platform::Status parsing = ParseReplay(FormatReplay(written), parsed);
    ASSERT_TRUE(parsing) << parsing.Message();
    // Floats are compared exactly here, so a delta or position that lost even its last bit in the
    // text would fail.
    EXPECT_EQ(parsed, written);
    EXPECT_EQ(parsed.tape.deltas.size(), 2u);  // two equal deltas share a run
    EXPECT_EQ(parsed.tape.FrameCount(), 3u);

    TempDir dir;
    const auto file = dir.Path() / "match.vyrr";
    ASSERT_EQ(WriteReplayFile(file, written).Message(), "");
    ReplayFile read;
    ASSERT_EQ(ReadReplayFile(file, read).Message(), "");
    EXPECT_EQ(read, written);
    // Written whole under its own name: no temporary file is left beside it.
    std::size_t files = 0;
    // The loop variable is needed just to count the entries, hence maybe_unused.
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.Path())) ++files;
    EXPECT_EQ(files, 1u);
}

// The parent folder does not exist. Writing must report that with the full path instead of
// creating the folder.
TEST(ReplayFile, AFailedWriteIsAnError) {
    TempDir dir;
    const auto file = dir.Path() / "no such folder" / "match.vyrr";
    const platform::Status written = WriteReplayFile(file, SampleReplay());
    EXPECT_FALSE(written);
    const std::string& problem = written.Message();
    EXPECT_NE(problem.find("cannot write " + file.string()), std::string::npos) << problem;
    EXPECT_FALSE(std::filesystem::exists(file));
}

struct BadFileCase {
    const char* name;
    // A std::string and not a C string, because the garbage case contains zero bytes and gives its
    // length explicitly.
    std::string text;
    const char* expected;
};
using vyr_test::PrintTo;

// The valid text comes from the formatter, so the damaged variants keep to the current format.
// Cutting it two letters into "down" leaves a last line with no line end, while cutting at the
// last "end" leaves 13 whole lines and no closing one.
std::string Valid() {
    return FormatReplay(SampleReplay());
}

std::string WithLine(std::size_t index, const std::string& line) {
    // Replaces line `index` (0-based) of the valid file.
    std::string text = Valid();
    std::size_t start = 0;
    for (std::size_t i = 0; i < index; ++i) start = text.find('\n', start) + 1;
    const std::size_t end = text.find('\n', start);
    return text.substr(0, start) + line + text.substr(end);
}

class ReplayFileRefuses : public ::testing::TestWithParam<BadFileCase> {};

// Feeds the damaged text through a real file, because the message must begin with the path, which
// the parser of plain text does not receive.
TEST_P(ReplayFileRefuses, NamingTheFileAndTheFault) {
    TempDir dir;
    const auto file = dir.Path() / "bad.vyrr";
    {
        // Binary mode writes the bytes as they are, carriage returns and zeros included. The inner
        // scope closes the stream, so the file is complete before it is read.
        std::ofstream out(file, std::ios::binary);
        out << GetParam().text;
    }
    ReplayFile read;
    const platform::Status status = ReadReplayFile(file, read);
    EXPECT_FALSE(status);
    const std::string& problem = status.Message();
    // The path has to stand at the very start of the message, whereas the fault itself may follow
    // anywhere after it.
    EXPECT_EQ(problem.rfind(file.string() + ": ", 0), 0u) << problem;
    EXPECT_NE(problem.find(GetParam().expected), std::string::npos) << problem;
}

// Line numbers of the sample: 1 magic, 2 recorder, 3-5 options, 6-7 deltas, 8-13 inputs, 14 end.
INSTANTIATE_TEST_SUITE_P(
    BadFiles, ReplayFileRefuses,
    ::testing::Values(
        BadFileCase{"Empty", "", "is empty, not a vyr replay"},
        BadFileCase{"Garbage", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
                    "not a vyr replay (the first line should read 'vyr-replay 1')"},
        BadFileCase{"BadMagic", "vyr-replya 1\nrecorder play\nend 0\n", "not a vyr replay"},
        BadFileCase{"FutureVersion", "vyr-replay 2\nrecorder play\nend 0\n",
                    "replay format version 2; this vyr reads version 1"},
        BadFileCase{"VersionNotANumber", "vyr-replay one\n",
                    "line 1: 'version' expects a whole number, got 'one'"},
        BadFileCase{"CutInsideALine", Valid().substr(0, Valid().find("down") + 2),
                    "has no line end: the file is cut short"},
        BadFileCase{"CutAtALineEnd", Valid().substr(0, Valid().rfind("end")),
                    "ends after line 13 without its 'end' line: the file is cut short"},
        BadFileCase{"EndCountsOtherInputs", WithLine(13, "end 5"),
                    "line 14: 'end' counts 5 inputs but the file has 6"},
        BadFileCase{"LineAfterEnd", Valid() + "input 0 9 cancel 0\n",
                    "line 15: follows the 'end' line"},
        BadFileCase{"UnknownLine", WithLine(2, "colour red"), "line 3: unknown line 'colour'"},
        BadFileCase{"UnknownRecorder", WithLine(1, "recorder view"),
                    "line 2: 'recorder' expects simulate or play"},
        BadFileCase{"NoRecorder", "vyr-replay 1\nend 0\n", "has no 'recorder' line"},
        BadFileCase{"OptionWithoutValue", WithLine(2, "option --seed"),
                    "line 3: 'option' expects a --name and a value"},
        BadFileCase{"DeltaFramesNotANumber", WithLine(5, "deltas two 0x1p-6"),
                    "line 6: 'deltas frames' expects a whole number, got 'two'"},
        BadFileCase{"DeltaNotFinite", WithLine(5, "deltas 2 inf"),
                    "line 6: 'deltas delta' expects a finite number, got 'inf'"},
        BadFileCase{"DeltaOfZero", WithLine(5, "deltas 2 0x0p+0"),
                    "line 6: 'deltas' expects at least one frame of more than 0 and at most 1 s"},
        BadFileCase{"InputInNoSlot", WithLine(7, "input 0 0 control <Keyboard>/w 0x1p+0 0x0p+0"),
                    "line 8: 'input' needs exactly one of its step and its frame to be non-zero"},
        BadFileCase{"InputOfUnknownKind", WithLine(7, "input 0 1 wiggle 0"),
                    "line 8: 'input' kind 'wiggle' is none of control, down, move, up, cancel"},
        BadFileCase{"InputBadControlPath",
                    WithLine(7, "input 0 1 control keyboard-w 0x1p+0 0x0p+0"),
                    "line 8: 'input control' path 'keyboard-w' is not a control path"},
        BadFileCase{"InputValueNotFinite", WithLine(7, "input 0 1 control <Keyboard>/w nan 0x0p+0"),
                    "line 8: 'input x' expects a finite number, got 'nan'"},
        BadFileCase{"InputMissingFields", WithLine(9, "input 0 2 down 3"),
                    "line 10: 'input down' expects a pointer id and a position"},
        BadFileCase{"InputPointerOutOfRange", WithLine(12, "input 0 3 cancel 99999"),
                    "line 13: 'input pointer' is out of range -1..1000"}),
    vyr_test::CaseName<BadFileCase>);

// A path that does not exist and a path that is a folder get different messages, so the user can
// tell a typing mistake from a wrong choice.
TEST(ReplayFile, RefusesWhatIsNoFile) {
    TempDir dir;
    ReplayFile read;
    EXPECT_EQ(ReadReplayFile(dir.Path() / "missing.vyrr", read).Message(),
              (dir.Path() / "missing.vyrr").string() + ": no such file");
    EXPECT_EQ(ReadReplayFile(dir.Path(), read).Message(), dir.Path().string() + ": not a file");
}

}  // namespace
