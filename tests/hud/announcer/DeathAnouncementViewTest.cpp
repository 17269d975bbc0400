// The death title: which key each death shows from the local player's side, first blood, the
// portraits, the 5-second banner and the locale switch.
#include <gtest/gtest.h>

#include "hud/announcer/AnnouncerTestScene.h"
#include "platform/ui/rect_transform.h"
#include "support/case_names.h"

namespace vyr_test {
namespace {

using Kind = VYR_ETargetDescription;

// Raises deaths on the channel and reads back the title key, the rendered text, the portraits and
// whether the banner is visible. The fixture supplies an ally and two enemies beside the local
// hero, who is on HEAVEN's side, and builds the announcer before any of them exists. First blood
// is state that lasts for the whole test, so a test of the ordinary hero titles has to use it up
// beforehand. The parameterized suites cover hero kills, executions by other units, and the deaths
// of towers and monsters.
class DeathAnouncementViewTest : public AnnouncerTest {
  protected:
    void SetUp() override {
        AnnouncerTest::SetUp();
        Build();
        ally = &Hero("Ally", ::Team::HEAVEN, "icons/heroes/jelina");
        enemy = &Hero("Enemy", ::Team::HELL, "icons/heroes/jelina");
        otherEnemy = &Hero("OtherEnemy", ::Team::HELL, "icons/heroes/adae");
        enemyTower = &Unit("EnemyTower", Kind::Tower, ::Team::HELL, "icons/towers/tower");
    }

    /// A first hero-on-hero kill nobody here looks at, so the next one shows its own title.
    void SpendFirstBlood() {
        auto& bystander = Hero("Bystander", ::Team::HELL, "icons/heroes/adae");
        // Killer and victim are both heroes, which is what it takes to use up first blood.
        HitBy(bystander, *ally);
        Die(bystander);
        ASSERT_EQ(TitleKey(), "Firstblood");
    }

    VYR_Hero_Actor* ally = nullptr;
    VYR_Hero_Actor* enemy = nullptr;
    VYR_Hero_Actor* otherEnemy = nullptr;
    TestFighter* enemyTower = nullptr;
};

TEST_F(DeathAnouncementViewTest, FirstHeroKillIsFirstBloodWhoeverDiedThenTheNormalTitle) {
    HitBy(*local, *enemy);
    // Without the first blood rule this death would read LocalHeroDeath. The second kill shows
    // that the rule applies just once.
    Die(*local);
    EXPECT_EQ(TitleKey(), "Firstblood");
    EXPECT_EQ(TitleText(), "First Blood!");
    EXPECT_TRUE(TitleShown());

    HitBy(*enemy, *local);
    Die(*enemy);
    EXPECT_EQ(TitleKey(), "EnemyKilled");
    EXPECT_EQ(TitleText(), "You have slain an enemy");
}

/// Where a portrait's frame sits from the title's centre.
float FrameX(const platform::ui::Image& portrait) {
    // The offset from the centre belongs to the frame around the picture, so the parent's rect is
    // read. Negative is left, positive is right.
    return portrait.gameObject()
        .transform()
        .Parent()
        ->gameObject()
        .GetComponent<platform::ui::RectTransform>()
        ->AnchoredPosition()
        .x;
}

TEST_F(DeathAnouncementViewTest, KillerPortraitLeftDeadUnitPortraitRight) {
    // The two heroes have different icons, so swapped portraits would fail.
    HitBy(*local, *enemy);
    Die(*local);
    EXPECT_EQ(KillerPortrait(), "icons/heroes/jelina");
    EXPECT_EQ(DeadPortrait(), "icons/heroes/adae");
    EXPECT_LT(FrameX(*announcer.deathTitle->_killerUnitThumbnail), 0.0f);
    EXPECT_GT(FrameX(*announcer.deathTitle->_deadUnitThumbnail), 0.0f);
}

struct KillCase {
    const char* name;
    const char* dead;    ///< "local", "ally", "enemy"
    const char* killer;  ///< the same roles
    const char* key;
};
using vyr_test::PrintTo;

class HeroKillTitle : public DeathAnouncementViewTest,
                      public ::testing::WithParamInterface<KillCase> {
  protected:
    // Any name but the first three gives the second enemy, which is how "other" in the table
    // works. string_view makes the comparison go by characters, not by pointer.
    VYR_Hero_Actor& Role(std::string_view role) {
        if (role == "local") return *local;
        if (role == "ally") return *ally;
        if (role == "enemy") return *enemy;
        return *otherEnemy;
    }
};

TEST_P(HeroKillTitle, AfterFirstBloodTheTitleSaysWhoDiedForTheLocalSide) {
    // Without this the kill below would be the first of the match and every case would read
    // Firstblood.
    SpendFirstBlood();
    VYR_Hero_Actor& dead = Role(GetParam().dead);
    VYR_Hero_Actor& killer = Role(GetParam().killer);
    HitBy(dead, killer);
    Die(dead);
    EXPECT_EQ(TitleKey(), GetParam().key);
    EXPECT_EQ(KillerPortrait(), killer.Icon());
}

// The table pairs the victim's side with the killer. Only the local hero's own kill gets
// EnemyKilled; an enemy slain by an ally, or by its own side, reads EnemyDeath.
INSTANTIATE_TEST_SUITE_P(
    Announcer, HeroKillTitle,
    ::testing::Values(KillCase{"LocalHeroSlain", "local", "enemy", "LocalHeroDeath"},
                      KillCase{"AllySlain", "ally", "enemy", "AllyDeath"},
                      KillCase{"EnemySlainByLocalHero", "enemy", "local", "EnemyKilled"},
                      KillCase{"EnemySlainByAlly", "enemy", "ally", "EnemyDeath"},
                      KillCase{"EnemySlainByItsOwnSide", "enemy", "other", "EnemyDeath"}),
    CaseName<KillCase>);

struct ExecutionCase {
    const char* name;
    const char* dead;
    Kind executioner;
    const char* key;
};

class ExecutionTitle : public DeathAnouncementViewTest,
                       public ::testing::WithParamInterface<ExecutionCase> {};

TEST_P(ExecutionTitle, ANonHeroLastOnTheListExecutesAndLeavesFirstBloodForLater) {
    // Wrapped in string_view because comparing plain character pointers would compare addresses.
    VYR_Hero_Actor& dead = std::string_view(GetParam().dead) == "local"  ? *local
                           : std::string_view(GetParam().dead) == "ally" ? *ally
                                                                         : *enemy;
    // The executioner always stands against the victim: HELL for the local hero and the ally,
    // HEAVEN for the enemy.
    const ::Team otherSide = dead.Team() == ::Team::HEAVEN ? ::Team::HELL : ::Team::HEAVEN;
    TestFighter& executioner =
        Unit("Executioner", GetParam().executioner, otherSide, "icons/towers/tower");
    // A hero hit it earlier; the non-hero hit last.
    HitBy(dead, *otherEnemy);
    // The order of the two hits decides the case. With the hero's hit last, this would be a hero
    // kill and would take first blood.
    HitBy(dead, executioner);
    Die(dead);
    EXPECT_EQ(TitleKey(), GetParam().key);
    EXPECT_EQ(KillerPortrait(), "icons/towers/tower");
    EXPECT_FALSE(announcer.deathTitle->IsFirstBloodCompleted());

    // A real hero kill afterwards proves that the execution left first blood open.
    HitBy(*otherEnemy, *local);
    Die(*otherEnemy);
    EXPECT_EQ(TitleKey(), "Firstblood");
}

INSTANTIATE_TEST_SUITE_P(
    Announcer, ExecutionTitle,
    ::testing::Values(ExecutionCase{"LocalHeroByTower", "local", Kind::Tower, "LocalHeroExecuted"},
                      ExecutionCase{"AllyByMinion", "ally", Kind::Minion, "AllyExecuted"},
                      ExecutionCase{"EnemyByTower", "enemy", Kind::Tower, "EnemyExecuted"},
                      ExecutionCase{"EnemyByMonster", "enemy", Kind::Monster, "EnemyExecuted"}),
    CaseName<ExecutionCase>);

// With no attacker there is no new title to choose, so the key from the first kill stays. The rest
// still happens: the dead unit's portrait changes from the local hero's to the ally's, and the
// banner comes up again.
TEST_F(DeathAnouncementViewTest, AHeroWithNoRecentAttackerKeepsTheOldTitleButShowsTheBanner) {
    HitBy(*local, *enemy);
    Die(*local);
    // Past the banner's 5 seconds, so its later return can only come from the second death.
    Run(6.0f);
    ASSERT_FALSE(TitleShown());

    Die(*ally);  // nobody on its list
    EXPECT_EQ(TitleKey(), "Firstblood");
    EXPECT_EQ(DeadPortrait(), "icons/heroes/jelina");
    EXPECT_TRUE(TitleShown());
}

struct UnitCase {
    const char* name;
    Kind kind;
    ::Team deadTeam;
    ::Team killerTeam;
    const char* key;
};

class UnitDeathTitle : public DeathAnouncementViewTest,
                       public ::testing::WithParamInterface<UnitCase> {};

TEST_P(UnitDeathTitle, TowersByTheirSideMonsterByTheKillersSide) {
    TestFighter& dead = Unit("Dead", GetParam().kind, GetParam().deadTeam, "dead_icon");
    VYR_Hero_Actor& killer = GetParam().killerTeam == ::Team::HEAVEN ? *ally : *enemy;
    // These units aren't heroes and have no list to fill through HitBy; the last attacker alone
    // names the killer.
    dead.SetLastAttacker(&killer);
    Die(dead);
    EXPECT_EQ(TitleKey(), GetParam().key);
    EXPECT_EQ(KillerPortrait(), killer.Icon());
    EXPECT_EQ(DeadPortrait(), "dead_icon");
    // The killer is a hero but the victim isn't, so first blood remains open.
    EXPECT_FALSE(announcer.deathTitle->IsFirstBloodCompleted());
}

// A tower's title follows the side that lost it. The monster is NEUTRAL in both rows, so only the
// killer's team can tell them apart.
INSTANTIATE_TEST_SUITE_P(Announcer, UnitDeathTitle,
                         ::testing::Values(UnitCase{"AllyTower", Kind::Tower, ::Team::HEAVEN,
                                                    ::Team::HELL, "AllyTowerDeath"},
                                           UnitCase{"EnemyTower", Kind::Tower, ::Team::HELL,
                                                    ::Team::HEAVEN, "EnemyTowerDeath"},
                                           UnitCase{"MonsterByAlly", Kind::Monster, ::Team::NEUTRAL,
                                                    ::Team::HEAVEN, "AllyKilledMonster"},
                                           UnitCase{"MonsterByEnemy", Kind::Monster,
                                                    ::Team::NEUTRAL, ::Team::HELL,
                                                    "EnemyKilledMonster"}),
                         CaseName<UnitCase>);

// The tower's own side is enough to choose the title, so the missing killer costs only the
// portrait.
TEST_F(DeathAnouncementViewTest, ATowerFallingToNoOneShowsNoKillerPortrait) {
    Die(*enemyTower);
    EXPECT_EQ(TitleKey(), "EnemyTowerDeath");
    EXPECT_FALSE(KillerPortraitShown());
}

TEST_F(DeathAnouncementViewTest, TheBannerStaysFiveSecondsAndTheEarlierRoutineHidesANewerOne) {
    Die(*enemyTower);
    Run(4.9f);
    EXPECT_TRUE(TitleShown());
    Run(0.2f);
    EXPECT_FALSE(TitleShown());

    // Deaths at 0 and 3 s, check at 5.1 s: the second banner has had only 2.1 s, yet it goes,
    // because the routine of the first death hides the container they share.
    Die(*enemyTower);
    Run(3.0f);
    Die(*enemyTower);
    EXPECT_TRUE(TitleShown());
    Run(2.1f);  // the first routine's 5 seconds end
    EXPECT_FALSE(TitleShown());
}

TEST_F(DeathAnouncementViewTest, ALocaleSwitchRendersTheVisibleTitleAgain) {
    Die(*enemyTower);
    ASSERT_EQ(TitleText(), "Enemy tower destroyed");
    auto& texts = *platform::Localization::Of(world);
    texts.SelectLocale(texts.IndexOf("fr"));
    // No frame runs after the switch, so the visible text must change within the call itself.
    EXPECT_EQ(TitleText(), "Tour ennemie détruite");
    texts.SelectLocale(texts.IndexOf("de"));
    EXPECT_EQ(TitleText(), "Gegnerischer Turm zerstört");
}

TEST_F(DeathAnouncementViewTest, AMinionOrNoUnitOnTheChannelKeepsTheTitle) {
    Die(*enemyTower);
    TestFighter& minion = Unit("Minion", Kind::Minion, ::Team::HELL, "icons/minions/melee");
    Die(minion);
    EXPECT_EQ(TitleKey(), "EnemyTowerDeath");
    // Die takes a reference, so the empty event is raised directly on the channel.
    deathEvent->Raise(nullptr);
    EXPECT_EQ(TitleKey(), "EnemyTowerDeath");
}

}  // namespace
}  // namespace vyr_test
