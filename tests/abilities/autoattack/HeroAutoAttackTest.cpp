// The hero auto-attacks on the jungle map with the real hero templates: Jelina (homing bolts
// feeding her Wind of Fire) against Adae (the spear slash), and Adae's slash back.
#include <gtest/gtest.h>

#include <algorithm>

#include "abilities/autoattack/VYR_Hero_AutoAttack_TargetPrioritySwitch_Controller.h"
#include "abilities/autoattack/VYR_Hero_RangeSlashAttack_Controller.h"
#include "abilities/autoattack/VYR_Jelina_AutoAttack_Controller.h"
#include "actors/hero/VYR_Hero_Actor.h"
#include "ai/VYR_Abs_CharacterAI_Controller.h"
#include "content/heroes/hero_templates.h"
#include "content/match/match_scene.h"
#include "content/match/shared_assets.h"
#include "core/constants/VYR_AnimationsConstants.h"
#include "factories/hero/HeroPlacement.h"
#include "input/abilities/IAbilitiesInputsWrapper.h"
#include "movement/VYR_HeroMovement_Controller.h"
#include "platform/animation/animator.h"
#include "platform/scene/world.h"
#include "projectiles/VYR_StraightLineProjectile_Actor.h"
#include "support/case_names.h"

namespace {

using namespace VYR::Content;
using namespace VYR::Controllers::Abilities;
using VYR::Actor::Hero::VYR_Hero_Actor;
using Anim = VYR::VYR_AnimationsConstants;
using Ability = VYR::Actors::Abilities::VYR_Abs_HeroAbility_Actor;
constexpr float kFrame = 1.0f / 60.0f;

// A minimal ability bar whose current ability the test sets by hand; it keeps a plain pointer and
// owns nothing.
class FakeBar final : public platform::Component, public IAbilitiesInputsWrapper {
  public:
    IHeroAbility* CurrentAbility() const override { return current; }
    void SetCurrentAbility(IHeroAbility* ability) override { current = ability; }
    IHeroAbility* current = nullptr;
};
class OtherAbility final : public Ability {};

// The two heroes stand three units apart, Jelina at x -3 and Adae at x 0, on opposing teams, with
// Jelina's main auto-attack initialized and its controller at hand. Results are read from the
// animator, the hit points and the controller.
class HeroAutoAttackTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(SharedAssets::Install(world, VYR_DATA_DIR).Message(), "");
        assets = SharedAssets::Of(world);
        BuildMatchLogic(world);
        jelina = Spawn(Heroes::Jelina, HeroControl::Player, false);
        adae = Spawn(Heroes::Adae, HeroControl::AI, true);
        world.Step(kFrame);
        Place(*jelina, {-3, 0, 3});  // beyond the reach of HEAVEN's first Mid tower at (9, 9)
        Place(*adae, {0, 0, 3});
        world.Step(kFrame);
        // The animator goes into the hero's component map because the swings are counted on it:
        // Run reads its trigger count and combo integer.
        animator = &jelina->gameObject().AddComponent<platform::Animator>();
        jelina->ComponentsMap().HeroAnimator = animator;
        attack = jelina->AutoAttacks().front().Get();
        attack->SetIsInitialized(true);
        controller = attack->gameObject().GetComponent<VYR_Jelina_AutoAttack_Controller>();
        ASSERT_TRUE(controller);
    }
    VYR_Hero_Actor* Spawn(Heroes hero, HeroControl control, bool heaven) {
        // The team comes from the shared loading data and not from a parameter of the template, so
        // it has to be set before the hero is built; the last choice stays in force until the next
        // Spawn.
        heaven ? assets->loadingData->SetHumanTeam() : assets->loadingData->SetEvilTeam();
        platform::GameObject& o = world.Instantiate(HeroObjectTemplate(*assets, hero, control), {});
        // The target stands where it is put: no decision loop may walk it to its lane.
        if (auto* ai = o.GetComponent<VYR::Actor::AI::VYR_Abs_CharacterAI_Controller>())
            world.Destroy(*ai);
        return o.GetComponent<VYR_Hero_Actor>();
    }
    static void Place(VYR_Hero_Actor& hero, glm::vec3 at) {
        VYR::Actor::Hero::Placement::TeleportCharacter(hero, at);
    }
    using Shot = VYR::Actor::Projectile::VYR_StraightLineProjectile_Actor;
    /// Adae's slash launched with `aim` (on the screen; (0, 0) is a tap); its projectile once
    /// it flies (null when none came within a second).
    Shot* AdaesSlash(glm::vec2 aim) {
        // The aim is set before the launch so that it is in place when the slash starts. The
        // search covers the whole world and takes the first match, so a straight-line projectile
        // already in flight from elsewhere would be returned instead.
        adae->SetAbilityLaunchDirection(aim);
        adae->AutoAttacks().front()->SetIsLaunched(true);
        for (int i = 0; i < 60; ++i) {
            world.Step(kFrame);
            if (auto shots = world.FindComponents<Shot>(); !shots.empty()) return shots.front();
        }
        return nullptr;
    }
    /// Runs `seconds`, recording COMBOCOUNT at every new swing.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) {
            world.Step(kFrame);
            // TriggerCount is a running total and seen carries over between calls, so a swing is
            // recorded once even when a test calls Run several times. Two swings within one frame
            // would both get the combo value left at its end.
            const int swings = animator->TriggerCount(Anim::Trigger_Engage);
            for (; seen < swings; ++seen)
                combos.push_back(animator->GetInteger(Anim::Int_ComboCount));
        }
    }

    platform::World world{{.seed = 5}};
    SharedAssets* assets = nullptr;
    VYR_Hero_Actor* jelina = nullptr;
    VYR_Hero_Actor* adae = nullptr;
    platform::Animator* animator = nullptr;
    Ability* attack = nullptr;
    VYR_Jelina_AutoAttack_Controller* controller = nullptr;
    std::vector<int> combos;
    int seen = 0;
};

TEST_F(HeroAutoAttackTest, OneLaunchLoopsWithCombosCyclingAndHitsThroughTheHerosFormula) {
    // Launched once: nine seconds leave room for at least five swings, and 1, 2, 3, 1, 2 shows the
    // combo count going back to 1 after the third.
    attack->SetIsLaunched(true);
    Run(9.0f);
    ASSERT_GE(combos.size(), 5u);
    EXPECT_EQ(std::vector<int>(combos.begin(), combos.begin() + 5),
              (std::vector<int>{1, 2, 3, 1, 2}));
    EXPECT_TRUE(controller->IsLooping());
    EXPECT_LT(adae->HitPoint(), adae->MaxHitPoint());
    EXPECT_EQ(jelina->TargetInRange(), static_cast<VYR::Actor::ITargettable*>(adae));
}

TEST_F(HeroAutoAttackTest, WithoutATargetALaunchIsAFakeSwingWithACooldownAndNoHit) {
    // At x -30 Adae is 27 units from Jelina, out of reach, so the launch finds nobody to hit.
    Place(*adae, {-30, 0, 3});
    world.Step(kFrame);
    attack->SetIsLaunched(true);
    Run(0.1f);
    EXPECT_EQ(combos.size(), 1u);
    EXPECT_FALSE(animator->GetBool(Anim::Bool_Combo));
    Run(2.0f);
    EXPECT_TRUE(attack->IsOnCooldown() || attack->AbilityCurrentState() == EAbilityState::USABLE);
    EXPECT_EQ(combos.size(), 1u) << "no loop follows";
    EXPECT_EQ(adae->HitPoint(), adae->MaxHitPoint());
    EXPECT_FALSE(controller->IsLooping());
    EXPECT_EQ(attack->AbilityCurrentState(), EAbilityState::USABLE);
}

TEST_F(HeroAutoAttackTest, TheLoopEndsWhenTheTargetLeavesReachUnchased) {
    attack->SetIsLaunched(true);
    Run(1.5f);
    ASSERT_TRUE(controller->IsLooping());
    Place(*adae, {-30, 0, 3});
    // The first three seconds let a swing already under way finish; the count taken after them
    // must then hold for three more, which tells an ended loop from a slow one.
    Run(3.0f);
    const std::size_t swings = combos.size();
    Run(3.0f);
    EXPECT_EQ(combos.size(), swings);
    EXPECT_FALSE(controller->IsMainRoutineRunning());
    EXPECT_FALSE(controller->IsLooping()) << "closed by CancelAndResetAbility";
}

TEST_F(HeroAutoAttackTest, TheLoopEndsWhileThePlayersCurrentAbilityRuns) {
    auto& bar = world.CreateObject("bar").AddComponent<FakeBar>();
    AbilitiesInputsLocator::Register(world, &bar);
    auto& other = world.CreateObject("other").AddComponent<OtherAbility>();
    // The first swing is allowed although the other ability is already running; what it stops is
    // the loop, so four seconds bring one swing. Once the flag is cleared, a second launch swings
    // within half a second, making two.
    other.SetIsRunning(true);
    bar.current = &other;
    attack->SetIsLaunched(true);
    Run(4.0f);
    EXPECT_EQ(combos.size(), 1u) << "the next swing needs a new launch";
    other.SetIsRunning(false);
    attack->SetIsLaunched(true);
    Run(0.5f);
    EXPECT_EQ(combos.size(), 2u);
}

TEST_F(HeroAutoAttackTest, ASwingOfADeadHeroNeverLeavesTheAutoAttackInUse) {
    jelina->SetHitPoint(0);
    ASSERT_FALSE(jelina->IsAlive());
    attack->SetIsLaunched(true);
    // Checked before a frame passes as well as after two seconds: the launch must not mark the
    // ability as running even for a moment, and no swing trigger may reach the animator.
    EXPECT_FALSE(attack->IsRunning());
    Run(2.0f);
    EXPECT_EQ(attack->AbilityCurrentState(), EAbilityState::USABLE);
    EXPECT_TRUE(combos.empty());
}

TEST_F(HeroAutoAttackTest, JelinasThirdHitOnAHeroBurnsItAndAStaleRecordIsDropped) {
    auto* passive = controller->_passiveAbilityActor.Get();
    ASSERT_TRUE(passive);
    std::vector<VYR::Actor::ITargettable*> burned;
    auto subscription = passive->OnBurnTarget().Subscribe(
        [&](VYR::Actor::ITargettable* t) { burned.push_back(t); });
    // Hits are recorded directly, without launching the attack, so their number and spacing are
    // exact. Three seconds between them is within the ten-second life of a record, so the count
    // climbs 1, 2, 3 and the third one burns.
    controller->AddToControllList(adae);
    Run(3.0f);
    controller->AddToControllList(adae);
    EXPECT_TRUE(burned.empty());
    Run(3.0f);
    controller->AddToControllList(adae);
    EXPECT_EQ(burned, std::vector<VYR::Actor::ITargettable*>{adae});
    // Burning removes the record, so the next hit opens a new one at 1. Left alone for 10.1
    // seconds, that one expires without a second burn.
    EXPECT_TRUE(controller->TargetHitList().empty());
    controller->AddToControllList(adae);
    ASSERT_EQ(controller->TargetHitList().size(), 1u);
    EXPECT_EQ(controller->TargetHitList().front()->HitCount, 1);
    Run(10.1f);
    EXPECT_TRUE(controller->TargetHitList().empty()) << "10 seconds after its last hit";
    EXPECT_EQ(burned.size(), 1u);
}

TEST_F(HeroAutoAttackTest, JelinaNeverTracksMinionsOrTowers) {
    for (VYR_ETargetDescription kind :
         {VYR_ETargetDescription::Minion, VYR_ETargetDescription::Tower}) {
        // The same actor is relabelled each time, so its kind is the one thing that differs; the
        // monster at the end shows that a tracked kind does get a record.
        adae->SetTargetDescription(kind);
        controller->AddToControllList(adae);
        EXPECT_TRUE(controller->TargetHitList().empty());
    }
    adae->SetTargetDescription(VYR_ETargetDescription::Monster);
    controller->AddToControllList(adae);
    EXPECT_EQ(controller->TargetHitList().size(), 1u);
}

// Both of Jelina's lists hold four kinds: the loop's copy keeps its storage across the switch.
struct PrioritySwitchCase {
    const char* name;
    float pressedAfter;  ///< seconds into the attack loop
};
using vyr_test::PrintTo;

class PrioritySwitchTest : public HeroAutoAttackTest,
                           public ::testing::WithParamInterface<PrioritySwitchCase> {};

TEST_P(PrioritySwitchTest, TurnsAValidTargetToTheSwitchedKindAndARelaunchTurnsItBack) {
    // A second enemy, counted as a minion, as near as the enemy hero.
    VYR_Hero_Actor* minion = Spawn(Heroes::Adae, HeroControl::AI, true);
    minion->SetTargetDescription(VYR_ETargetDescription::Minion);
    // Adae is three units from Jelina along x and this one three units along z (3 to 6), so
    // distance cannot settle the choice and the order of the priority list has to.
    Place(*minion, {-3, 0, 6});
    world.Step(kFrame);
    // The first auto-attack serves as the main one and the last as the switch. Equal list sizes
    // and Minion at the front are preconditions: without them the test would not reach the case it
    // is written for.
    Ability* farm = jelina->AutoAttacks().back().Get();
    farm->SetIsInitialized(true);
    ASSERT_EQ(farm->DefaultTargetingPriority().size(), attack->DefaultTargetingPriority().size());
    ASSERT_EQ(farm->DefaultTargetingPriority().front(), VYR_ETargetDescription::Minion);

    attack->SetIsLaunched(true);
    Run(GetParam().pressedAfter);
    ASSERT_EQ(jelina->TargetInRange(), static_cast<VYR::Actor::ITargettable*>(adae));
    farm->SetIsLaunched(true);
    Run(0.1f);
    EXPECT_EQ(jelina->TargetInRange(), static_cast<VYR::Actor::ITargettable*>(minion));
    Run(2.0f);
    EXPECT_EQ(jelina->TargetInRange(), static_cast<VYR::Actor::ITargettable*>(minion));
    EXPECT_LT(minion->HitPoint(), minion->MaxHitPoint()) << "the loop went on at the minion";

    attack->SetIsLaunched(true);
    Run(0.1f);
    EXPECT_EQ(jelina->TargetInRange(), static_cast<VYR::Actor::ITargettable*>(adae))
        << "a relaunch returns to the attack's own priority";
}

INSTANTIATE_TEST_SUITE_P(HeroAutoAttack, PrioritySwitchTest,
                         ::testing::Values(PrioritySwitchCase{"MidSwing", 0.2f},
                                           PrioritySwitchCase{"BetweenSwings", 0.8f}),
                         vyr_test::CaseName<PrioritySwitchCase>);

TEST_F(HeroAutoAttackTest, AdaesSlashGoesAlongTheAimAsFarAsHerReachAndHitsAnEnemyThere) {
    Ability* slash = adae->AutoAttacks().front().Get();
    ASSERT_TRUE(slash->gameObject().GetComponent<VYR_Hero_RangeSlashAttack_Controller>());
    Place(*jelina, {1.5f, 0, 3});
    world.Step(kFrame);
    Shot* shot = AdaesSlash({-1.0f, 0.0f});  // HEAVEN: the setter turns it to +x
    ASSERT_TRUE(shot);
    EXPECT_NEAR(shot->Direction().x, 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(shot->Distance(), adae->AutoAttackRange());
    EXPECT_EQ(shot->Attacker(), static_cast<VYR::Actor::IFighter*>(adae));
    EXPECT_EQ(shot->Damages().size(), slash->IAbilityDamage().size());
    Run(1.0f);
    EXPECT_LT(jelina->HitPoint(), jelina->MaxHitPoint());
    EXPECT_EQ(slash->AbilityCurrentState(), EAbilityState::USED) << "cooling, no loop";
}

// Adae faces away from Jelina (world -x) when the slash is launched. (A target beyond her reach
// but within the decider's radius is chased, which turns her to it anyway.)
struct SlashAimCase {
    const char* name;
    glm::vec3 jelinaAt;
    glm::vec2 aim;    ///< on the screen; (0, 0) is a tap
    float expectedX;  ///< the slash's world direction along x
    bool hitsJelina;
};

class SlashAimTest : public HeroAutoAttackTest,
                     public ::testing::WithParamInterface<SlashAimCase> {};

TEST_P(SlashAimTest, ATapTurnsToTheTargetInReachADragKeepsItsDirection) {
    const SlashAimCase& c = GetParam();
    Place(*jelina, c.jelinaAt);
    auto* movement = adae->ComponentsMap().HeroMovementController.Get();
    ASSERT_TRUE(movement);
    // Adae is turned to -x first, so a tap that flies along +x must have turned her to the target,
    // while one along -x kept her facing.
    movement->RotateHeroInDirection({-1.0f, 0.0f});
    world.Step(kFrame);
    Shot* shot = AdaesSlash(c.aim);
    ASSERT_TRUE(shot);
    EXPECT_NEAR(shot->Direction().x, c.expectedX, 1e-3f);
    Run(1.0f);
    EXPECT_EQ(jelina->HitPoint() < jelina->MaxHitPoint(), c.hitsJelina);
}

// A drag is given on the screen and mirrored for Adae's team: aim x 1 flies along -1 and misses
// Jelina at x 1.5, aim x -1 flies along +1 and hits. With Jelina at (-3, 0, 11), about 8.5 units
// from Adae, the tap finds no target and keeps to -x.
INSTANTIATE_TEST_SUITE_P(
    HeroAutoAttack, SlashAimTest,
    ::testing::Values(SlashAimCase{"TapWithTheTargetInReach", {1.5f, 0, 3}, {0, 0}, 1.0f, true},
                      SlashAimCase{"TapWithNoTargetAround", {-3, 0, 11}, {0, 0}, -1.0f, false},
                      SlashAimCase{"DragAwayFromTheTarget", {1.5f, 0, 3}, {1, 0}, -1.0f, false},
                      SlashAimCase{"DragTowardTheTarget", {1.5f, 0, 3}, {-1, 0}, 1.0f, true}),
    vyr_test::CaseName<SlashAimCase>);

TEST_F(HeroAutoAttackTest, ThePrioritySwitchHandsItsPriorityToTheMainAutoAttack) {
    auto& o = world.CreateObject("Switch", &jelina->transform());
    // The object stays inactive until the hero, the priority list and the main controller are
    // filled in, so the switch does not go active without the controller it hands its priority to.
    o.SetActive(false);
    auto& model = o.AddComponent<VYR::Actors::Abilities::VYR_Hero_RangeAutoAttack_Actor>();
    model.SetHeroActor(jelina);
    model.SetDefaultTargetingPriority({VYR_ETargetDescription::Minion});
    auto& priority = o.AddComponent<VYR_Hero_AutoAttack_TargetPrioritySwitch_Controller>();
    priority._mainAutoAttackController = controller;
    o.SetActive(true);
    // The launch is answered before the next frame: the main controller already holds the minion
    // list and the switch is usable again. The main attack was not launched here, so the swing
    // counted below comes from the switch.
    model.SetIsLaunched(true);
    EXPECT_EQ(controller->CurrentTargetPriority(),
              (std::vector<VYR_ETargetDescription>{VYR_ETargetDescription::Minion}));
    EXPECT_EQ(model.AbilityCurrentState(), EAbilityState::USABLE);
    Run(0.2f);
    EXPECT_EQ(combos.size(), 1u) << "the idle auto-attack swung at once";
}

}  // namespace
