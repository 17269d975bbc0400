// The death recap: only the local hero's death opens it; each enemy listed once in the order of
// its first hit; a second death lists every enemy of that death again; the damage sums by type
// with 0 for a type not taken; a revival closes and empties it. And in a real match the recap
// still sees the fight the hero's combat state empties on the same death.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PanelTestHeroes.h"
#include "actors/hero/VYR_Hero_Actor.h"
#include "content/play/play_scene.h"
#include "core/types/DamageInt.h"
#include "hud/panels/HudPanelsLayout.h"
#include "platform/scene/world.h"
#include "support/case_names.h"

namespace {

using VYR::Actor::Hero::VYR_Hero_Actor;
using vyr_test::PrintTo;

constexpr float kFrame = 1.0f / 60.0f;

VYR_Hero_Actor& MakeHero(platform::World& world, const std::string& name, ::Team team) {
    // Revive below sets the hit points to this same 600.
    return vyr_test::MakeHero(world, name, team, 600);
}

// A small world with one local hero and the real panels, where hits and deaths are fed in by hand.
// The members are initialised in the order they are declared, so the world must stay above the
// hero made in it, and the loading data and death event above the panels that are built from them.
struct RecapScene {
    platform::World world;
    std::shared_ptr<VYR::SO_LoadingData> loading = std::make_shared<VYR::SO_LoadingData>();
    std::shared_ptr<VYR_DeathEvent> deaths = std::make_shared<VYR_DeathEvent>();
    VYR_Hero_Actor& hero = MakeHero(world, "Adae", ::Team::HEAVEN);
    VYR::Hud::HudPanelsObjects panels;

    RecapScene() {
        // The hero is saved as the local player before the panels are built from the loading data.
        // The step after the build gives the new objects their first frame before a test touches
        // them.
        loading->SaveLocalPlayer(hero.gameObject());
        panels = VYR::Hud::BuildHudPanels(world, loading, deaths);
        world.Step(kFrame);
    }
    void HitBy(VYR_Hero_Actor& enemy) {
        // The hit goes straight into the hero's list, without any combat. Each call adds another
        // entry even for the same enemy, so dropping repeats is left to the recap.
        hero.EnemiesThatHitMe().push_back(std::make_shared<VYR::Actor::TimedFighter>(&enemy, 10));
    }
    void Die() {
        // The event is raised directly and the hit points are not touched, so a hero that has
        // "died" here still has its health.
        deaths->Raise(&hero);
        world.Step(kFrame);
    }
    void Revive() {
        // Die leaves the health as it was, so setting 600 alone would change nothing. Going to 0
        // first makes the second call a real return from death to life.
        hero.SetHitPoint(0);
        hero.SetHitPoint(600);
        world.Step(kFrame);
    }
    std::vector<std::string> Listed() const {
        std::vector<std::string> names;
        // The names are read from the entries' own text widgets, so the tests compare what the
        // player would read.
        for (const auto* entry : panels.recap->Entries())
            names.push_back(entry->_heroName->GetText());
        return names;
    }
    bool Open() const { return panels.recap->_deathRecapContainer->ActiveSelf(); }
};

TEST(DeathRecap, ListsAnEnemyOnceInTheOrderOfItsFirstHit) {
    RecapScene s;
    auto& jelina = MakeHero(s.world, "Jelina", ::Team::HELL);
    auto& minion = MakeHero(s.world, "Minion", ::Team::HELL);
    // A second hero object with the same name. The four hits are Jelina, Minion, the other Jelina
    // and the first Jelina again, yet two lines are expected, so entries are unique by name and
    // not by object.
    auto& sameName = MakeHero(s.world, "Jelina", ::Team::HELL);
    s.HitBy(jelina);
    s.HitBy(minion);
    s.HitBy(sameName);
    s.HitBy(jelina);
    // Collecting hits must not open the recap; the death does.
    EXPECT_FALSE(s.Open());
    s.Die();
    EXPECT_TRUE(s.Open());
    EXPECT_EQ(s.Listed(), (std::vector<std::string>{"Jelina", "Minion"}));
    EXPECT_EQ(s.panels.recap->AddedActors(), (std::vector<std::string>{"Jelina", "Minion"}));
}

TEST(DeathRecap, ASecondDeathListsEveryEnemyOfThatDeathAgain) {
    RecapScene s;
    auto& jelina = MakeHero(s.world, "Jelina", ::Team::HELL);
    auto& adae = MakeHero(s.world, "Adae", ::Team::HELL);
    s.HitBy(jelina);
    s.Die();
    ASSERT_EQ(s.Listed(), (std::vector<std::string>{"Jelina"}));
    s.Revive();
    EXPECT_FALSE(s.Open()) << "the revival closes it";
    EXPECT_TRUE(s.Listed().empty());
    EXPECT_TRUE(s.panels.recap->AddedActors().empty());
    // The hit list belongs to the hero, and the test empties it by hand. With the first death's
    // Jelina still in it, she would come before Adae and the expected order below would not hold.
    s.hero.EnemiesThatHitMe().clear();
    s.HitBy(adae);
    s.HitBy(jelina);
    s.Die();
    // Jelina was already listed for the first death, so her name here shows that the record of
    // added names does not carry over from one death to the next.
    EXPECT_EQ(s.Listed(), (std::vector<std::string>{"Adae", "Jelina"}));
    // The container's children are counted as well as the entries, so objects left over from the
    // first death would show up as a third child.
    const auto* killers = s.panels.recap->_killersContainer.Get();
    EXPECT_EQ(killers->transform().Children().size(), 2u) << "the first death's entries are gone";
}

TEST(DeathRecap, IgnoresEveryDeathButTheLocalHeros) {
    RecapScene s;
    auto& ally = MakeHero(s.world, "Jelina", ::Team::HEAVEN);
    auto& enemy = MakeHero(s.world, "Adae", ::Team::HELL);
    s.deaths->Raise(&ally);
    s.deaths->Raise(&enemy);
    // The event can carry no actor at all, and the recap must ignore that as it ignores the other
    // heroes.
    s.deaths->Raise(nullptr);
    EXPECT_FALSE(s.Open());
    // The local hero's model, but not as a hero (the tower description its model starts with).
    s.hero.SetTargetDescription(VYR_ETargetDescription::Tower);
    // This is the same raise that opens the recap in the tests above, so the changed target
    // description alone is what keeps it shut.
    s.Die();
    EXPECT_FALSE(s.Open());
}

// One set of hits with the three texts expected for it. The texts are given in the order physical,
// magical, true, whatever the order of the hits.
struct SumsCase {
    std::string name;
    std::vector<std::pair<int, EDamageType>> hits;
    std::string physical, magical, trueDamage;
};

class DeathRecapSums : public ::testing::TestWithParam<SumsCase> {};

TEST_P(DeathRecapSums, SumsTheDamageOfEachTypeApart) {
    RecapScene s;
    // No enemy is added to the hit list, so the sums come from the damage list alone and do not
    // depend on who is named as a killer.
    for (const auto& [damage, type] : GetParam().hits)
        s.hero.DamageTakenInCombat().push_back(MakeDamageInt(damage, type));
    s.Die();
    EXPECT_EQ(s.panels.recap->_physicalDamageTMP->GetText(), GetParam().physical);
    EXPECT_EQ(s.panels.recap->_magicalDamageTMP->GetText(), GetParam().magical);
    EXPECT_EQ(s.panels.recap->_trueDamageTMP->GetText(), GetParam().trueDamage);
}

// In AllThree the two magical hits, 50 and 25, are not next to each other and must still add up to
// 75, while 70 physical and 30 true stay apart.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeathRecapSums,
    ::testing::Values(SumsCase{"NoHits", {}, "0", "0", "0"},
                      SumsCase{"OnlyPhysical",
                               {{120, EDamageType::PHYSICAL}, {80, EDamageType::PHYSICAL}},
                               "200",
                               "0",
                               "0"},
                      SumsCase{"AllThree",
                               {{50, EDamageType::MAGICAL},
                                {30, EDamageType::TRUE},
                                {70, EDamageType::PHYSICAL},
                                {25, EDamageType::MAGICAL}},
                               "70",
                               "75",
                               "30"},
                      SumsCase{"TrueAlone", {{999, EDamageType::TRUE}}, "0", "0", "999"}),
    vyr_test::CaseName<SumsCase>);

// The real hero: its combat state empties DamageTakenInCombat on the same death; the recap,
// raised from OnIsAlive(false), still sees the fight.
TEST(DeathRecap, ShowsTheFightOfARealDeathInTheMatch) {
    platform::World world{{.seed = 3}};
    VYR::Content::PlaySceneOptions o;
    o.match.dataRoot = VYR_DATA_DIR;
    VYR::Content::PlayScene scene = VYR::Content::BuildPlayScene(world, o);
    ASSERT_TRUE(scene.hero) << scene.status.Message();
    for (int i = 0; i < 30; ++i) world.Step(kFrame);
    auto* hero = scene.hero->GetComponent<VYR_Hero_Actor>();
    VYR_Hero_Actor* enemy = nullptr;
    // The loop does not stop at the first match, so the last hero found on the other team is used.
    for (auto* h : world.FindComponents<VYR_Hero_Actor>())
        if (h->Team() != hero->Team()) enemy = h;
    ASSERT_TRUE(enemy);
    // Each hit is given as its damage and then its attacker, and the pair is repeated for the
    // second hit. Both come from the same enemy, so the recap should show two sums but one name.
    hero->SetLastDamageReceived(MakeDamageInt(150, EDamageType::MAGICAL));
    hero->SetLastAttacker(enemy);
    hero->SetLastDamageReceived(MakeDamageInt(90, EDamageType::PHYSICAL));
    hero->SetLastAttacker(enemy);
    // Both hits must be on record before the death. Otherwise finding the list empty afterwards
    // would not prove that anything had cleared it.
    ASSERT_EQ(hero->DamageTakenInCombat().size(), 2u);
    // Here the death comes from the health reaching 0 and not from raising the event by hand, so
    // the match's own wiring is what opens the recap.
    hero->SetHitPoint(0);
    world.Step(kFrame);
    EXPECT_TRUE(hero->DamageTakenInCombat().empty()) << "the combat state left combat";
    const auto& recap = *scene.panels.recap;
    EXPECT_TRUE(recap._deathRecapContainer->ActiveSelf());
    EXPECT_EQ(recap._magicalDamageTMP->GetText(), "150");
    EXPECT_EQ(recap._physicalDamageTMP->GetText(), "90");
    EXPECT_EQ(recap._trueDamageTMP->GetText(), "0");
    // Two hits by one enemy give a single entry.
    ASSERT_EQ(recap.Entries().size(), 1u);
    EXPECT_EQ(recap.Entries().front()->_heroName->GetText(), enemy->ActorName());
}

}  // namespace
