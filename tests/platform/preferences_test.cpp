/*
 * Checks a store of integer settings kept in a JSON file, mostly through real files in temporary
 * folders. The usual path is to prepare what is on disk, construct a Preferences on it, then
 * compare the values it gives, the warnings it logs and the files it leaves. Loading happens in
 * the constructor, so a LogCapture that is to catch load warnings has to exist before the
 * Preferences. Whether a change reached the disk is judged by constructing another object on the
 * same path. Tests about rival writers or user rights fork, and the children leave through _exit.
 */
#include "platform/prefs/preferences.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "platform/log/log.h"
#include "support/temp_dir.h"

using platform::Preferences;

namespace {
// Replaces any earlier content. The stream is a temporary, so it is flushed and closed at the end
// of its statement and a Preferences made next sees the whole text.
void WriteFile(const std::filesystem::path& p, const std::string& text) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p) << text;
}

// A file that is missing or cannot be opened gives an empty string, not an error, so compare the
// result with text that is not empty.
std::string ReadText(const std::filesystem::path& p) {
    std::stringstream s;
    s << std::ifstream(p).rdbuf();
    return s.str();
}

// Runs `body` in a child process and returns its exit status (0 when it returned true).
template <class Body>
int InChild(Body body) {
    const pid_t pid = fork();
    // The child must not return into the test, or it would run the rest of it a second time. A
    // failed EXPECT in the child would not reach the parent's results either, so the body reports
    // through its return value alone.
    if (pid == 0) _exit(body() ? 0 : 1);
    int status = -1;
    waitpid(pid, &status, 0);
    // A child killed by a signal gives -1, which no exit status can equal because those run from 0
    // to 255.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
}  // namespace

TEST(Preferences, MissingKeyReadsZeroAndValuesSurviveReload) {
    TempDir dir;
    // The "vyr" folder does not exist yet: loading has to cope with that, and the first SetInt has
    // to create it.
    const auto file = dir.Path() / "vyr" / "preferences.json";
    {
        Preferences prefs(file);
        EXPECT_EQ(prefs.GetInt("GraphicsQuality"), 0);
        EXPECT_EQ(prefs.GetInt("GraphicsQuality", 3), 3);
        EXPECT_TRUE(prefs.SetInt("GraphicsQuality", 2));
        // The quotes and the newline must be escaped on writing and restored on reading for this
        // key to be found again.
        EXPECT_TRUE(prefs.SetInt("weird \"key\"\n", -7));
    }
    Preferences again(file);
    EXPECT_EQ(again.GetInt("GraphicsQuality"), 2);
    EXPECT_EQ(again.GetInt("weird \"key\"\n"), -7);
    EXPECT_TRUE(again.HasKey("GraphicsQuality"));
    EXPECT_TRUE(again.DeleteKey("GraphicsQuality"));
    // The object that deleted the key is still alive here, so this shows that DeleteKey writes at
    // once and not on destruction.
    EXPECT_FALSE(Preferences(file).HasKey("GraphicsQuality"));
    // Looks for leftovers: a temporary file from one of the writes would fail here, while a lock
    // file may stay.
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
        EXPECT_TRUE(entry.path() == file || entry.path().extension() == ".lock") << entry.path();
}

TEST(Preferences, CorruptFileWarnsKeepsItAsideAndStartsFromDefaults) {
    TempDir dir;
    const auto file = dir.Path() / "preferences.json";
    WriteFile(file, "{\"GraphicsQuality\": 2,,,");
    platform::LogCapture log;
    Preferences prefs(file);
    // The 2 in front of the syntax error is not salvaged; a damaged file counts as having no keys.
    EXPECT_EQ(prefs.GetInt("GraphicsQuality"), 0);
    EXPECT_TRUE(log.Contains("preferences.json"));
    EXPECT_TRUE(std::filesystem::exists(file.string() + ".corrupt.1"));
    EXPECT_TRUE(prefs.SetInt("FirstTime", 1));
    EXPECT_EQ(Preferences(file).GetInt("FirstTime"), 1);
}

TEST(Preferences, EntriesThatAreNotIntegersAreIgnoredOthersKept) {
    TempDir dir;
    const auto file = dir.Path() / "preferences.json";
    WriteFile(
        file,
        R"({"a": 1, "b": "x", "c": 1.5, "d": 99999999999, "e": -3, "f": 18446744073709551615})");
    platform::LogCapture log;
    Preferences prefs(file);
    EXPECT_EQ(prefs.GetInt("a"), 1);
    EXPECT_EQ(prefs.GetInt("e"), -3);
    EXPECT_FALSE(prefs.HasKey("b"));
    EXPECT_FALSE(prefs.HasKey("c"));
    EXPECT_FALSE(prefs.HasKey("d"));
    EXPECT_FALSE(prefs.HasKey("f"));  // 2^64 - 1 must not wrap round to -1
    // One warning each for b, c, d and f. The value of d, 99999999999, is above the 32-bit maximum
    // of 2147483647.
    EXPECT_EQ(log.CountContaining("not a 32-bit integer"), 4);
}

TEST(Preferences, UnwritableLocationKeepsValueForThisRunAndWarns) {
    TempDir dir;
    // A plain file as the parent makes every write below it fail, even for root, which permissions
    // would not stop.
    WriteFile(dir.Path() / "blocker", "a file where a folder should be");
    platform::LogCapture log;
    Preferences prefs(dir.Path() / "blocker" / "preferences.json");
    EXPECT_FALSE(prefs.SetInt("FirstTime", 1));
    EXPECT_EQ(prefs.GetInt("FirstTime"), 1);
    EXPECT_TRUE(log.Contains("cannot create a temporary file beside " +
                             (dir.Path() / "blocker" / "preferences.json").string() +
                             ": Not a directory"));
}

TEST(Preferences, DefaultFileFollowsXdgConfigHome) {
    const char* old = std::getenv("XDG_CONFIG_HOME");
    // Copied because the setenv below may invalidate the pointer that getenv returned.
    const std::string saved = old ? old : "";
    setenv("XDG_CONFIG_HOME", "/tmp/xdg-test", 1);
    EXPECT_EQ(Preferences::DefaultFile(),
              std::filesystem::path("/tmp/xdg-test/vyr/preferences.json"));
    // The environment belongs to the whole process, so later tests would see the change. A
    // variable that was unset must be unset again, not set to an empty value.
    if (old)
        setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
}

TEST(Preferences, GarbageAndOversizedFilesAreKeptAsideAndDefaultsUsed) {
    struct Case {
        const char* name;
        std::string content;
        std::uintmax_t size;  // grown (sparse) to this many bytes when larger than the content
    };
    // The binary case passes its length because a plain conversion would stop at the first zero
    // byte; 14 is the 13 written bytes plus the closing zero. Its literal is split after \x7f
    // because the E that follows is a hex digit and would join the escape. The number 1e400 is
    // beyond the range of a double, and the array is valid JSON but not an object.
    const Case cases[] = {
        {"binary",
         std::string("\x7f"
                     "ELF\x02\x01\x01\0\0\xff\xfe\x00{",
                     14),
         0},
        {"number overflow", R"({"GraphicsQuality": 1e400})", 0},
        {"array", "[1, 2, 3]", 0},
        {"empty", "", 0},
        {"huge", R"({"GraphicsQuality": 2})", 2u << 20},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const auto file = dir.Path() / "preferences.json";
        WriteFile(file, c.content);
        // Growing pads the file with zero bytes: 2u << 20 is 2097152, twice the loader's 1 MiB
        // limit.
        if (c.size > c.content.size()) std::filesystem::resize_file(file, c.size);
        platform::LogCapture log;
        Preferences prefs(file);
        EXPECT_FALSE(prefs.HasKey("GraphicsQuality")) << c.name;
        EXPECT_EQ(log.CountContaining("is not a JSON object of integers; kept as"), 1) << c.name;
        EXPECT_TRUE(std::filesystem::exists(file.string() + ".corrupt.1")) << c.name;
        EXPECT_TRUE(prefs.SetInt("FirstTime", 1)) << c.name;
        EXPECT_EQ(Preferences(file).GetInt("FirstTime"), 1) << c.name;
    }
}

TEST(Preferences, FolderOrPipeInPlaceOfTheFileIsLeftAloneWithAWarning) {
    TempDir dir;
    const auto folder = dir.Path() / "folder.json";
    // Makes the folder non-empty, so its survival can be checked after the attempted write.
    std::filesystem::create_directories(folder / "inside");
    const auto pipe = dir.Path() / "pipe.json";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);  // reading it would block forever
    for (const auto& file : {folder, pipe}) {
        platform::LogCapture log;
        Preferences prefs(file);
        EXPECT_TRUE(log.Contains(file.string() + " is not a file; using defaults"));
        EXPECT_FALSE(std::filesystem::exists(file.string() + ".corrupt.1"));
        // A write replaces a pipe, but not a folder with things in it.
        EXPECT_EQ(prefs.SetInt("FirstTime", 1).IsOk(), file == pipe);
        EXPECT_EQ(prefs.GetInt("FirstTime"), 1);
    }
    EXPECT_TRUE(std::filesystem::is_directory(folder / "inside"));
    // The path now names a regular file, so this load neither blocks nor falls back to defaults.
    EXPECT_EQ(Preferences(pipe).GetInt("FirstTime"), 1);
}

TEST(Preferences, KeyThatIsNotUtf8IsKeptForTheRunAndTheOthersAreStillWritten) {
    TempDir dir;
    const auto file = dir.Path() / "preferences.json";
    platform::LogCapture log;
    Preferences prefs(file);
    EXPECT_TRUE(prefs.SetInt("GraphicsQuality", 2));
    // The bytes ff and fe occur nowhere in valid UTF-8, so the key cannot be stored as JSON text.
    EXPECT_FALSE(prefs.SetInt("bad\xff\xfekey", 5));
    EXPECT_EQ(prefs.GetInt("bad\xff\xfekey"), 5);
    EXPECT_TRUE(log.Contains("not UTF-8"));
    // The bad key is still held in memory at this point, yet it must not make later writes fail.
    EXPECT_TRUE(prefs.SetInt("FirstTime", 1));
    Preferences again(file);
    EXPECT_EQ(again.GetInt("GraphicsQuality"), 2);
    EXPECT_EQ(again.GetInt("FirstTime"), 1);
    EXPECT_FALSE(again.HasKey("bad\xff\xfekey"));
}

TEST(Preferences, UnreadableFolderGivesAWarningAndDefaults) {
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
    TempDir dir;
    const auto locked = dir.Path() / "vyr";
    WriteFile(locked / "preferences.json", R"({"GraphicsQuality": 2})");
    // Rights are taken from the folder, not the file, so the file can be neither reached for
    // reading nor replaced.
    std::filesystem::permissions(locked, std::filesystem::perms::none);
    platform::LogCapture log;
    Preferences prefs(locked / "preferences.json");
    EXPECT_EQ(prefs.GetInt("GraphicsQuality"), 0);
    EXPECT_TRUE(log.Contains("cannot read"));
    EXPECT_FALSE(prefs.SetInt("FirstTime", 1));
    // Without this, even the owner could not list or remove what the folder holds.
    std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
}

TEST(Preferences, TwoProcessesWritingAtOnceKeepEveryKeyAndReadersNeverSeeHalfAFile) {
    TempDir dir;
    const auto file = dir.Path() / "preferences.json";
    constexpr int kKeysEach = 150;
    pid_t writers[2];
    for (int w = 0; w < 2; ++w) {
        writers[w] = fork();
        if (writers[w] == 0) {
            Preferences prefs(file);
            bool ok = true;
            // SetInt stands before "&& ok" so that one failed write does not skip the remaining
            // ones.
            for (int k = 0; k < kKeysEach; ++k)
                ok = prefs.SetInt("w" + std::to_string(w) + "_" + std::to_string(k), k) && ok;
            // Without this exit the first child would go on to fork a writer of its own and enter
            // the reader loop.
            _exit(ok ? 0 : 1);
        }
    }
    // Meanwhile a reader keeps loading: it must never find a damaged file to move aside.
    int running = 2;
    while (running > 0) {
        platform::LogCapture log;
        Preferences reader(file);
        // The file's own path contains this word, so any message naming it counts. Early rounds
        // may run before the first write, so a missing file must load silently too.
        EXPECT_EQ(log.CountContaining("preferences"), 0);
        for (pid_t& pid : writers) {
            int status = 0;
            // A reaped writer is marked by 0, which must not reach waitpid: there it means any
            // child in the process group. WNOHANG returns 0 while the writer still runs, so the
            // reader keeps loading.
            if (pid > 0 && waitpid(pid, &status, WNOHANG) == pid) {
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
                pid = 0;
                --running;
            }
        }
    }
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".corrupt.1"));
    Preferences merged(file);
    // The default of -1 below tells a lost key from a stored 0: w0_0 holds 0, which is also what a
    // missing key reads without a default.
    int kept = 0;
    for (int w = 0; w < 2; ++w)
        for (int k = 0; k < kKeysEach; ++k)
            kept += merged.GetInt("w" + std::to_string(w) + "_" + std::to_string(k), -1) == k;
    EXPECT_EQ(kept, 2 * kKeysEach);
}

TEST(Preferences, AWriteKeepsKeysAnotherProcessWroteAndDeletesOnlyItsOwn) {
    TempDir dir;
    const auto file = dir.Path() / "preferences.json";
    // Both objects load before the file exists, so neither starts with the other's keys. When
    // first writes FirstTime it must merge with the file, or the GraphicsQuality written by second
    // would be lost.
    Preferences first(file);
    Preferences second(file);
    EXPECT_TRUE(first.SetInt("CameraPositionPref", 1));
    EXPECT_TRUE(second.SetInt("GraphicsQuality", 2));
    EXPECT_TRUE(first.SetInt("FirstTime", 1));
    // This write must in turn keep FirstTime, which was added to the file after the last write by
    // second.
    EXPECT_TRUE(second.DeleteKey("GraphicsQuality"));
    Preferences after(file);
    EXPECT_EQ(after.GetInt("CameraPositionPref"), 1);
    EXPECT_EQ(after.GetInt("FirstTime"), 1);
    EXPECT_FALSE(after.HasKey("GraphicsQuality"));
}

TEST(Preferences, DamagedFilesAreKeptInNumberedCopiesTheOldestGoingFirst) {
    TempDir dir;
    const auto file = dir.Path() / "preferences.json";
    const auto copy = [&](int n) { return file.string() + ".corrupt." + std::to_string(n); };
    // With K kept copies, rounds K + 1 and K + 2 each push out the oldest, so copy 1 ends with
    // "damaged 3" and copy K with "damaged K + 2".
    for (int i = 1; i <= Preferences::kKeptCopies + 2; ++i) {
        WriteFile(file, "damaged " + std::to_string(i));
        platform::LogCapture log;
        Preferences prefs(file);
        EXPECT_EQ(log.CountContaining("is not a JSON object of integers; kept as"), 1) << i;
    }
    // Copies 1 and 2 went to make room; the others moved down, newest last.
    for (int n = 1; n <= Preferences::kKeptCopies; ++n)
        EXPECT_EQ(ReadText(copy(n)), "damaged " + std::to_string(n + 2));
    EXPECT_FALSE(std::filesystem::exists(copy(Preferences::kKeptCopies + 1)));
}

TEST(Preferences, AnUnreadableFileIsKeptAsideBeforeTheFirstWriteReplacesIt) {
    TempDir dir;
    // Creating or renaming an entry needs rights on the folder, not on the file, so a child
    // running under another user id can still work here.
    std::filesystem::permissions(dir.Path(), std::filesystem::perms::all);
    const auto file = dir.Path() / "preferences.json";
    const std::string text = R"({"GraphicsQuality": 2})";
    WriteFile(file, text);
    std::filesystem::permissions(file, std::filesystem::perms::none);
    // Permissions do not bind root: the reading process gives its rights up first.
    const int status = InChild([&] {
        // The group has to change first, since a process that has given up root may no longer
        // change it.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return false;
        platform::LogCapture log;
        Preferences prefs(file);
        const bool warned = log.Contains("cannot read " + file.string() + ": Permission denied");
        return warned && !prefs.HasKey("GraphicsQuality") && prefs.SetInt("FirstTime", 1);
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(ReadText(file.string() + ".corrupt.1"), text);
    EXPECT_EQ(Preferences(file).GetInt("FirstTime"), 1);
}

// The loader sets a file over 1 MiB aside as damaged: a write that would make one is refused,
// and the file on disk, with every key it holds, stays as it was.
TEST(Preferences, AWriteThatWouldOutgrowTheLoadersLimitIsRefusedAndTheFileKept) {
    TempDir dir;
    const auto file = dir.Path() / "vyr" / "preferences.json";
    Preferences prefs(file);
    ASSERT_TRUE(prefs.SetInt("GraphicsQuality", 2));
    const std::string before = ReadText(file);
    // The key alone is 1048576 bytes, exactly 1 MiB, so its quotes, its value and the other entry
    // take the file over the limit.
    const std::string hugeKey(1u << 20, 'k');
    platform::LogCapture log;
    const platform::Status s = prefs.SetInt(hugeKey, 1);
    EXPECT_FALSE(s);
    EXPECT_NE(s.Message().find("would grow to"), std::string::npos) << s.Message();
    // Compares the raw text, so even a rewrite with the same keys in another layout would fail.
    EXPECT_EQ(ReadText(file), before);
    Preferences again(file);
    EXPECT_EQ(again.GetInt("GraphicsQuality"), 2);
    EXPECT_TRUE(log.Contains("not written"));
}
