/*
 * Writes values to input controls and checks what the actions of a PlayerInput make of them. The
 * fixture builds a world with an InputSystem, a hero and its PlayerInput with the standard
 * actions; a test then sets controls by path, directly or through an on-screen control, and reads
 * the bound action right away, with no world step in between. The last test leaves the fixture
 * aside because it needs a world that has no InputSystem.
 */
#include "platform/input/player_input.h"

#include <gtest/gtest.h>

#include "input/player_actions.h"
#include "platform/input/control_path.h"
#include "platform/input/input_system.h"
#include "platform/input/on_screen_control.h"
#include "platform/log/log.h"
#include "platform/scene/world.h"

using namespace platform;

namespace {

// An on-screen control driven directly by the test.
class TestStick : public OnScreenControl {
  public:
    void Push(glm::vec2 v) { SendValueToControl(v); }
};

struct PlayerInputTest : ::testing::Test {
    World world;
    // Members are constructed in the order they are declared: the InputSystem has to be in the
    // world before the PlayerInput is added, or the actions stay disabled as in the last test.
    InputSystem& input = world.AddService<InputSystem>();
    GameObject& hero = world.CreateObject("Hero");
    PlayerInput& player = hero.AddComponent<PlayerInput>();

    PlayerInputTest() { VYR::Input::AddStandardActions(player.Actions()); }
    InputAction& Movement() { return *player.FindAction(VYR::Input::kMovement); }
};

}  // namespace

TEST_F(PlayerInputTest, StandardActionsAreBoundToVirtualSticksGamepadAndKeys) {
    ASSERT_NE(player.FindAction("abilityTargetting"), nullptr);
    ASSERT_NE(player.FindAction("cameraMovement"), nullptr);
    input.WriteControl("<VirtualStick>/movement", glm::vec2(0.0f, 0.5f));
    EXPECT_EQ(Movement().ReadValue<glm::vec2>(), glm::vec2(0.0f, 0.5f));
    // The stick goes back to zero first, so that the key alone accounts for the next reading.
    input.WriteControl("<VirtualStick>/movement", glm::vec2(0.0f));
    input.WriteButton(control_paths::Keyboard("leftArrow"), true);
    EXPECT_EQ(Movement().ReadValue<glm::vec2>(), glm::vec2(-1.0f, 0.0f));
    input.WriteButton(control_paths::Keyboard("leftArrow"), false);
    input.WriteControl(control_paths::kGamepadRightStick, glm::vec2(1.0f, 0.0f));
    EXPECT_EQ(player.FindAction("abilityTargetting")->ReadValue<glm::vec2>(),
              glm::vec2(1.0f, 0.0f));
    EXPECT_EQ(Movement().ReadValue<glm::vec2>(), glm::vec2(0.0f));

    InputAction& slot = VYR::Input::AddButtonAction(player.Actions(), "ability1");
    input.WriteButton(control_paths::VirtualButton("ability1"), true);
    EXPECT_TRUE(slot.IsPressed());
}

TEST_F(PlayerInputTest, FoundFromChildrenAndDisabledWithTheComponent) {
    GameObject& child = world.CreateObject("Weapon", &hero.transform());
    EXPECT_EQ(child.GetComponentInParent<PlayerInput>(), &player);

    input.WriteControl("<Gamepad>/leftStick", glm::vec2(1.0f, 0.0f));
    EXPECT_TRUE(Movement().IsInProgress());
    int cancels = 0;
    // Subscribed while the action is already in progress, so the count covers only the cancel that
    // deactivating the hero brings about.
    auto sub = Movement().canceled.Subscribe([&](auto&) { ++cancels; });
    hero.SetActive(false);
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(Movement().Enabled());
}

TEST_F(PlayerInputTest, OnScreenControlFeedsTheActionAndResetsWhenDisabled) {
    GameObject& hud = world.CreateObject("Joystick");
    TestStick& stick = hud.AddComponent<TestStick>();
    stick.SetControlPath("<VirtualStick>/movement");
    std::vector<InputActionPhase> phases;
    auto s1 = Movement().started.Subscribe([&](auto& c) { phases.push_back(c.phase); });
    auto s2 = Movement().canceled.Subscribe([&](auto& c) { phases.push_back(c.phase); });

    stick.Push(glm::vec2(0.6f, 0.8f));
    EXPECT_EQ(Movement().ReadValue<glm::vec2>(), glm::vec2(0.6f, 0.8f));
    hud.SetActive(false);  // the joystick disappears while held
    EXPECT_EQ(Movement().ReadValue<glm::vec2>(), glm::vec2(0.0f));
    // Exactly one start and one cancel: disabling the control ends the press once and does not
    // repeat the event.
    EXPECT_EQ(phases, (std::vector{InputActionPhase::Started, InputActionPhase::Canceled}));
}

TEST_F(PlayerInputTest, ChangingTheControlPathReleasesTheOldControl) {
    GameObject& hud = world.CreateObject("Stick");
    TestStick& stick = hud.AddComponent<TestStick>();
    stick.SetControlPath("<VirtualStick>/movement");
    stick.Push(glm::vec2(1.0f, 0.0f));
    stick.SetControlPath("<VirtualStick>/cameraMovement");
    // The test does not push the stick back itself; the zero comes from SetControlPath, without
    // which the old control would stay at (1, 0).
    EXPECT_EQ(input.ReadControl("<VirtualStick>/movement"), glm::vec2(0.0f));
    stick.Push(glm::vec2(0.0f, 1.0f));
    EXPECT_EQ(player.FindAction("cameraMovement")->ReadValue<glm::vec2>(), glm::vec2(0.0f, 1.0f));
}

TEST(PlayerInputWithoutSystem, WarnsAndStaysDisabled) {
    // Capturing starts before the component is added, so that a warning given while it is set up
    // is caught too.
    LogCapture log;
    World world;
    GameObject& hero = world.CreateObject("Hero");
    PlayerInput& player = hero.AddComponent<PlayerInput>();
    VYR::Input::AddStandardActions(player.Actions());
    EXPECT_FALSE(player.Actions().Enabled());
    EXPECT_TRUE(log.Contains("the world has no InputSystem"));
}
