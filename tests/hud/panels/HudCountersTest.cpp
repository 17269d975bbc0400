// The counters of the HUD: K/D/A and minion kills keep their authored text until the first KDA
// change, then show all four; gold follows every update; the own hero panel shows health and
// mana as "540 / 620" and the level; the allies' thumbnails fill with their health through the
// team-member data; the statistics are written when the panel opens; the clock reads m:ss.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "PanelTestHeroes.h"
#include "actors/hero/VYR_Hero_Actor.h"
#include "hud/panels/HudPanelsLayout.h"
#include "hud/panels/team/VYR_Hero_HealthThumbnail_View.h"
#include "hud/panels/team/VYR_Team_Member_Health_View.h"
#include "platform/scene/world.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/case_names.h"

namespace {

using VYR::Actor::Hero::VYR_Hero_Actor;
namespace ui = platform::ui;
using vyr_test::PrintTo;

constexpr float kFrame = 1.0f / 60.0f;

VYR_Hero_Actor& MakeHero(platform::World& world, const std::string& name, ::Team team) {
    // 620 is the maximum the health texts and fills below are measured against.
    return vyr_test::MakeHero(world, name, team, 620);
}

// The player and one ally are on HELL and one enemy is on HEAVEN, with the real panels built over
// them. The world is declared first because the heroes are made in it while the members are
// initialised.
struct CounterScene {
    platform::World world;
    std::shared_ptr<VYR::SO_LoadingData> loading = std::make_shared<VYR::SO_LoadingData>();
    VYR_Hero_Actor& hero = MakeHero(world, "Adae", ::Team::HELL);
    VYR_Hero_Actor& ally = MakeHero(world, "AI_Jelina_Ally", ::Team::HELL);
    VYR_Hero_Actor& enemy = MakeHero(world, "AI_Jelina_Enemy", ::Team::HEAVEN);
    VYR::Hud::HudPanelsObjects panels;

    CounterScene() {
        loading->SelectedTeam = ::Team::HELL;
        // As in a match: the heroes are placed, then the HUD is built.
        loading->SaveLocalPlayer(hero.gameObject());
        // The death event is made on the spot and not kept, since no test here raises a death.
        panels = VYR::Hud::BuildHudPanels(world, loading, std::make_shared<VYR_DeathEvent>());
        world.Step(kFrame);
    }
    // The order is kills, deaths, assists, minion kills, so "2/1/4/3" means 2 kills, 1 death, 4
    // assists and 3 minions.
    std::string Kda() const {
        const auto& kda = *panels.kda;
        return kda._kills->GetText() + "/" + kda._deaths->GetText() + "/" +
               kda._assists->GetText() + "/" + kda._minionKills->GetText();
    }
};

TEST(KdaCounters, StayAuthoredUntilTheFirstChangeThenShowAllFour) {
    CounterScene s;
    auto& kda = *s.panels.kda;
    // The counters are set to a dash because they would otherwise read "0", and a zero written too
    // early could not be told from the untouched text.
    for (auto* t :
         {kda._kills.Get(), kda._deaths.Get(), kda._assists.Get(), kda._minionKills.Get()})
        t->SetText("-");
    // Gold, health and level move; the counters do not.
    s.hero.SetCurrentGold(300);
    s.hero.SetHitPoint(400);
    s.hero.SetCurrentLevel(2);
    s.world.Step(kFrame);
    EXPECT_EQ(s.Kda(), "-/-/-/-");
    s.hero.SetMinionKills(3);
    // There is no step between the setter and the check, so the text must change within the call
    // itself. The three dashes turning to 0 show that one change rewrites all four counters.
    EXPECT_EQ(s.Kda(), "0/0/0/3");
    s.hero.SetHeroKills(2);
    s.hero.SetDeaths(1);
    s.hero.SetHeroAssists(4);
    EXPECT_EQ(s.Kda(), "2/1/4/3");
}

TEST(KdaCounters, ADisabledViewWritesNothing) {
    CounterScene s;
    s.panels.kda->SetEnabled(false);
    s.hero.SetHeroKills(5);
    EXPECT_EQ(s.Kda(), "0/0/0/0");
    s.panels.kda->SetEnabled(true);
    // The five kills were set while the view was disabled and left no trace. This next change
    // makes the view read all four values afresh, so the missed kills appear together with the new
    // death.
    s.hero.SetDeaths(1);
    EXPECT_EQ(s.Kda(), "5/1/0/0");
}

TEST(GoldCounter, ShowsTheGoldHeldWhenItBindsThenEveryUpdate) {
    CounterScene s;
    EXPECT_EQ(s.panels.gold->goldValueDisplay->GetText(), "0");
    s.hero.SetCurrentGold(300);
    EXPECT_EQ(s.panels.gold->goldValueDisplay->GetText(), "300");
    // While the view is off the text must stay at 300. Turning it back on shows 450 without
    // another gold change, so enabling reads the current gold and does not wait for an update.
    s.panels.gold->SetEnabled(false);
    s.hero.SetCurrentGold(450);
    EXPECT_EQ(s.panels.gold->goldValueDisplay->GetText(), "300") << "disabled: not followed";
    s.panels.gold->SetEnabled(true);
    EXPECT_EQ(s.panels.gold->goldValueDisplay->GetText(), "450") << "the starting gold of a bind";
    // A hero announced again (a respawned object) is followed from then on.
    s.loading->SaveLocalPlayer(s.hero.gameObject());
    ASSERT_TRUE(s.panels.gold->goldValueDisplay);
    // Changing the gold after the second announcement shows that the view still follows the hero.
    // The ally's gold is then changed to show that it follows nobody else.
    s.hero.SetCurrentGold(1250);
    EXPECT_EQ(s.panels.gold->goldValueDisplay->GetText(), "1250");
    s.ally.SetCurrentGold(9999);
    EXPECT_EQ(s.panels.gold->goldValueDisplay->GetText(), "1250") << "only the player's gold";
}

TEST(OwnHeroPanel, ShowsHealthManaAndLevelWithTheirNumbers) {
    CounterScene s;
    s.hero.SetHitPoint(540);
    s.hero.SetMaxResource(300);
    s.hero.SetResource(120);
    s.hero.SetCurrentLevel(4);
    const auto& view = *s.panels.ownHero;
    EXPECT_EQ(view.healthText->GetText(), "540 / 620");
    EXPECT_FLOAT_EQ(view.healthFill->FillAmount(), 540.0f / 620.0f);
    EXPECT_EQ(view.manaText->GetText(), "120 / 300");
    // 120 of 300 mana is a fill of 0.4.
    EXPECT_FLOAT_EQ(view.manaFill->FillAmount(), 0.4f);
    EXPECT_EQ(view.name->GetText(), "Adae");
    // The level is passed as an argument to the localized text. This world has no texts service,
    // so the number is checked on the argument and the visible text is checked separately.
    EXPECT_EQ(view.level->Arguments(), (std::vector<std::string>{"4"}));
    EXPECT_EQ(view.level->gameObject().GetComponent<ui::Text>()->GetText(), "LevelNumber")
        << "without the texts service the key shows";
}

TEST(AllyThumbnails, FillWithTheAlliesHealthThroughTheTeamMemberData) {
    CounterScene s;
    ASSERT_EQ(s.panels.teamMembers->_heroCurrentHealth.size(), 1u) << "one ally, no enemy";
    EXPECT_TRUE(s.ally.GetComponent<VYR::Hud::VYR_Hero_HealthThumbnail_View>());
    EXPECT_FALSE(s.enemy.GetComponent<VYR::Hud::VYR_Hero_HealthThumbnail_View>());
    // Slot 0 belongs to the only ally. The stored maximum is what the thumbnail's fill is later
    // divided by.
    EXPECT_EQ(s.panels.teamMembers->_heroMaxHealth[0], 620) << "stored before its first frame";
    // 155 of 620 is a quarter, the 0.25 expected of the bar below.
    s.ally.SetHitPoint(155);
    s.world.Step(kFrame);
    EXPECT_EQ(s.panels.teamMembers->_heroCurrentHealth[0], 155);
    const auto* thumbnail = s.world.Find("AllyThumbnail_0");
    ASSERT_TRUE(thumbnail);
    const auto* bar = thumbnail->GetComponent<VYR::Hud::VYR_Team_Member_Health_View>();
    EXPECT_FLOAT_EQ(bar->_teamMemberHealh->FillAmount(), 0.25f);
    const auto* name = thumbnail->transform().Find("Name");
    ASSERT_TRUE(name);
    EXPECT_EQ(name->gameObject().GetComponent<ui::Text>()->GetText(), "AI_Jelina_Ally");
}

TEST(AllyThumbnails, AHeroNoLongerOnThePlayersSideLeavesItsSlot) {
    CounterScene s;
    // The ally changes sides before its health does, so the 10 must not reach the slot, which
    // keeps the last value stored while it was on the team.
    s.ally.SetTeam(::Team::HEAVEN);
    s.ally.SetHitPoint(10);
    s.world.Step(kFrame);
    EXPECT_EQ(s.panels.teamMembers->_heroCurrentHealth[0], 620);
}

TEST(HeroStatistics, AreWrittenWhenThePanelOpens) {
    CounterScene s;
    s.hero.SetPhysicalDamage(64);
    s.hero.SetMagicalDefense(12.5f);
    s.hero.SetSpeed(3.5f);
    const auto& stats = *s.panels.heroStats;
    EXPECT_FALSE(stats.IsContentShown());
    // The values are checked straight after the raise with no step between, so opening the panel
    // writes them at once. The fractions 12.5 and 3.5 keep their decimal and the whole 64 gets
    // none.
    s.panels.channels.heroStats->Raise();
    EXPECT_TRUE(stats.IsContentShown());
    EXPECT_EQ(stats._physicalDamageText->GetText(), "64");
    EXPECT_EQ(stats._magicalDefenseText->GetText(), "12.5");
    EXPECT_EQ(stats._movementSpeed->GetText(), "3.5");
    s.hero.SetPhysicalDamage(80);
    s.world.Step(kFrame);
    EXPECT_EQ(stats._physicalDamageText->GetText(), "64") << "not refreshed while open";
}

struct ClockCase {
    std::string name;
    std::int64_t seconds;
    std::string text;
};

class MatchClock : public ::testing::TestWithParam<ClockCase> {};

TEST_P(MatchClock, ReadsMinutesAndSeconds) {
    // The conversion is called directly, without a world or a clock object. 754 seconds are 12
    // minutes and 34 seconds; 3725 give 62:05 because minutes run on past 59 and no hours are
    // split off.
    EXPECT_EQ(VYR::Hud::MatchClockView::ClockText(GetParam().seconds), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, MatchClock,
                         ::testing::Values(ClockCase{"Start", 0, "0:00"},
                                           ClockCase{"UnderAMinute", 59, "0:59"},
                                           ClockCase{"Minutes", 754, "12:34"},
                                           ClockCase{"PastAnHour", 3725, "62:05"}),
                         vyr_test::CaseName<ClockCase>);

TEST(MatchClock, FollowsTheWorldsTimeUntilStopped) {
    CounterScene s;
    // With the step made by the fixture these are 131 frames, about 2.18 seconds. That lies well
    // between two whole seconds, so rounding of the frame time cannot tip the text.
    for (int i = 0; i < 130; ++i) s.world.Step(kFrame);
    const auto& clock = *s.panels.clocks.front();
    EXPECT_EQ(clock.text->GetText(), "0:02");
    // Stopping also sets the time shown: 75 seconds read as 1:15. The 70 frames that follow are
    // more than a second, so a clock still running would have moved on.
    s.panels.StopClocks(75.0);
    for (int i = 0; i < 70; ++i) s.world.Step(kFrame);
    EXPECT_EQ(clock.text->GetText(), "1:15");
}

}  // namespace
