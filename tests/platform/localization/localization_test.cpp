/*
 * Loads locale folders, mostly small ones written for the test, and follows their texts through
 * lookup, switching, refusal and display. Load reads locales.json and then one table file per
 * listed code; the locale listed first sets the keys the others must have. SelectLocale changes
 * what Get returns and raises an event, and a LocalizedText label rewrites the Text beside it.
 * Labels use the Localization that is a service of their world, so it is added and loaded before
 * them.
 */
#include "platform/localization/localization.h"

#include <gtest/gtest.h>

#include <fstream>

#include "../../support/case_names.h"
#include "../../support/temp_dir.h"
#include "platform/scene/world.h"
#include "platform/ui/localized_text.h"
#include "platform/ui/text.h"

namespace {

using platform::Localization;
using vyr_test::PrintTo;

// The stream is a temporary and closes at the end of the statement, so the text is in the file
// before a Load reads it. An existing file is overwritten, which the refusal cases rely on.
void Write(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file) << text;
}

// Two locales, English first, each with one table.
class LocaleFolder {
  public:
    // A valid folder: both tables have the same keys. The refusal cases spoil one file of it, so
    // nothing else can be the cause of the error.
    LocaleFolder() {
        Write(
            dir.Path() / "locales.json",
            R"({"locales": [{"code": "en", "name": "English"}, {"code": "fr", "name": "Français"}]})");
        Write(dir.Path() / "en.json", R"({"hud": {"Gold": "Gold", "Level": "Level {0}"}})");
        Write(dir.Path() / "fr.json", R"({"hud": {"Gold": "Or", "Level": "Niveau {0}"}})");
    }
    // A member, so it exists before the constructor body writes into it and is gone with the
    // object.
    TempDir dir;
};

TEST(Localization, ReadsTheGameLocalesWithEnglishThird) {
    Localization l;
    // Comparing the message with "" rather than testing the status prints the problems when the
    // load fails.
    ASSERT_EQ(l.Load(std::filesystem::path(VYR_DATA_DIR) / "locales").Message(), "");
    ASSERT_TRUE(l.IsInitialised());
    // An assert, because the next line reads index 2.
    ASSERT_GE(l.AvailableLocales().size(), 4u);
    EXPECT_EQ(l.AvailableLocales()[2].code, "en");
    for (const char* code : {"en", "fr", "de", "es"}) EXPECT_GE(l.IndexOf(code), 0) << code;
}

TEST(Localization, SelectedLocaleGivesItsTextsAndTellsListeners) {
    LocaleFolder folder;
    Localization l;
    ASSERT_EQ(l.Load(folder.dir.Path()).Message(), "");
    // After a load the first listed locale is selected without a call to SelectLocale.
    EXPECT_EQ(l.Get("hud", "Gold"), "Gold");
    int raised = 0;
    const platform::Subscription s = l.OnSelectedLocaleChanged.Subscribe([&] { ++raised; });
    EXPECT_TRUE(l.SelectLocale(1));
    EXPECT_EQ(l.Get("hud", "Gold"), "Or");
    EXPECT_TRUE(l.SelectLocale(1));  // the same locale again: no change to tell
    // With two locales only 0 and 1 are valid. A refused index leaves the selection at 1 and
    // raises nothing, so four calls make one event.
    EXPECT_FALSE(l.SelectLocale(2));
    EXPECT_FALSE(l.SelectLocale(-1));
    EXPECT_EQ(l.SelectedIndex(), 1);
    EXPECT_EQ(raised, 1);
    // An entry no table has shows its key.
    EXPECT_EQ(l.Get("hud", "Nope"), "Nope");
    EXPECT_FALSE(l.Has("hud", "Nope"));
}

struct BadFolder {
    std::string name;
    std::string file;  ///< the file to overwrite
    std::string contents;
    // Can be as little as the file's name, as in duplicate_key, where the wording is left open.
    std::string expected;  ///< part of the error
};

class LocalizationRefuses : public ::testing::TestWithParam<BadFolder> {};

TEST_P(LocalizationRefuses, NamingFileAndPath) {
    LocaleFolder folder;
    Localization l;
    // This good load has to come first: it gives the refused one something to keep.
    ASSERT_EQ(l.Load(folder.dir.Path()).Message(), "");
    Write(folder.dir.Path() / GetParam().file, GetParam().contents);
    const platform::Status s = l.Load(folder.dir.Path());
    EXPECT_FALSE(s);
    EXPECT_NE(s.Message().find(GetParam().expected), std::string::npos) << s.Message();
    // A refused load keeps what was loaded before.
    EXPECT_EQ(l.Get("hud", "Level"), "Level {0}");
}

// Paths in the errors read /table/key. English is listed first, so a key that French lacks is
// missing and one that only French has is unknown. A code also names its table file, so "../en"
// would lead out of the folder and is refused, and "it" fails because there is no it.json.
INSTANTIATE_TEST_SUITE_P(
    Cases, LocalizationRefuses,
    ::testing::Values(
        BadFolder{"missing_translation", "fr.json", R"({"hud": {"Gold": "Or"}})",
                  "fr.json: /hud/Level: missing"},
        BadFolder{"key_the_first_lacks", "fr.json",
                  R"({"hud": {"Gold": "Or", "Level": "Niveau", "Extra": "x"}})",
                  "fr.json: /hud/Extra: unknown key"},
        BadFolder{"table_the_first_lacks", "fr.json",
                  R"({"hud": {"Gold": "Or", "Level": "Niveau"}, "menu": {"Play": "Jouer"}})",
                  "fr.json: /menu/Play: unknown key"},
        BadFolder{"duplicate_key", "fr.json",
                  R"({"hud": {"Gold": "Or", "Gold": "Or", "Level": "Niveau"}})", "fr.json"},
        BadFolder{"empty_text", "en.json", R"({"hud": {"Gold": "", "Level": "L"}})",
                  "en.json: /hud/Gold: expected a non-empty string"},
        BadFolder{"text_not_a_string", "en.json", R"({"hud": {"Gold": 3, "Level": "L"}})",
                  "en.json: /hud/Gold"},
        BadFolder{"code_reaching_outside", "locales.json",
                  R"({"locales": [{"code": "../en", "name": "x"}]})", "/locales/0/code"},
        BadFolder{"locale_listed_twice", "locales.json",
                  R"({"locales": [{"code": "en", "name": "a"}, {"code": "en", "name": "b"}]})",
                  "listed twice"},
        BadFolder{"no_locales", "locales.json", R"({"locales": []})", "locales.json: /locales"},
        BadFolder{"locale_without_file", "locales.json",
                  R"({"locales": [{"code": "en", "name": "a"}, {"code": "it", "name": "b"}]})",
                  "it.json"}),
    vyr_test::CaseName<BadFolder>);

struct FormatCase {
    std::string name;
    std::string pattern;
    std::vector<std::string> arguments;
    std::string expected;
};

class LocalizationFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(LocalizationFormat, FillsPlaceholders) {
    EXPECT_EQ(platform::Format(GetParam().pattern, GetParam().arguments), GetParam().expected);
}

// Doubled braces stand for single ones and their result is not filled again: "{{0}} {0}" with x
// gives "{0} x". A placeholder without an argument, without a number or without its closing brace
// stays as written.
INSTANTIATE_TEST_SUITE_P(
    Cases, LocalizationFormat,
    ::testing::Values(FormatCase{"one", "Level {0}", {"7"}, "Level 7"},
                      FormatCase{"reordered", "{1} / {0}", {"a", "b"}, "b / a"},
                      FormatCase{"missing_argument_stays", "{0} and {1}", {"x"}, "x and {1}"},
                      FormatCase{"literal_braces", "{{0}} {0}", {"x"}, "{0} x"},
                      FormatCase{"not_a_number", "{a} {0", {"x"}, "{a} {0"},
                      FormatCase{"repeated", "{0}{0}", {"ab"}, "abab"}),
    vyr_test::CaseName<FormatCase>);

TEST(LocalizedText, RendersAgainWhenTheLocaleChanges) {
    LocaleFolder folder;
    platform::World world;
    Localization& l = world.AddService<Localization>();
    ASSERT_EQ(l.Load(folder.dir.Path()).Message(), "");
    auto& label = world.CreateObject("Label").AddComponent<platform::ui::LocalizedText>();
    label.SetEntry("hud", "Level");
    label.SetArguments({"3"});
    // The test adds no Text itself; it comes with the LocalizedText, on the same object.
    const auto* text = label.GetComponent<platform::ui::Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetText(), "Level 3");
    // The world is not stepped between this and the check, so the label is rewritten within the
    // call.
    ASSERT_TRUE(l.SelectLocale(1));
    EXPECT_EQ(text->GetText(), "Niveau 3");
    // A disabled label is not rewritten, and catches up when shown again.
    label.SetEnabled(false);
    ASSERT_TRUE(l.SelectLocale(0));
    EXPECT_EQ(text->GetText(), "Niveau 3");
    // Enabling renders the label with the locale selected by now, also without a step.
    label.SetEnabled(true);
    EXPECT_EQ(text->GetText(), "Level 3");
}

}  // namespace
