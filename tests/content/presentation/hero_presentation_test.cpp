// Heroes as the window shows them, built headless: figures of their own that no minion shares,
// the panel with name and level, the dead hero's look until the respawn, and the outline that
// shows a hero through what hides it.
#include "content/presentation/hero_presentation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>
#include <vector>

#include "content/presentation/hero_figure.h"
#include "content/presentation/minion_presentation.h"
#include "content/presentation/palette.h"
#include "content/presentation/presented_match.h"
#include "content/presentation/unit_presentation.h"
#include "hud/worldui/ActorWorldUIViews.h"
#include "hud/worldui/HealthBarCanvas.h"
#include "hud/worldui/VYR_HeroExperienceAndLevel_View.h"
#include "hud/worldui/WorldPanelsTestSupport.h"
#include "platform/animation/animator.h"
#include "platform/render/mesh_renderer.h"
#include "support/case_names.h"

using namespace VYR::Content;
using platform::MeshRenderer;
using platform::PrimitiveShape;
using VYR::Actor::Hero::VYR_Hero_Actor;
using VYR::Actor::Minion::EMinionType;
using VYR::Views::WorldUI::VYR_HeroExperienceAndLevel_View;
using VYR::Views::WorldUI::VYR_HeroWorldUI_View;

namespace {

/// The meshes of a unit's figure: a hero's body and parts, or a minion's body, head and facing.
std::vector<const MeshRenderer*> FigureMeshes(const platform::GameObject& unit) {
    // Body first, then parts: tests read front() as the sample piece of a hero, and callers count
    // or compare the rest.
    std::vector<const MeshRenderer*> out;
    // A hero's pieces come from HeroFigureMeshes and the function returns at once, so the child
    // scan below serves units without a hero actor, such as the minions built by hand in the first
    // test.
    if (unit.GetComponent<VYR_Hero_Actor>()) {
        for (const MeshRenderer* m : HeroFigureMeshes(unit)) out.push_back(m);
        return out;
    }
    // The body's mesh sits on the unit itself. Only direct children are scanned after it, and a
    // child without a mesh is passed over.
    if (const auto* m = unit.GetComponent<MeshRenderer>()) out.push_back(m);
    for (const platform::Transform* part : unit.transform().Children())
        if (const auto* m = part->gameObject().GetComponent<MeshRenderer>()) out.push_back(m);
    return out;
}

/// The shapes a figure is made of, in order: its silhouette.
std::multiset<PrimitiveShape> Silhouette(const platform::GameObject& unit) {
    // A multiset counts repeats but forgets position: two capsules and a cube differ from one
    // capsule and a cube, whichever order they were added in. Size and colour play no part.
    std::multiset<PrimitiveShape> out;
    for (const MeshRenderer* m : FigureMeshes(unit)) out.insert(m->shape);
    return out;
}

using Rgba = std::tuple<float, float, float, float>;
/// Every colour a figure wears but its team's.
std::set<Rgba> OwnColours(const platform::GameObject& unit, ::Team team) {
    std::set<Rgba> out;
    const glm::vec4 teamColour = Palette::TeamColor(team);
    // All four channels are compared exactly, so a piece in the team's hue but with another alpha
    // still counts as the figure's own colour.
    for (const MeshRenderer* m : FigureMeshes(unit))
        if (m->material.color != teamColour) {
            // The colour is unpacked into a tuple because std::set needs an ordering, which a glm
            // vector does not offer.
            const glm::vec4 c = m->material.color;
            out.insert({c.r, c.g, c.b, c.a});
        }
    return out;
}

/// The height of a figure's highest point above its pivot.
float Top(const platform::GameObject& unit) {
    float top = 0.0f;
    for (const MeshRenderer* m : FigureMeshes(unit)) {
        // For capsules and cylinders size.y is half the height, for the other shapes the whole of
        // it. With its centre at 1.2 and size.y 0.5, a capsule tops out at 1.7 and a cube at 1.45.
        // Pieces are measured as if upright.
        const bool tall =
            m->shape == PrimitiveShape::Capsule || m->shape == PrimitiveShape::Cylinder;
        top = std::max(top, m->WorldCenter().y + m->size.y * (tall ? 1.0f : 0.5f));
    }
    // Taking off the pivot's height lets figures be compared wherever they stand.
    return top - unit.transform().Position().y;
}

/// A match with one hero of each kind on both sides.
class PresentedHeroes : public ::testing::Test {
  protected:
    void SetUp() override {
        scene = BuildPlayScene(
            world, vyr_test::PresentedMatch(::Team::HELL, ::Heroes::Adae, {"Adae", "Jelina"}));
        // A fatal failure in SetUp keeps the test body from running, so the tests may use the
        // scene and the six heroes without checking them again.
        ASSERT_NE(scene.hero, nullptr) << scene.error;
        world.Step(vyr_test::kFrame);
        heroes = world.FindComponents<VYR_Hero_Actor>();
        ASSERT_EQ(heroes.size(), 6u);
    }
    // The world is declared first and so destroyed last: the scene and the hero list hold pointers
    // to objects that live in it.
    platform::World world;
    PlayScene scene;
    std::vector<VYR_Hero_Actor*> heroes;
};

}  // namespace

TEST_F(PresentedHeroes, EachHeroHasAFigureOfItsOwnThatNoMinionShares) {
    struct Minion {
        platform::GameObject* object;
        ::Team team;
    };
    // The team is kept beside each minion so that OwnColours can leave out the right team colour.
    std::vector<Minion> minions;
    for (::Team team : {::Team::HEAVEN, ::Team::HELL})
        for (EMinionType type : {EMinionType::MELEE, EMinionType::CASTER}) {
            platform::GameObject& o = world.CreateObject("Minion");
            AddUnitPresentation(o, MinionLook(type, team));
            minions.push_back({&o, team});
        }
    // Heroes of one kind overwrite each other's entry, so one silhouette per kind is left for the
    // comparison at the end.
    std::map<::Heroes, std::multiset<PrimitiveShape>> silhouetteOf;
    for (VYR_Hero_Actor* h : heroes) {
        const platform::GameObject& o = h->gameObject();
        SCOPED_TRACE(o.Name());
        const ::Heroes kind = HeroKindOf(*h);
        silhouetteOf[kind] = Silhouette(o);
        ASSERT_GE(FigureMeshes(o).size(), 5u) << "more pieces than a minion's three";
        EXPECT_EQ(o.GetComponent<MeshRenderer>()->material.color, Palette::TeamColor(h->Team()))
            << "the body keeps the team colour";
        for (const Minion& m : minions) {
            EXPECT_NE(Silhouette(o), Silhouette(*m.object));
            // Team colours are left out on both sides of this check, since a hero and a minion of
            // the same team are meant to share theirs.
            for (const Rgba& c : OwnColours(o, h->Team()))
                EXPECT_EQ(OwnColours(*m.object, m.team).count(c), 0u) << "a minion wears it too";
            EXPECT_GT(Top(o), Top(*m.object) + 0.5f) << "a head taller than a minion";
        }
    }
    EXPECT_NE(silhouetteOf[::Heroes::Adae], silhouetteOf[::Heroes::Jelina]);
}

TEST_F(PresentedHeroes, ThePanelShowsTheHerosNameAndLevelAndFollowsLevelUps) {
    for (VYR_Hero_Actor* h : heroes) {
        SCOPED_TRACE(h->gameObject().Name());
        const auto* panel = vyr_test::PanelViewOf<VYR_HeroWorldUI_View>(world, *h);
        ASSERT_NE(panel, nullptr);
        const auto* level = panel->gameObject().GetComponent<VYR_HeroExperienceAndLevel_View>();
        ASSERT_NE(level, nullptr);
        const platform::ui::Text* number = level->_levelNumberText.Get();
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->GetText(), std::to_string(h->CurrentLevel()));
        // No frame is stepped between the level change and the next check: the text has to follow
        // the setter itself, not a later update.
        h->SetCurrentLevel(h->CurrentLevel() + 1);
        EXPECT_EQ(number->GetText(), std::to_string(h->CurrentLevel()));
        // The label is looked up by its child name, and its text is compared with the name of the
        // hero's kind, not with the game object's name.
        const platform::Transform* name = panel->_content->transform().Find("Name");
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->gameObject().GetComponent<platform::ui::Text>()->GetText(),
                  std::string(VYR::ToString(HeroKindOf(*h))));
        // On the HUD's panel canvas, drawn in screen space.
        const platform::Transform* canvas = panel->transform().Parent();
        ASSERT_NE(canvas, nullptr);
        EXPECT_TRUE(canvas->gameObject().CompareTag(VYR::Hud::kHealthBarCanvasTag));
    }
}

TEST_F(PresentedHeroes, EveryFigureShowsThroughWhatHidesItTheLocalHeroBrighter) {
    for (VYR_Hero_Actor* h : heroes) {
        SCOPED_TRACE(h->gameObject().Name());
        const bool local = &h->gameObject() == scene.hero;
        for (const MeshRenderer* m : FigureMeshes(h->gameObject())) {
            EXPECT_GT(m->occludedOutline.a, 0.0f) << m->gameObject().Name();
            // Every piece is compared with the first one, so that a figure shows through as one
            // shape and not as patches.
            EXPECT_EQ(m->occludedOutline, FigureMeshes(h->gameObject()).front()->occludedOutline);
        }
        const glm::vec4 outline = FigureMeshes(h->gameObject()).front()->occludedOutline;
        // The local hero would only be compared with itself. For the others the margin is in
        // alpha: an outline at 0.4 needs the local hero's above 0.6.
        if (!local) {
            const glm::vec4 own = FigureMeshes(*scene.hero).front()->occludedOutline;
            EXPECT_GT(own.a, outline.a + 0.2f) << "the local hero's outline stands out";
            EXPECT_GT(own.r + own.g + own.b, outline.r + outline.g + outline.b);
        }
    }
}

// The heroes die in turn, each one restored before the next. The match runs on meanwhile, 61
// frames a hero, so about six seconds pass in all.
TEST_F(PresentedHeroes, ADeadHeroLiesDownWithoutRingOrBarUntilItRespawns) {
    for (VYR_Hero_Actor* h : heroes) {
        SCOPED_TRACE(h->gameObject().Name());
        platform::GameObject& o = h->gameObject();
        const auto* animator = o.GetComponent<platform::Animator>();
        platform::GameObject* ring = &o.transform().Find(kGroundRing)->gameObject();
        // The panel's content: shown by its own rule (alive and targettable), whether or not
        // the hero is on the screen.
        platform::GameObject* bar =
            vyr_test::PanelViewOf<VYR_HeroWorldUI_View>(world, *h)->_content.Get();
        // Both objects are read anew at each call, and a false result means that ring and panel
        // are both hidden.
        const auto eitherShown = [&] { return ring->ActiveInHierarchy() || bar->ActiveSelf(); };
        // Both must be visible to begin with, or their absence after the death would prove
        // nothing.
        ASSERT_TRUE(ring->ActiveInHierarchy());
        ASSERT_TRUE(bar->ActiveSelf());

        h->SetHitPoint(0);
        // Sixty frames are one second, which gives the fall time to tilt the figure past the angle
        // asked for below.
        for (int i = 0; i < 60; ++i) world.Step(vyr_test::kFrame);
        EXPECT_EQ(animator->CurrentPose(), platform::Pose::Slump) << "lying, not standing";
        // The pose's name alone could change at once; the sampled pitch shows that the body has
        // really gone over.
        EXPECT_GT(animator->CurrentPoseSample().pitchDegrees, 60.0f);
        EXPECT_FALSE(eitherShown());

        h->SetHitPoint(h->MaxHitPoint());  // what the respawn does
        world.Step(vyr_test::kFrame);
        EXPECT_EQ(animator->CurrentPose(), platform::Pose::Rest);
        EXPECT_TRUE(ring->ActiveInHierarchy());
        EXPECT_TRUE(bar->ActiveSelf());
    }
}
