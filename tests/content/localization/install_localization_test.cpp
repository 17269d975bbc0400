/*
 * Checks which language a world starts with and how a choice is kept. Installing localization
 * reads the stored preference, and choosing a language writes it, so the preferences service has
 * to be in the world before the install. Each test uses a preferences file in its own temporary
 * directory.
 */
#include "content/localization/install_localization.h"

#include <gtest/gtest.h>

#include "../../support/temp_dir.h"
#include "core/settings/PlayerPreferences.h"
#include "platform/localization/localization.h"
#include "platform/log/log.h"

namespace {

using platform::Localization;
using VYR::PlayerPreferences;
namespace Keys = VYR::PreferenceKeys;

// The order of the members matters: the preferences take their path from dir and live in world, so
// both must be constructed first.
struct Fixture {
    TempDir dir;
    platform::World world;
    PlayerPreferences& prefs =
        world.AddService<PlayerPreferences>(dir.Path() / "vyr" / "preferences.json");
};

TEST(InstallLocalization, FirstStartShowsEnglish) {
    Fixture f;
    ASSERT_EQ(VYR::Content::InstallLocalization(f.world, VYR_DATA_DIR).Message(), "");
    const Localization* l = Localization::Of(f.world);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->SelectedLocale()->code, "en");
}

TEST(InstallLocalization, ChosenLanguageIsStoredAndSurvivesARestart) {
    Fixture f;
    ASSERT_EQ(VYR::Content::InstallLocalization(f.world, VYR_DATA_DIR).Message(), "");
    ASSERT_EQ(VYR::Content::ChooseLanguage(f.world, "de").Message(), "");
    EXPECT_EQ(Localization::Of(f.world)->SelectedLocale()->code, "de");

    // A second world opened on the same preferences file plays the part of the restarted program;
    // only the file carries the choice over.
    platform::World next;
    next.AddService<PlayerPreferences>(f.prefs.File());
    ASSERT_EQ(VYR::Content::InstallLocalization(next, VYR_DATA_DIR).Message(), "");
    EXPECT_EQ(Localization::Of(next)->SelectedLocale()->code, "de");
    // The preference holds the position of the language in the locale list, not its code.
    EXPECT_EQ(PlayerPreferences::Read(next, Keys::LanguagePreference),
              Localization::Of(next)->IndexOf("de"));
}

TEST(InstallLocalization, UnknownLanguageIsRefusedNamingTheChoices) {
    Fixture f;
    ASSERT_EQ(VYR::Content::InstallLocalization(f.world, VYR_DATA_DIR).Message(), "");
    const platform::Status s = VYR::Content::ChooseLanguage(f.world, "xx");
    EXPECT_FALSE(s);
    EXPECT_NE(s.Message().find("\"xx\""), std::string::npos) << s.Message();
    EXPECT_NE(s.Message().find("en"), std::string::npos) << s.Message();
    // A refused choice must leave no stored value behind.
    EXPECT_FALSE(f.prefs.HasKey(Keys::LanguagePreference));
}

TEST(InstallLocalization, StoredIndexPastTheListFallsBackToEnglishWithAWarning) {
    Fixture f;
    ASSERT_TRUE(f.prefs.SetLanguagePreference(40));
    // Capturing starts before the install, because that is when the stored index is checked and
    // the warning is logged.
    platform::LogCapture log;
    ASSERT_EQ(VYR::Content::InstallLocalization(f.world, VYR_DATA_DIR).Message(), "");
    EXPECT_EQ(Localization::Of(f.world)->SelectedLocale()->code, "en");
    EXPECT_TRUE(log.Contains("LanguagePreference 40"));
}

}  // namespace
