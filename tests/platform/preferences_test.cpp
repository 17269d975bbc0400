#include "platform/prefs/preferences.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "platform/log/log.h"
#include "support/temp_dir.h"

using platform::Preferences;

namespace {
void WriteFile(const std::filesystem::path& p, const std::string& text) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p) << text;
}
}  // namespace

TEST(Preferences, MissingKeyReadsZeroAndValuesSurviveReload) {
    TempDir dir;
    const auto file = dir.Path() / "vyr" / "preferences.json";
    {
        Preferences prefs(file);
        EXPECT_EQ(prefs.GetInt("GraphicsQuality"), 0);
        EXPECT_EQ(prefs.GetInt("GraphicsQuality", 3), 3);
        EXPECT_TRUE(prefs.SetInt("GraphicsQuality", 2));
        EXPECT_TRUE(prefs.SetInt("weird \"key\"\n", -7));
    }
    Preferences again(file);
    EXPECT_EQ(again.GetInt("GraphicsQuality"), 2);
    EXPECT_EQ(again.GetInt("weird \"key\"\n"), -7);
    EXPECT_TRUE(again.HasKey("GraphicsQuality"));
    EXPECT_TRUE(again.DeleteKey("GraphicsQuality"));
    EXPECT_FALSE(Preferences(file).HasKey("GraphicsQuality"));
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
}

TEST(Preferences, CorruptFileWarnsKeepsItAsideAndStartsFromDefaults) {
    TempDir dir;
    const auto file = dir.Path() / "preferences.json";
    WriteFile(file, "{\"GraphicsQuality\": 2,,,");
    platform::LogCapture log;
    Preferences prefs(file);
    EXPECT_EQ(prefs.GetInt("GraphicsQuality"), 0);
    EXPECT_TRUE(log.Contains("preferences.json"));
    EXPECT_TRUE(std::filesystem::exists(file.string() + ".corrupt"));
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
    EXPECT_EQ(log.CountContaining("not a 32-bit integer"), 4);
}

TEST(Preferences, UnwritableLocationKeepsValueForThisRunAndWarns) {
    TempDir dir;
    WriteFile(dir.Path() / "blocker", "a file where a folder should be");
    platform::LogCapture log;
    Preferences prefs(dir.Path() / "blocker" / "preferences.json");
    EXPECT_FALSE(prefs.SetInt("FirstTime", 1));
    EXPECT_EQ(prefs.GetInt("FirstTime"), 1);
    EXPECT_TRUE(log.Contains("cannot"));
}

TEST(Preferences, DefaultFileFollowsXdgConfigHome) {
    const char* old = std::getenv("XDG_CONFIG_HOME");
    const std::string saved = old ? old : "";
    setenv("XDG_CONFIG_HOME", "/tmp/xdg-test", 1);
    EXPECT_EQ(Preferences::DefaultFile(),
              std::filesystem::path("/tmp/xdg-test/vyr/preferences.json"));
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
        if (c.size > c.content.size()) std::filesystem::resize_file(file, c.size);
        platform::LogCapture log;
        Preferences prefs(file);
        EXPECT_FALSE(prefs.HasKey("GraphicsQuality")) << c.name;
        EXPECT_EQ(log.CountContaining("is not a JSON object of integers; kept as"), 1) << c.name;
        EXPECT_TRUE(std::filesystem::exists(file.string() + ".corrupt")) << c.name;
        EXPECT_TRUE(prefs.SetInt("FirstTime", 1)) << c.name;
        EXPECT_EQ(Preferences(file).GetInt("FirstTime"), 1) << c.name;
    }
}

TEST(Preferences, FolderOrPipeInPlaceOfTheFileIsLeftAloneWithAWarning) {
    TempDir dir;
    const auto folder = dir.Path() / "folder.json";
    std::filesystem::create_directories(folder / "inside");
    const auto pipe = dir.Path() / "pipe.json";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);  // reading it would block forever
    for (const auto& file : {folder, pipe}) {
        platform::LogCapture log;
        Preferences prefs(file);
        EXPECT_TRUE(log.Contains(file.string() + " is not a file; using defaults"));
        EXPECT_FALSE(std::filesystem::exists(file.string() + ".corrupt"));
        // A write replaces a pipe, but not a folder with things in it.
        EXPECT_EQ(prefs.SetInt("FirstTime", 1), file == pipe);
        EXPECT_EQ(prefs.GetInt("FirstTime"), 1);
    }
    EXPECT_TRUE(std::filesystem::is_directory(folder / "inside"));
    EXPECT_EQ(Preferences(pipe).GetInt("FirstTime"), 1);
}

TEST(Preferences, KeyThatIsNotUtf8IsKeptForTheRunAndTheOthersAreStillWritten) {
    TempDir dir;
    const auto file = dir.Path() / "preferences.json";
    platform::LogCapture log;
    Preferences prefs(file);
    EXPECT_TRUE(prefs.SetInt("GraphicsQuality", 2));
    EXPECT_FALSE(prefs.SetInt("bad\xff\xfekey", 5));
    EXPECT_EQ(prefs.GetInt("bad\xff\xfekey"), 5);
    EXPECT_TRUE(log.Contains("not UTF-8"));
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
    std::filesystem::permissions(locked, std::filesystem::perms::none);
    platform::LogCapture log;
    Preferences prefs(locked / "preferences.json");
    EXPECT_EQ(prefs.GetInt("GraphicsQuality"), 0);
    EXPECT_TRUE(log.Contains("cannot read"));
    EXPECT_FALSE(prefs.SetInt("FirstTime", 1));
    std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
}
