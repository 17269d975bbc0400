// The ability bar driving the real kits on the play scene, run headless: where Jelina's Gravity
// Eye lands for a drag on its button, the keys of the sub-ability, secondary and target
// priority buttons, Jelina's dash through its overlay button, the "+" buttons of every kind of
// button against the hero's points, and the description card's labels.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <string>

#include "abilities/autoattack/VYR_Abs_HeroAutoAttack_Controller.h"
#include "abilities/jelina/VYR_Jelina_GravityEye_Controller.h"
#include "actors/abilities/AbilityInputSlots.h"
#include "actors/abilities/jelina/VYR_Jelina_EyeOfPaon_Actor.h"
#include "actors/hero/VYR_Hero_Jelina_Actor.h"
#include "content/play/play_scene.h"
#include "core/types/EnumNames.h"
#include "factories/hero/HeroPlacement.h"
#include "hud/abilitybar/AbilityBarLayout.h"
#include "hud/abilitybar/AbilityBarTexts.h"
#include "platform/input/control_path.h"
#include "platform/input/input_system.h"
#include "platform/scene/world.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "support/case_names.h"
#include "support/english_texts.h"

namespace {

using namespace VYR::Content;
using VYR::Actor::Hero::VYR_Hero_Actor;
using VYR::Hud::VYR_AbilityButton;
using Ability = VYR::Actors::Abilities::VYR_Abs_HeroAbility_Actor;
namespace Jelina = VYR::Controllers::Abilities::Jelina;
using vyr_test::PrintTo;

constexpr float kFrame = 1.0f / 60.0f;
// The C2 button's centre on the default 1280 x 720 screen (the canvas is at scale 1 there).
constexpr glm::vec2 kCastTwo{1058.0f, 192.0f};
constexpr glm::vec2 kCastOne{1040.0f, 72.0f};

struct KitBar {
    // The fixed seed gives every run the same random sequence.
    platform::World world{{.seed = 7}};
    PlayScene scene;
    VYR_Hero_Actor* hero = nullptr;
    platform::ui::EventSystem* events = nullptr;
    platform::InputSystem* input = nullptr;

    KitBar(::Heroes which, ::Team team) {
        PlaySceneOptions o;
        o.match.dataRoot = VYR_DATA_DIR;
        o.match.hero = which;
        o.match.team = team;
        o.match.allies.clear();
        scene = BuildPlayScene(world, o);
        EXPECT_TRUE(scene.hero) << scene.status.Message();
        if (!scene.hero) return;
        hero = scene.hero->GetComponent<VYR_Hero_Actor>();
        events = world.GetService<platform::ui::EventSystem>();
        input = world.GetService<platform::InputSystem>();
        Run(0.1f);
        for (const auto* list : {&hero->HeroAbilities(), &hero->GenericAbility()})
            for (const auto& a : *list)
                if (a->CurrentLevel() == 0) a->SetCurrentLevel(1);
    }
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) world.Step(kFrame);
    }
    Ability* Slot(VYR_EAbilityInputType slot) const {
        const VYR_AbilityButton* b = scene.abilityBar.Button(
            VYR::Actors::Abilities::kAbilityInputNames[static_cast<std::size_t>(slot)]);
        return b ? b->AbilityActorModel() : nullptr;
    }
    VYR_AbilityButton* ButtonOf(VYR_EAbilityInputType slot) const {
        return scene.abilityBar.Button(
            VYR::Actors::Abilities::kAbilityInputNames[static_cast<std::size_t>(slot)]);
    }
    VYR::Actors::Abilities::Jelina::VYR_Jelina_EyeOfPaon_Actor* EyeOfPaon() const {
        return dynamic_cast<VYR::Actors::Abilities::Jelina::VYR_Jelina_EyeOfPaon_Actor*>(
            Slot(VYR_EAbilityInputType::C1));
    }
    /// A click (down and up) at the centre of `object` on the screen, through the UI events.
    void Click(const platform::GameObject& object) {
        const glm::vec2 at =
            object.GetComponent<platform::ui::RectTransform>()->ScreenRect().Center();
        events->PointerDown(0, at);
        world.Step(kFrame);
        events->PointerUp(0, at);
        world.Step(kFrame);
    }
    /// Holds `key` for a few frames and lets it go.
    void Press(const std::string& key) {
        const std::string path = platform::control_paths::Keyboard(key);
        input->WriteButton(path, true);
        Run(3 * kFrame);
        input->WriteButton(path, false);
        world.Step(kFrame);
    }
};

// --- the Gravity Eye lands where the finger aimed

struct GravityCase {
    std::string name;
    ::Team team;
    glm::vec2 drag;    ///< pixels from the press; (0, 0): a tap
    float reachShare;  ///< how far along the aim the ball lands, as a share of the range
    float screenUp;    ///< +1: up the screen, -1: down, 0: along her facing (a tap)
};

class GravityEyeAim : public ::testing::TestWithParam<GravityCase> {};

// Drags on the button in the C2 place, lets go, waits for the cast and compares the ball's
// position with a point worked out from the hero's position, the aim and the ability's range.
TEST_P(GravityEyeAim, TheBallLandsOnThePointAimedDuringThePress) {
    const GravityCase& c = GetParam();
    KitBar s(::Heroes::Jelina, c.team);
    ASSERT_TRUE(s.hero);
    // The unchecked cast holds because this test builds its scene with Jelina. The step after it
    // gives the bar a frame to show the secondary buttons, which the check on ActiveInHierarchy
    // then confirms.
    static_cast<VYR::Actor::Hero::VYR_Hero_Jelina_Actor*>(s.hero)->SetIsQueenMode(true);
    s.world.Step(kFrame);
    Ability* eye = s.Slot(VYR_EAbilityInputType::C2_SECONDARY);
    ASSERT_TRUE(eye);
    ASSERT_TRUE(s.scene.abilityBar.Button("C2_SECONDARY")->gameObject().ActiveInHierarchy());
    // Position and facing are read before the press, so nothing that happens during the cast can
    // shift the expected point.
    const glm::vec3 from = s.hero->transform().Position();
    const glm::vec3 facing = s.hero->transform().Forward();
    s.events->PointerDown(0, kCastTwo);
    s.world.Step(kFrame);
    // The drag arrives in four equal moves, one per frame, like a finger's: 50 pixels become steps
    // of 12.5.
    for (int i = 1; i <= 4; ++i) {
        s.events->PointerMove(0, kCastTwo + c.drag * (static_cast<float>(i) / 4.0f));
        s.world.Step(kFrame);
    }
    s.events->PointerUp(0, kCastTwo + c.drag);
    // No step lies between the release and this check, so letting go must use the ability at once.
    EXPECT_EQ(eye->AbilityCurrentState(), EAbilityState::USED);
    s.Run(0.5f);  // 0.05 s of aim and the 0.3 s cast
    const auto controllers = s.world.FindComponents<Jelina::VYR_Jelina_GravityEye_Controller>();
    ASSERT_EQ(controllers.size(), 1u);
    ASSERT_TRUE(controllers.front()->IsBallShown());
    const auto* ball = controllers.front()->GravityEyeBall();
    ASSERT_TRUE(ball);
    // Up the screen is away from the player's base: world +z for HELL, -z for HEAVEN.
    const float up = c.team == ::Team::HEAVEN ? -1.0f : 1.0f;
    // A drag gives a direction straight along z. A tap has none, so the hero's facing is used with
    // its height removed, and normalizing below restores its length to 1.
    const glm::vec3 along =
        c.screenUp != 0.0f ? glm::vec3(0, 0, up * c.screenUp) : glm::vec3(facing.x, 0, facing.z);
    const glm::vec3 expected = from + glm::normalize(along) * eye->AbilityRange() * c.reachShare;
    const glm::vec3 at = ball->transform().Position();
    // Only the ground position is compared; the ball's height is left open.
    EXPECT_NEAR(at.x, expected.x, 0.15f);
    EXPECT_NEAR(at.z, expected.z, 0.15f);
}

// A full drag is 0.14 x 720 pixels; 50 pixels are about half of it.
constexpr float kHalf = 50.0f / (0.14f * 720.0f);

// The same upward drag is run for both teams because the view is mirrored: it must give +z for
// HELL and -z for HEAVEN. Its 50 of 100.8 pixels make a share of about 0.496. The 300 pixel drag
// goes far past a full one and still lands at the range, not beyond it, and a tap also lands at
// full range.
INSTANTIATE_TEST_SUITE_P(
    Drags, GravityEyeAim,
    ::testing::Values(GravityCase{"HalfUpHELL", ::Team::HELL, {0, 50}, kHalf, 1.0f},
                      GravityCase{"HalfUpHEAVEN", ::Team::HEAVEN, {0, 50}, kHalf, 1.0f},
                      GravityCase{"FullDownHELL", ::Team::HELL, {0, -300}, 1.0f, -1.0f},
                      GravityCase{"TapAlongTheFacing", ::Team::HELL, {0, 0}, 1.0f, 0.0f}),
    vyr_test::CaseName<GravityCase>);

// --- keys reach the secondary forms, the sub-abilities and the priority switch

struct KeyCase {
    std::string name;
    ::Heroes hero;
    bool queenMode;                  ///< Jelina's secondaries shown first
    std::vector<std::string> keys;   ///< pressed in turn, a second apart
    VYR_EAbilityInputType launched;  ///< the slot whose ability the last key launches
};

class BarKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(BarKeys, TheLastKeyLaunchesTheButtonShownForIt) {
    const KeyCase& c = GetParam();
    KitBar s(c.hero, ::Team::HELL);
    ASSERT_TRUE(s.hero);
    if (c.queenMode)
        static_cast<VYR::Actor::Hero::VYR_Hero_Jelina_Actor*>(s.hero)->SetIsQueenMode(true);
    // Open ground all round, away from the map's edge by the spawn: a warp has somewhere to
    // land whichever way the keys turn her (one into a wall is refused).
    VYR::Actor::Hero::Placement::TeleportCharacter(
        *s.hero, {-50.0f, s.hero->transform().Position().y, -50.0f});
    s.world.Step(kFrame);
    std::vector<const Ability*> launches;
    std::vector<platform::Subscription> listening;
    for (const auto& ref : s.scene.abilityBar.buttons)
        if (Ability* a = ref->AbilityActorModel())
            listening.push_back(
                a->OnAbilityLaunched().Subscribe([&launches, a] { launches.push_back(a); }));
    for (const std::string& key : c.keys) {
        s.hero->SetResource(s.hero->MaxResource());
        s.Press(key);
        s.Run(0.5f);
    }
    const Ability* expected = s.Slot(c.launched);
    ASSERT_TRUE(expected);
    ASSERT_EQ(launches.size(), c.keys.size()) << "one launch per key";
    EXPECT_EQ(launches.back(), expected) << expected->AbilityName();
}

// Keys 4 and 5 have no fixed ability. After 2 they launch the sub-abilities of C2, after 3 those
// of C3, so the first key of a pair decides what the second one means. In the same way, 1 launches
// C1 or its secondary form depending on queen mode.
INSTANTIATE_TEST_SUITE_P(
    Keys, BarKeys,
    ::testing::Values(
        KeyCase{
            "AdaeStanceAttack", ::Heroes::Adae, false, {"2", "4"}, VYR_EAbilityInputType::C2_SUB_1},
        KeyCase{"AdaeStanceDefence",
                ::Heroes::Adae,
                false,
                {"2", "5"},
                VYR_EAbilityInputType::C2_SUB_2},
        KeyCase{"AdaeWarpLeft", ::Heroes::Adae, false, {"3", "4"}, VYR_EAbilityInputType::C3_SUB_1},
        KeyCase{
            "AdaeWarpRight", ::Heroes::Adae, false, {"3", "5"}, VYR_EAbilityInputType::C3_SUB_2},
        KeyCase{"JelinaEyeOfPaon", ::Heroes::Jelina, false, {"1"}, VYR_EAbilityInputType::C1},
        KeyCase{
            "JelinaSolarBurst", ::Heroes::Jelina, true, {"1"}, VYR_EAbilityInputType::C1_SECONDARY},
        KeyCase{
            "JelinaGravityEye", ::Heroes::Jelina, true, {"2"}, VYR_EAbilityInputType::C2_SECONDARY},
        KeyCase{"AdaePrioritySwitch", ::Heroes::Adae, false, {"f"}, VYR_EAbilityInputType::M}),
    vyr_test::CaseName<KeyCase>);

// The counterpart of the stance and warp rows: without a 2 or 3 before them, 4 and 5 must launch
// nothing on the bar.
TEST(BarKeysSubAbilities, NoSubAbilityShownLeavesTheSubAbilityKeysIdle) {
    KitBar s(::Heroes::Adae, ::Team::HEAVEN);
    ASSERT_TRUE(s.hero);
    int launches = 0;
    std::vector<platform::Subscription> listening;
    for (const auto& ref : s.scene.abilityBar.buttons)
        if (Ability* a = ref->AbilityActorModel())
            listening.push_back(a->OnAbilityLaunched().Subscribe([&launches] { ++launches; }));
    s.Press("4");
    s.Press("5");
    EXPECT_EQ(launches, 0);
}

TEST(BarKeysTap, AKeyTappedWithinOneFrameStillCasts) {
    KitBar s(::Heroes::Adae, ::Team::HELL);
    ASSERT_TRUE(s.hero);
    Ability* dash = s.Slot(VYR_EAbilityInputType::C1);
    ASSERT_TRUE(dash);
    int launches = 0;
    const platform::Subscription listening =
        dash->OnAbilityLaunched().Subscribe([&launches] { ++launches; });
    // Press and release are both written before the world steps, so the key is already up when the
    // frame runs. The input has to remember the press itself, since looking at the final state
    // alone would lose the cast.
    s.input->WriteButton(platform::control_paths::Keyboard("1"), true);
    s.input->WriteButton(platform::control_paths::Keyboard("1"), false);
    s.world.Step(kFrame);
    EXPECT_EQ(launches, 1);
    EXPECT_EQ(dash->AbilityUsageState(), EAbilityUsageState::WAITING);
}

// Jelina's second auto attack sits on the priority button. Pressing it changes which targets the
// running attack loop prefers, and pressing the attack key changes that back.
TEST(PrioritySwitchButton, TurnsTheAttackLoopToItsKindsUntilTheNextAttackPress) {
    KitBar s(::Heroes::Jelina, ::Team::HELL);
    ASSERT_TRUE(s.hero);
    // Exactly two are needed so that front() and back() are different abilities: the attack and
    // the one on the priority button.
    ASSERT_EQ(s.hero->AutoAttacks().size(), 2u);
    const Ability* attack = s.hero->AutoAttacks().front().Get();
    const Ability* farm = s.Slot(VYR_EAbilityInputType::M);
    ASSERT_TRUE(farm);
    EXPECT_EQ(farm, s.hero->AutoAttacks().back().Get());
    EXPECT_NE(s.scene.abilityBar.Button("AA")->AbilityActorModel(), farm)
        << "the attack button keeps the attack";
    // The loop is a component on the attack ability's own object, so one controller is read both
    // after f and after space.
    auto* loop =
        attack->gameObject()
            .GetComponent<VYR::Controllers::Abilities::VYR_Abs_HeroAutoAttack_Controller>();
    ASSERT_TRUE(loop);
    s.Press("f");
    s.Run(0.2f);
    EXPECT_EQ(loop->CurrentTargetPriority(), farm->DefaultTargetingPriority());
    // If both abilities had the same priority, the checks before and after the switch could not
    // tell them apart.
    EXPECT_NE(farm->DefaultTargetingPriority(), attack->DefaultTargetingPriority());
    s.Run(2.0f);
    s.Press("space");
    s.Run(0.2f);
    EXPECT_EQ(loop->CurrentTargetPriority(), attack->DefaultTargetingPriority());
}

// --- Jelina's dash: press 1, then within the window the overlay button (key 4 or a tap)

struct DashCase {
    std::string name;
    bool byKey;  ///< key 4; otherwise a tap on the overlay, where the Eye of Paon's button is
};

class JelinaDash : public ::testing::TestWithParam<DashCase> {};

TEST_P(JelinaDash, TheOverlayButtonShownAfterTheEyeLaunchesTheDash) {
    KitBar s(::Heroes::Jelina, ::Team::HELL);
    ASSERT_TRUE(s.hero);
    auto* eye = s.EyeOfPaon();
    ASSERT_TRUE(eye);
    const platform::GameObject* overlay =
        s.ButtonOf(VYR_EAbilityInputType::C1)->GetParts().overlaySubAbility.Get();
    ASSERT_TRUE(overlay) << "the Eye of Paon's button has an overlay";
    EXPECT_FALSE(overlay->ActiveInHierarchy()) << "hidden until the eye is thrown";
    std::vector<bool> dashes;
    const platform::Subscription listening =
        eye->OnDash().Subscribe([&dashes](bool d) { dashes.push_back(d); });
    s.Press("1");
    s.Run(eye->_castDuration + 0.1f);
    ASSERT_TRUE(eye->ShowOverlayAbility());
    ASSERT_TRUE(overlay->ActiveInHierarchy()) << "shown during the dash window";
    if (GetParam().byKey)
        s.Press("4");
    else
        s.Click(*overlay);
    s.Run(0.1f);
    ASSERT_FALSE(dashes.empty()) << "no dash";
    EXPECT_TRUE(dashes.front());
    EXPECT_FALSE(overlay->ActiveInHierarchy()) << "the dash hides the button";
    if (!GetParam().byKey) {
        EXPECT_EQ(overlay->GetComponent<platform::ui::RectTransform>()->ScreenRect().Center(),
                  kCastOne)
            << "the second press is where the first was";
    }
}

INSTANTIATE_TEST_SUITE_P(Presses, JelinaDash,
                         ::testing::Values(DashCase{"Key4", true},
                                           DashCase{"TapOnTheOverlay", false}),
                         vyr_test::CaseName<DashCase>);

TEST(JelinaDashWindow, Key4AfterTheWindowDoesNothing) {
    KitBar s(::Heroes::Jelina, ::Team::HELL);
    ASSERT_TRUE(s.hero);
    auto* eye = s.EyeOfPaon();
    ASSERT_TRUE(eye);
    int dashes = 0;
    const platform::Subscription listening = eye->OnDash().Subscribe([&dashes](bool) { ++dashes; });
    s.Press("1");
    s.Run(eye->_castDuration + eye->_eyeOfPaonDashTimeWindow + 0.3f);
    EXPECT_FALSE(eye->ShowOverlayAbility());
    s.Press("4");
    s.Run(0.2f);
    EXPECT_EQ(dashes, 0);
}

// --- the "+" button of every kind of button follows the hero's points

struct LevelUpCase {
    std::string name;
    ::Heroes hero;
    VYR_EAbilityInputType spend;    ///< the slot the hero's only point goes to
    std::vector<std::string> keys;  ///< pressed after it, to bring the button up
    bool queenMode;
    VYR_EAbilityInputType slot;  ///< the button looked at
    bool overlayShown;           ///< the dash overlay is up while it is looked at
};

class LevelUpButtons : public ::testing::TestWithParam<LevelUpCase> {};

TEST_P(LevelUpButtons, ShownExactlyWhileThereIsAPointAndAClickWithoutOneDoesNothing) {
    const LevelUpCase& c = GetParam();
    KitBar s(c.hero, ::Team::HELL);
    ASSERT_TRUE(s.hero);
    // A fresh hero with its one point: every level taken from it is one the point paid.
    s.hero->SetAbilityPoints(1);
    VYR_AbilityButton* spend = s.ButtonOf(c.spend);
    ASSERT_TRUE(spend && spend->AbilityActorModel());
    const std::int32_t spentFrom = spend->AbilityActorModel()->CurrentLevel();
    s.Click(spend->GetParts().levelUpButton->gameObject());
    ASSERT_EQ(spend->AbilityActorModel()->CurrentLevel(), spentFrom + 1);
    ASSERT_EQ(s.hero->AbilityPoints(), 0);
    if (c.queenMode)
        static_cast<VYR::Actor::Hero::VYR_Hero_Jelina_Actor*>(s.hero)->SetIsQueenMode(true);
    for (const std::string& key : c.keys) {
        s.hero->SetResource(s.hero->MaxResource());
        s.Press(key);
    }
    s.Run(0.5f);  // past the Eye of Paon's cast, well within the stance's 2 s

    VYR_AbilityButton* button = s.ButtonOf(c.slot);
    ASSERT_TRUE(button && button->AbilityActorModel());
    ASSERT_TRUE(button->gameObject().ActiveInHierarchy()) << "the button is up";
    if (c.overlayShown) {
        ASSERT_TRUE(button->GetParts().overlaySubAbility->ActiveInHierarchy());
    }
    Ability* model = button->AbilityActorModel();
    const std::int32_t level = model->CurrentLevel();
    ASSERT_FALSE(model->IsMaxLevel());
    platform::ui::Button* plus = button->GetParts().levelUpButton.Get();
    ASSERT_TRUE(plus);
    EXPECT_FALSE(plus->gameObject().ActiveInHierarchy()) << "no point: no \"+\"";
    plus->Press();  // even a press that reaches it
    button->LevelUp();
    EXPECT_EQ(model->CurrentLevel(), level) << "no free level";
    EXPECT_EQ(s.hero->AbilityPoints(), 0);

    s.hero->SetAbilityPoints(1);
    ASSERT_TRUE(plus->gameObject().ActiveInHierarchy()) << "a point: \"+\"";
    s.Click(plus->gameObject());
    EXPECT_EQ(model->CurrentLevel(), level + 1);
    EXPECT_EQ(s.hero->AbilityPoints(), 0);
    EXPECT_FALSE(plus->gameObject().ActiveInHierarchy());
}

using In = VYR_EAbilityInputType;
INSTANTIATE_TEST_SUITE_P(
    Kinds, LevelUpButtons,
    ::testing::Values(
        LevelUpCase{"MainAdae", ::Heroes::Adae, In::C3, {}, false, In::C1, false},
        LevelUpCase{
            "SubAbilitySpearFan", ::Heroes::Adae, In::C3, {"2"}, false, In::C2_SUB_1, false},
        LevelUpCase{
            "SubAbilitySpearWard", ::Heroes::Adae, In::C3, {"2"}, false, In::C2_SUB_2, false},
        LevelUpCase{
            "SecondaryFormSolarBurst", ::Heroes::Jelina, In::C3, {}, true, In::C1_SECONDARY, false},
        LevelUpCase{
            "SecondaryFormGravityEye", ::Heroes::Jelina, In::C3, {}, true, In::C2_SECONDARY, false},
        LevelUpCase{"UnderTheDashOverlay", ::Heroes::Jelina, In::C2, {"1"}, false, In::C1, true}),
    vyr_test::CaseName<LevelUpCase>);

// --- the description card says what its numbers are

TEST(AbilityDescriptionCard, LabelsTheCooldownAndTheManaCost) {
    KitBar s(::Heroes::Adae, ::Team::HELL);
    ASSERT_TRUE(s.hero);
    const Ability* rush = s.Slot(VYR_EAbilityInputType::C1);
    ASSERT_TRUE(rush);
    ASSERT_EQ(rush->Cooldown(), 9.0f);
    ASSERT_EQ(rush->ManaCost(), 40);
    s.events->PointerDown(0, kCastOne);
    s.Run(0.8f);
    const platform::GameObject* panel = s.world.Find("AbilityButton_C1Description");
    ASSERT_TRUE(panel && panel->ActiveInHierarchy());
    const auto text = [panel](const char* name) {
        return panel->transform()
            .Find(name)
            ->gameObject()
            .GetComponent<platform::ui::Text>()
            ->GetText();
    };
    EXPECT_EQ(text("Cooldown"), "Cooldown 9 s");
    EXPECT_EQ(text("Mana"), "Mana 40");
    s.events->PointerUp(0, kCastOne);
}

TEST(AbilityBarTexts, AZeroReadsAsNone) {
    using namespace VYR::Hud::AbilityBarTexts;
    const auto english = [](const Entry& e) { return vyr_test::English(e.key, e.arguments); };
    EXPECT_EQ(english(CooldownLabel(1.5f)), "Cooldown 1.5 s");
    EXPECT_EQ(english(CooldownLabel(0.0f)), "No cooldown");
    EXPECT_EQ(english(ManaLabel(0)), "No mana cost");
    EXPECT_EQ(english(ManaLabel(65)), "Mana 65");
}

}  // namespace
