// The text announcer: the opening's two banners on their schedule with the match's wave timing,
// and the river-monster banners queued one after another.
#include <gtest/gtest.h>

#include "hud/announcer/AnnouncerTestScene.h"
#include "platform/log/log.h"
#include "platform/ui/localized_text.h"
#include "support/case_names.h"

namespace vyr_test {
namespace {

using Kind = VYR_ETargetDescription;
using VYR::Hud::kBannerSeconds;

// Follows the text announcer through time, reading the banner on screen as the first child of its
// object. SetUp only fills in the wave timing, and each test calls Build itself. River-monster
// kills aren't announced over the death channel: a test writes them into the shared record, and
// the announcer picks them up while frames run. A kill written before the last one was picked up
// would overwrite it, so a few frames must pass in between.
class TextAnnouncerViewTest : public AnnouncerTest {
  protected:
    void SetUp() override {
        AnnouncerTest::SetUp();
        inputs.delayBeforeFirstWave = 5.0f;
        inputs.delayBetweenWaves = 30.0f;
    }

    /// The banner on screen: its object's name, or "" with none.
    std::string Showing() const {
        const auto& children = announcer.textAnnouncer->transform().Children();
        // An empty name stands for no banner, which works because a finished banner removes its
        // object.
        return children.empty() ? std::string() : children.front()->gameObject().Name();
    }
    std::string ShowingText() const {
        const auto& children = announcer.textAnnouncer->transform().Children();
        if (children.empty()) return {};
        return children.front()
            ->gameObject()
            .GetComponentInChildren<platform::ui::Text>()
            ->GetText();
    }
    void MonsterKilled(const std::string& lastEnemyHit) {
        announcerData->riverMonsterIsKilled = true;
        // The name of the last hitter decides the wording: one of the team's heroes, one of the
        // enemy's, or nobody known.
        announcerData->lastEnemyHitNameForRiverMonster = lastEnemyHit;
    }
    /// Runs past the opening banners.
    void SkipOpening() { Run(7.0f + kBannerSeconds + 0.2f); }
};

// The checks fall at 1.9, 2.1, 6.1 and 7.1 s, around the banners' starts at 2 s and at 2 + 5 = 7
// s. The log line must appear together with the second banner and not earlier.
TEST_F(TextAnnouncerViewTest, OpeningWelcomesAtTwoSecondsThenTellsTheWavesFiveSecondsLater) {
    Build();
    platform::LogCapture log;
    Run(1.9f);
    EXPECT_EQ(Showing(), "");
    Run(0.2f);
    EXPECT_EQ(Showing(), "WelcomeBanner");
    EXPECT_EQ(ShowingText(), "Welcome to the jungle!");
    Run(4.0f);  // 6.1 s: the welcome has removed itself
    EXPECT_EQ(Showing(), "");
    EXPECT_EQ(log.Count("Check Timer"), 0);
    Run(1.0f);
    EXPECT_EQ(Showing(), "WavesBanner");
    EXPECT_EQ(ShowingText(), "The minions march: a new wave every 30 seconds");
    EXPECT_EQ(log.Count("Check Timer"), 1);
}

struct OpeningCase {
    const char* name;
    float firstWave;
    float betweenWaves;
    const char* key;
    const char* argument;
};
using vyr_test::PrintTo;

class SecondOpeningText : public ::testing::TestWithParam<OpeningCase> {};

TEST_P(SecondOpeningText, NamesTheWaitForTheFirstWaveOrTheWaveInterval) {
    // Called directly, with no world or announcer, as the result depends on the two times alone.
    const VYR::Hud::BannerText text =
        VYR::Hud::SecondOpeningText(GetParam().firstWave, GetParam().betweenWaves);
    EXPECT_EQ(text.key, GetParam().key);
    ASSERT_EQ(text.arguments.size(), 1u);
    EXPECT_EQ(text.arguments[0], GetParam().argument);
}

// The banner shows at 7 s. A first wave due by then, 7 included, gives the interval between waves;
// a later one gives the wait that is left: 30 - 7 = 23, and 37.5 - 7 = 30.5, told as 31.
INSTANTIATE_TEST_SUITE_P(
    Announcer, SecondOpeningText,
    ::testing::Values(OpeningCase{"WavesAlreadyMarching", 5.0f, 30.0f, "MinionWaves", "30"},
                      OpeningCase{"FirstWaveAsTheBannerShows", 7.0f, 25.0f, "MinionWaves", "25"},
                      OpeningCase{"FirstWaveLater", 30.0f, 30.0f, "MinionsSpawnIn", "23"},
                      OpeningCase{"RoundedUp", 37.5f, 30.0f, "MinionsSpawnIn", "31"}),
    CaseName<OpeningCase>);

TEST_F(TextAnnouncerViewTest, TwoMonsterKillsShowTwoBannersOneAfterTheOther) {
    Build();
    SkipOpening();
    ASSERT_EQ(Showing(), "");
    // The heroes carry the names that are written into the record below, from which the announcer
    // finds the killer's team.
    Hero("Ally", ::Team::HEAVEN, "icons/heroes/jelina");
    Hero("Foe", ::Team::HELL, "icons/heroes/jelina");

    MonsterKilled("Ally");
    Run(0.1f);
    MonsterKilled("Foe");
    Run(0.1f);
    // The announcer empties the record once it has read a kill, leaving it ready for the next.
    EXPECT_FALSE(announcerData->riverMonsterIsKilled);
    EXPECT_EQ(announcerData->lastEnemyHitNameForRiverMonster, "");
    EXPECT_EQ(Showing(), "RiverMonsterBanner");
    EXPECT_EQ(ShowingText(), "The river monster has been slain by your team");
    // One entry, not two: the banner on screen has already left the queue.
    EXPECT_EQ(announcer.textAnnouncer->annoucementsList.size(), 1u);

    // About 0.2 s before the first banner's end; the next step goes about 0.2 s beyond it, when
    // the second must have followed.
    Run(kBannerSeconds - 0.4f);
    EXPECT_EQ(ShowingText(), "The river monster has been slain by your team");
    Run(0.4f);
    EXPECT_EQ(ShowingText(), "The river monster has been slain by the enemy");
    EXPECT_TRUE(announcer.textAnnouncer->annoucementsList.empty());
    Run(kBannerSeconds + 0.1f);
    EXPECT_EQ(Showing(), "");
}

TEST_F(TextAnnouncerViewTest, AMonsterKillDuringTheOpeningWaitsForTheOpeningBanner) {
    Build();
    Run(2.5f);
    ASSERT_EQ(Showing(), "WelcomeBanner");
    MonsterKilled("");
    Run(0.1f);
    EXPECT_EQ(Showing(), "WelcomeBanner");
    // The welcome began at 2 s and has ended by now, so the waiting kill gets its turn. With an
    // empty name the text mentions no side.
    Run(kBannerSeconds);
    EXPECT_EQ(ShowingText(), "The river monster has been slain");
}

TEST_F(TextAnnouncerViewTest, TheMonstersBannerFollowsTheLocaleLikeEveryText) {
    Build();
    SkipOpening();
    auto& texts = *platform::Localization::Of(world);
    texts.SelectLocale(texts.IndexOf("es"));
    // A name that fits no hero also leads to the text without a side, here read in Spanish.
    MonsterKilled("Nobody known");
    Run(0.1f);
    EXPECT_EQ(ShowingText(), "El monstruo del río ha sido derrotado");
}

}  // namespace
}  // namespace vyr_test
