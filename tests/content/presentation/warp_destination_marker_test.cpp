// Adae's warps on the play scene, run headless: where a destination lies in a wall, its marker
// is crossed out, its button dimmed and a press refused at no cost; the other side warps.
#include "content/presentation/warp_destination_marker.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "actors/abilities/adae/VYR_Adae_C3_Wrap_Actor.h"
#include "actors/hero/VYR_Hero_Actor.h"
#include "content/play/play_scene.h"
#include "factories/hero/HeroPlacement.h"
#include "hud/abilitybar/AbilityBarLayout.h"
#include "hud/abilitybar/VYR_AbilityRefusal_View.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/navigation/navigation.h"
#include "platform/scene/world.h"
#include "platform/ui/text.h"

namespace {

using namespace VYR::Content;
using VYR::Actor::Hero::VYR_Hero_Actor;
using VYR::Actors::Abilities::VYR_Adae_C3_Wrap_Actor;
using VYR::Hud::VYR_AbilityButton;

constexpr float kFrame = 1.0f / 60.0f;
// The centre of the rock "HeavenNorthCentreRock" (6 x 6, turned 45 degrees): no walkable
// ground within 4 units of it.
constexpr glm::vec2 kRock{0.0f, 27.0f};

// The second component of the result is the world's z, which is why kRock.y is used as a z
// coordinate below.
glm::vec2 Ground(const glm::vec3& p) {
    return {p.x, p.z};
}

/// One warp side: its model, its button, its marker.
struct Side {
    // The three pointers are borrowed from the scene and stay null until SetUp fills them in.
    VYR_Adae_C3_Wrap_Actor* warp = nullptr;
    VYR_AbilityButton* button = nullptr;
    WarpDestinationMarker* marker = nullptr;

    // The warp's own transform marks where it leads, and it is read at each call. A test that
    // needs the point from before a warp has to keep a copy.
    glm::vec2 Destination() const { return Ground(warp->transform().Position()); }
    // A button without a refusal view counts as not dimmed.
    bool Dimmed() const {
        const auto* view = button->GetComponent<VYR::Hud::VYR_AbilityRefusal_View>();
        return view && view->IsDimmed();
    }
    // False only says that this one look is hidden or absent, not that the other is shown, so the
    // tests ask about both.
    bool Shows(bool open) const {
        const auto& look = open ? marker->open : marker->blocked;
        return look && look->ActiveInHierarchy();
    }
};

class WarpDestinations : public ::testing::Test {
  protected:
    void SetUp() override {
        PlaySceneOptions o;
        o.match.dataRoot = VYR_DATA_DIR;
        o.match.hero = ::Heroes::Adae;
        o.match.team = ::Team::HELL;
        o.match.allies.clear();
        scene = BuildPlayScene(world, o);
        ASSERT_TRUE(scene.hero) << scene.status.Message();
        hero = scene.hero->GetComponent<VYR_Hero_Actor>();
        Run(0.1f);
        // Abilities still at level 0 are raised to 1 so that they can be used; a level already
        // given is kept.
        for (const auto& a : hero->HeroAbilities())
            if (a->CurrentLevel() == 0) a->SetCurrentLevel(1);
        // Facing up the map (+z), five units short of the rock and five to its side: one
        // destination is the rock's centre, the other open ground.
        const glm::vec3 at{kRock.x - 5.0f, scene.hero->transform().Position().y, kRock.y - 5.0f};
        VYR::Actor::Hero::Placement::TeleportCharacter(*hero, at);
        scene.hero->transform().SetRotation(platform::LookRotation({0, 0, 1}));
        hero->SetAbilityLaunchDirection({0.0f, 0.0f});  // along her facing
        // The destinations are read from the warps' transforms, so some frames must pass after the
        // move and the turn before they are measured.
        Run(0.1f);
        const auto* mesh = world.GetService<platform::Navigation>()->Mesh();
        ASSERT_TRUE(mesh->SamplePosition(at, 0.1f)) << "she stands on open ground";
        for (const char* slot : {"C3_SUB_1", "C3_SUB_2"}) {
            Side s;
            s.button = scene.abilityBar.Button(slot);
            ASSERT_TRUE(s.button);
            // The cast gives null when the slot holds another kind of ability, and the next check
            // stops there.
            s.warp = dynamic_cast<VYR_Adae_C3_Wrap_Actor*>(s.button->AbilityActorModel());
            ASSERT_TRUE(s.warp);
            // A marker is matched by the warp it points to, not by name or by place in the list.
            for (const auto* m : world.FindComponents<WarpDestinationMarker>())
                if (m->warp.Get() == s.warp) s.marker = const_cast<WarpDestinationMarker*>(m);
            ASSERT_TRUE(s.marker);
            (glm::distance(s.Destination(), kRock) < 0.5f ? blocked : open) = s;
        }
        // Which slot is the blocked one is decided by the measured distance to the rock. Were both
        // sides near it, or neither, one of the two would keep its null warp and fail here.
        ASSERT_TRUE(blocked.warp && open.warp) << "one destination on the rock, one beside it";
        // The navigation mesh is asked directly as well, so the set-up does not rest on the warp's
        // own answer, which the tests examine.
        ASSERT_FALSE(mesh->SamplePosition(blocked.warp->transform().Position(), 2.0f));
        ASSERT_TRUE(mesh->SamplePosition(open.warp->transform().Position(), 0.1f));
    }
    // Whole frames are stepped until the time is covered, so it rounds up: 0.02 seconds takes two
    // frames.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) world.Step(kFrame);
    }
    // The frame between press and release lets the world see the button held. None follows the
    // release, so callers run on before they look at the result.
    void Tap(VYR_AbilityButton& button) {
        button.RequestAbilityPress();
        world.Step(kFrame);
        button.RequestAbilityRelease();
    }
    void OpenStance() {
        // The resource is filled first so that a lack of mana cannot be what keeps the stance from
        // opening.
        hero->SetResource(hero->MaxResource());
        VYR_AbilityButton* stance = scene.abilityBar.Button("C3");
        ASSERT_TRUE(stance);
        Tap(*stance);
        Run(0.2f);
        ASSERT_TRUE(stance->AbilityActorModel()->ShowSubAbilities());
    }

    // A fixed seed keeps chance from differing between runs.
    platform::World world{{.seed = 5}};
    PlayScene scene;
    VYR_Hero_Actor* hero = nullptr;
    Side blocked, open;
};

}  // namespace

TEST_F(WarpDestinations, BothShowOnTheGroundWhileOfferedTheOneInTheWallCrossedAndItsButtonDimmed) {
    EXPECT_FALSE(open.Shows(true) || open.Shows(false) || blocked.Shows(true) ||
                 blocked.Shows(false))
        << "nothing shown before the stance";
    // Reachability is asked of the warps before the stance opens: the answer does not wait for
    // them to be offered.
    EXPECT_FALSE(blocked.warp->IsDestinationReachable());
    EXPECT_TRUE(open.warp->IsDestinationReachable());

    OpenStance();
    EXPECT_TRUE(open.Shows(true));
    EXPECT_FALSE(open.Shows(false));
    EXPECT_TRUE(blocked.Shows(false)) << "crossed out";
    EXPECT_FALSE(blocked.Shows(true));
    EXPECT_TRUE(blocked.Dimmed());
    EXPECT_FALSE(open.Dimmed());
    for (const Side* s : {&open, &blocked}) {
        const glm::vec3 at = s->marker->transform().Position();
        // Position on the ground and height are checked apart, since the marker's height is
        // measured against the hero and not against the destination.
        EXPECT_LT(glm::distance(Ground(at), s->Destination()), 0.01f) << "under its destination";
        EXPECT_NEAR(at.y, scene.hero->transform().Position().y, 0.2f) << "on the ground";
    }

    Run(2.5f);  // the stance ends
    EXPECT_FALSE(open.Shows(true) || blocked.Shows(false)) << "hidden with the warp buttons";
}

TEST_F(WarpDestinations, APressOnTheBlockedWarpDoesNothingAndCostsNothingTheOpenOneGoes) {
    // The warps are free as authored: a price shows whether one is paid.
    blocked.warp->SetManaCostPerLevel({30});
    OpenStance();
    // Position and mana are noted after the stance has opened, so whatever the stance itself
    // changed is not put down to the warp.
    const glm::vec3 before = scene.hero->transform().Position();
    const std::int32_t mana = hero->Resource();
    int launches = 0;
    // The subscription is declared after the counter it captures by reference and is therefore
    // destroyed before it.
    const platform::Subscription counting =
        blocked.warp->OnAbilityLaunched().Subscribe([&launches] { ++launches; });
    Tap(*blocked.button);
    // The open warp below is given the same 1.2 seconds to arrive, so a delayed move of the
    // blocked one would show here too.
    Run(1.2f);
    EXPECT_EQ(launches, 0) << "refused at the button";
    EXPECT_LT(glm::distance(scene.hero->transform().Position(), before), 0.01f);
    EXPECT_FALSE(blocked.warp->IsOnCooldown());
    EXPECT_EQ(blocked.warp->AbilityCurrentState(), EAbilityState::USABLE);
    EXPECT_GE(hero->Resource(), mana) << "no mana spent (it only regenerates)";
    const auto* notice = blocked.button->GetParts().abilityNotReadyDescription.Get();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->GetText(), VYR_Adae_C3_Wrap_Actor::kUnreachableText);
    ASSERT_TRUE(scene.abilityBar.Button("C3")->AbilityActorModel()->ShowSubAbilities())
        << "the stance goes on";

    // A launch that does not come from the bar (a key, an AI) is refused by the warp as well.
    blocked.warp->SetIsLaunched(true);
    // The position is checked after a single frame, and the cooldown after a further 1.2 seconds,
    // in case it would start late.
    world.Step(kFrame);
    EXPECT_LT(glm::distance(scene.hero->transform().Position(), before), 0.01f);
    Run(1.2f);
    EXPECT_FALSE(blocked.warp->IsOnCooldown());

    // The target is copied before the press, because the destination moves along with her once she
    // has warped.
    const glm::vec2 target = open.Destination();
    Tap(*open.button);
    Run(1.2f);
    EXPECT_LT(glm::distance(Ground(scene.hero->transform().Position()), target), 0.5f) << "warped";
    // This is the counterpart to the refused warp: a warp that goes does start its cooldown.
    EXPECT_TRUE(open.warp->IsOnCooldown());
}
