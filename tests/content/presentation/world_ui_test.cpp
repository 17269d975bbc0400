// The floating panels as the play scene dresses its units, built headless: one panel per unit
// (heroes, towers and the nexus, the river monster, and minions as they are made), none of the
// old world-space bars beside them; the target ring's reference on every targettable unit; the
// local hero's panel set apart; and nothing of it in a world whose units are not presented.
#include "content/presentation/world_ui.h"

#include <gtest/gtest.h>

#include <memory>

#include "actors/minion/VYR_Minion_Actor.h"
#include "actors/monster/VYR_RiverMonster_Actor.h"
#include "actors/tower/VYR_Tower_Actor.h"
#include "content/match/match_session.h"
#include "content/presentation/palette.h"
#include "content/presentation/presented_match.h"
#include "hud/worldui/ActorWorldUIViews.h"
#include "hud/worldui/HealthBarCanvas.h"
#include "hud/worldui/HealthBarViews.h"
#include "hud/worldui/VYR_HeroTargetInRange_View.h"
#include "hud/worldui/WorldPanelsTestSupport.h"
#include "jungle/VYR_RiverMonsterSpawner_Actor.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/rect_transform.h"
#include "support/case_names.h"

using namespace VYR::Content;
namespace W = VYR::Views::WorldUI;
using VYR::Actor::Hero::VYR_Hero_Actor;
using VYR::Actor::Minion::VYR_Minion_Actor;
using VYR::Actor::RiverMonster::VYR_RiverMonster_Actor;
using VYR::Actors::Tower::VYR_Tower_Actor;

namespace {

/// How many views of type V point at `unit`.
template <class V, class TActor>
int PanelsOf(const platform::World& world, const TActor& unit) {
    // The views are searched across the whole world and matched by the actor they point to,
    // because a panel is not a part of its unit's own object.
    int n = 0;
    for (const V* view : world.FindComponents<V>())
        if (view->_actorModel.Get() == &unit) ++n;
    return n;
}

/// Whether `unit` still carries a mesh bar of its own (the old world-space bars).
bool HasMeshBar(const platform::GameObject& unit) {
    // Both the name and the mesh are required: a child called "HealthBar" that has no mesh
    // renderer does not count as an old bar.
    const platform::Transform* bar = unit.transform().Find("HealthBar");
    return bar && bar->gameObject().GetComponent<platform::MeshRenderer>();
}

/// A presented HELL match with allies, run past the first minion wave (shared by the suite:
/// building and running it is the slow part).
class PresentedPanels : public ::testing::Test {
  protected:
    // This runs once for the whole suite. The tests that share the result only read it, and must
    // go on doing so, or their outcome would depend on the order they run in.
    static void SetUpTestSuite() {
        world = std::make_unique<platform::World>();
        scene = std::make_unique<PlayScene>(BuildPlayScene(
            *world, vyr_test::PresentedMatch(::Team::HELL, ::Heroes::Adae, {"Adae", "Jelina"})));
        // The river monster comes a minute in: here at once, made as any unit of the match.
        for (auto* spawner :
             world->FindComponents<VYR::Actor::RiverMonster::VYR_RiverMonsterSpawner_Actor>())
            spawner->TimeBeforeFirstSpawn = 1.0f;
        // The first wave walks out 5 s in, a minion a second.
        for (int i = 0; i < 8 * 60; ++i) world->Step(vyr_test::kFrame);
    }
    static void TearDownTestSuite() {
        // The scene goes first because it points to objects that the world owns.
        scene.reset();
        world.reset();
    }
    // The check stands here and not in the suite's set-up because a fatal failure in SetUp keeps
    // each test's body from running without a hero.
    void SetUp() override { ASSERT_NE(scene->hero, nullptr) << scene->error; }

    // Both are static because the framework makes a new fixture object for every test, while the
    // match has to outlast them.
    static std::unique_ptr<platform::World> world;
    static std::unique_ptr<PlayScene> scene;
};
std::unique_ptr<platform::World> PresentedPanels::world;
std::unique_ptr<PlayScene> PresentedPanels::scene;

}  // namespace

TEST_F(PresentedPanels, EveryUnitHasOnePanelAndNoOtherBar) {
    const auto heroes = world->FindComponents<VYR_Hero_Actor>();
    const auto towers = world->FindComponents<VYR_Tower_Actor>();
    const auto monsters = world->FindComponents<VYR_RiverMonster_Actor>();
    const auto minions = world->FindComponents<VYR_Minion_Actor>();
    // The counts come first because the loops below would pass without checking anything on empty
    // lists. The single monster is also what makes monsters[0] valid further down.
    ASSERT_EQ(heroes.size(), 6u);
    ASSERT_GT(towers.size(), 10u);
    ASSERT_EQ(monsters.size(), 1u);
    ASSERT_GT(minions.size(), 6u) << "the first waves are coming out";
    for (const VYR_Hero_Actor* h : heroes) {
        SCOPED_TRACE(h->gameObject().Name());
        // Exactly one is asked for: zero would mean a unit left without its panel, two a unit
        // dressed twice.
        EXPECT_EQ(PanelsOf<W::VYR_HeroWorldUI_View>(*world, *h), 1);
        EXPECT_EQ(PanelsOf<W::VYR_HeroHealthBar_View>(*world, *h), 1);
        EXPECT_EQ(PanelsOf<W::VYR_HeroResourceBar_View>(*world, *h), 1);
        EXPECT_FALSE(HasMeshBar(h->gameObject()));
    }
    for (const VYR_Tower_Actor* t : towers) {
        SCOPED_TRACE(t->gameObject().Name());
        EXPECT_EQ(PanelsOf<W::VYR_TowerWorldUI_View>(*world, *t), 1);
        EXPECT_EQ(PanelsOf<W::VYR_TowerHealthBar_View>(*world, *t), 1);
        EXPECT_FALSE(HasMeshBar(t->gameObject()));
    }
    // Skipped minions are not counted, so the check after the loop shows that enough of them were
    // really examined.
    int dressed = 0;
    for (const VYR_Minion_Actor* m : minions) {
        // A minion made in the last frame is dressed at its first (its Start).
        if (!m->GetComponent<platform::MeshRenderer>()) continue;
        ++dressed;
        SCOPED_TRACE(m->gameObject().Name());
        EXPECT_EQ(PanelsOf<W::VYR_MinionWorldUI_View>(*world, *m), 1);
        EXPECT_EQ(PanelsOf<W::VYR_MinionHealthBar_View>(*world, *m), 1);
        EXPECT_FALSE(HasMeshBar(m->gameObject()));
    }
    EXPECT_GT(dressed, 6);
    EXPECT_EQ(PanelsOf<W::VYR_MonsterWorldUI_View>(*world, *monsters[0]), 1);
    EXPECT_EQ(PanelsOf<W::VYR_CongoHealthBar_View>(*world, *monsters[0]), 1);
    EXPECT_FALSE(HasMeshBar(monsters[0]->gameObject()));
}

TEST_F(PresentedPanels, EveryTargettableUnitSizesTheTargetRing) {
    // The four kinds of unit are gathered behind their common interface, so that one loop can ask
    // the same of each.
    std::vector<const VYR::Actor::ITargettable*> units;
    for (const auto* h : world->FindComponents<VYR_Hero_Actor>()) units.push_back(h);
    for (const auto* t : world->FindComponents<VYR_Tower_Actor>()) units.push_back(t);
    for (const auto* m : world->FindComponents<VYR_Minion_Actor>()) units.push_back(m);
    for (const auto* m : world->FindComponents<VYR_RiverMonster_Actor>()) units.push_back(m);
    // The starting values lie beyond any expected scale, so the first unit replaces both.
    float smallest = 1e9f, largest = 0.0f;
    for (const VYR::Actor::ITargettable* u : units) {
        // The reference is a child found by name on the unit itself, not on its panel.
        const platform::Transform* reference = u->Transform().Find(W::kTargetPointerReference);
        ASSERT_NE(reference, nullptr) << u->Transform().gameObject().Name();
        smallest = std::min(smallest, reference->LocalScale().x);
        largest = std::max(largest, reference->LocalScale().x);
    }
    // Only the ratio is fixed, not the sizes: if the smallest reference has scale 1.0, the largest
    // must be above 2.0.
    EXPECT_GT(largest, 2.0f * smallest) << "a tower's ring is wider than a minion's";
}

TEST_F(PresentedPanels, PanelsShowTheTeamsColoursAndOnlyTargettableTowers) {
    for (const VYR_Tower_Actor* t : world->FindComponents<VYR_Tower_Actor>()) {
        SCOPED_TRACE(t->gameObject().Name());
        const auto* panel = vyr_test::PanelViewOf<W::VYR_TowerWorldUI_View>(*world, *t);
        ASSERT_NE(panel, nullptr);
        // The equality works both ways: a tower that can be targeted must show its panel, and one
        // that is dead or cannot be targeted must hide it.
        EXPECT_EQ(panel->_content->ActiveSelf(), t->IsAlive() && t->IsTargettable());
        const auto* bar = vyr_test::PanelViewOf<W::VYR_TowerHealthBar_View>(*world, *t);
        const glm::vec4 fill = bar->_healthBar->Color();
        // Blue is weighed against red instead of matching exact palette values, so shades may
        // change. A HELL tower fails if its blue is the stronger, a HEAVEN tower if it is not.
        EXPECT_EQ(fill.b > fill.r, t->Team() == ::Team::HEAVEN) << "blue HEAVEN, red HELL";
    }
    // At least one tower must be out of reach, or the visibility check above would never have met
    // the hidden case.
    int hiddenTowers = 0;
    for (const VYR_Tower_Actor* t : world->FindComponents<VYR_Tower_Actor>())
        hiddenTowers += t->IsTargettable() ? 0 : 1;
    EXPECT_GT(hiddenTowers, 0) << "the towers behind the outer ones and the nexus";
}

TEST_F(PresentedPanels, TheLocalHerosPanelStandsOutAndOnlyItPointsAtItsTarget) {
    const auto* own = scene->hero->GetComponent<VYR_Hero_Actor>();
    const auto* ownBar = vyr_test::PanelViewOf<W::VYR_HeroHealthBar_View>(*world, *own);
    ASSERT_NE(ownBar, nullptr);
    // The size of the local hero's own bar is the measure that all the other heroes' bars have to
    // stay below.
    const glm::vec2 ownSize = ownBar->_healthBar->rectTransform()->SizeDelta();
    // This view sits on the hero's object and not on its panel, so it is looked up there, for the
    // local hero and for the others alike.
    EXPECT_NE(scene->hero->GetComponent<W::VYR_HeroTargetInRange_View>(), nullptr);
    for (const VYR_Hero_Actor* h : world->FindComponents<VYR_Hero_Actor>()) {
        if (h == own) continue;
        SCOPED_TRACE(h->gameObject().Name());
        EXPECT_EQ(h->GetComponent<W::VYR_HeroTargetInRange_View>(), nullptr);
        const auto* bar = vyr_test::PanelViewOf<W::VYR_HeroHealthBar_View>(*world, *h);
        EXPECT_LT(bar->_healthBar->rectTransform()->SizeDelta().x, ownSize.x);
    }
}

namespace {
// The fixture holds nothing: each case builds its own world, because the team decides the camera
// and the test changes the hero's hit points.
class PanelOnScreen : public ::testing::TestWithParam<::Team> {};
}  // namespace

TEST_P(PanelOnScreen, TheHerosPanelStandsAboveItAndItsBarDrainsTowardsTheScreensLeft) {
    platform::World world;
    const PlayScene scene =
        BuildPlayScene(world, vyr_test::PresentedMatch(GetParam(), ::Heroes::Adae));
    ASSERT_NE(scene.hero, nullptr) << scene.error;
    // One frame has to pass before the panel has been placed on the screen and its position can be
    // read.
    world.Step(vyr_test::kFrame);
    auto* hero = scene.hero->GetComponent<VYR_Hero_Actor>();
    const auto* panel = vyr_test::PanelViewOf<W::VYR_HeroWorldUI_View>(world, *hero);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->_content->ActiveInHierarchy()) << "the followed hero is on the screen";
    const glm::vec3 feet = scene.mainCamera->WorldToScreenPoint(hero->transform().Position());
    // The expected place is worked out independently: the hero's position is raised by the panel's
    // offset in world units and only then projected to the screen.
    const glm::vec3 head = scene.mainCamera->WorldToScreenPoint(hero->transform().Position() +
                                                                glm::vec3(0, panel->_offset, 0));
    const glm::vec3 at = panel->GetComponent<platform::ui::RectTransform>()->Position();
    EXPECT_NEAR(at.x, head.x, 0.5f);
    EXPECT_NEAR(at.y, head.y, 0.5f);
    // Screen y grows upwards, so with the feet at 300 the panel has to stand above 340.
    EXPECT_GT(at.y, feet.y + 40.0f) << "above its head";
    // The fill is a horizontal bar filled from its left end: damage takes it from the right.
    const auto* bar = vyr_test::PanelViewOf<W::VYR_HeroHealthBar_View>(world, *hero);
    const platform::ui::Image* fill = bar->_healthBar.Get();
    EXPECT_EQ(fill->GetFillMethod(), platform::ui::FillMethod::Horizontal);
    EXPECT_EQ(fill->FillOrigin(), 0);
    // The division is in whole numbers: a maximum of 1010 gives 252, a fill of 0.2495, which the
    // tolerance allows. No frame is stepped, so the fill must follow the hit points at once.
    hero->SetHitPoint(hero->MaxHitPoint() / 4);
    EXPECT_NEAR(fill->FillAmount(), 0.25f, 0.01f);
}

// Both teams are run because their cameras look from opposite sides, and a bar that is right for
// one could be mirrored for the other.
INSTANTIATE_TEST_SUITE_P(Teams, PanelOnScreen, ::testing::Values(::Team::HEAVEN, ::Team::HELL),
                         vyr_test::EnumCaseName<::Team>);

TEST(HeadlessPanels, AMatchWhoseUnitsAreNotPresentedBuildsNoPanels) {
    platform::World world;
    // Only the match part of the options is taken. StartMatch is then called directly, without
    // BuildPlayScene, which is what leaves the units undressed.
    MatchOptions o = vyr_test::PresentedMatch(::Team::HEAVEN, ::Heroes::Jelina).match;
    const MatchStart start = StartMatch(world, o);
    ASSERT_NE(start.localHero, nullptr) << start.error;
    // Seven seconds take the match past the start of the first wave at five, so there are minions
    // that could have been given panels.
    for (int i = 0; i < 7 * 60; ++i) world.Step(vyr_test::kFrame);
    EXPECT_EQ(world.FindWithTag(VYR::Hud::kHealthBarCanvasTag), nullptr);
    EXPECT_TRUE(world.FindComponents<W::VYR_MinionWorldUI_View>().empty());
    EXPECT_TRUE(world.FindComponents<W::VYR_MonsterWorldUI_View>().empty());
    EXPECT_TRUE(world.FindComponents<W::VYR_HeroWorldUI_View>().empty());
    // Without this the empty results above would also hold for a match that never got going.
    EXPECT_FALSE(world.FindComponents<VYR_Minion_Actor>().empty()) << "the match did run";
}
