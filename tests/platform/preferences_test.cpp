#include <gtest/gtest.h>

#include <fstream>

#include "platform/log/log.h"
#include "platform/prefs/preferences.h"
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
    WriteFile(file, R"({"a": 1, "b": "x", "c": 1.5, "d": 99999999999, "e": -3})");
    platform::LogCapture log;
    Preferences prefs(file);
    EXPECT_EQ(prefs.GetInt("a"), 1);
    EXPECT_EQ(prefs.GetInt("e"), -3);
    EXPECT_FALSE(prefs.HasKey("b"));
    EXPECT_FALSE(prefs.HasKey("c"));
    EXPECT_FALSE(prefs.HasKey("d"));
    EXPECT_EQ(log.CountContaining("not a 32-bit integer"), 3);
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
    EXPECT_EQ(Preferences::DefaultFile(), std::filesystem::path("/tmp/xdg-test/vyr/preferences.json"));
    if (old) setenv("XDG_CONFIG_HOME", saved.c_str(), 1); else unsetenv("XDG_CONFIG_HOME");
}
