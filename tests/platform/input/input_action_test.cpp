/*
 * Writes control values into an InputSystem and checks how the actions of an InputActionMap react.
 * A write updates the enabled actions bound to that path before it returns, so no frame has to run
 * and the result can be read on the next line. Tests of notifications attach a Recorder once the
 * map is enabled and compare its trace, in order and with values. Take empties the trace, so each
 * comparison covers only the writes since the one before.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/input_action_map.h"
#include "platform/input/input_system.h"
#include "platform/log/log.h"

using namespace platform;

namespace {

// Records every notification of an action as "started(x,y)" etc.
struct Recorder {
    std::vector<std::string> trace;
    // Keeps the listeners registered for as long as the recorder lives. Being declared after
    // trace, it is destroyed first, so no listener is left that could write to a dead trace.
    std::vector<Subscription> subs;

    // The listeners capture this, so a recorder must not be copied or moved after it is built.
    explicit Recorder(InputAction& a) {
        subs.push_back(a.started.Subscribe([this](auto& c) { Add("started", c); }));
        subs.push_back(a.performed.Subscribe([this](auto& c) { Add("performed", c); }));
        subs.push_back(a.canceled.Subscribe([this](auto& c) { Add("canceled", c); }));
    }
    // Reads each action as a 2D value, buttons included, which is why a pressed button shows up as
    // (1,0).
    void Add(const char* what, const InputActionContext& c) {
        const glm::vec2 v = c.ReadValue<glm::vec2>();
        // The action's stored value must already be the one the context reports.
        EXPECT_EQ(c.action->ReadValue<glm::vec2>(), v) << what;
        char buf[64];
        // %g drops trailing zeros, so 0.5f gives "0.5" and 1.0f gives "1", as the expected traces
        // are written.
        std::snprintf(buf, sizeof buf, "%s(%g,%g)", what, v.x, v.y);
        trace.emplace_back(buf);
    }
    std::vector<std::string> Take() { return std::exchange(trace, {}); }
};

using Trace = std::vector<std::string>;

// The map is declared after the input system and so is destroyed before it, while the system its
// actions were enabled on still exists.
struct InputActionTest : ::testing::Test {
    InputSystem input;
    InputActionMap map;
};

}  // namespace

// The first value away from zero gives started and then performed, later changes give performed
// alone, and a return to zero gives canceled. After that the next movement begins with started
// again.
TEST_F(InputActionTest, StickActionStartsPerformsOnEveryChangeAndCancelsAtZero) {
    InputAction& move = map.AddAction("movement", InputActionType::Value2D);
    move.AddBinding("<VirtualStick>/movement");
    map.Enable(input);
    Recorder r(move);

    input.WriteControl("<VirtualStick>/movement", glm::vec2(0.5f, 0.0f));
    EXPECT_EQ(r.Take(), (Trace{"started(0.5,0)", "performed(0.5,0)"}));
    EXPECT_EQ(move.Phase(), InputActionPhase::Performed);

    input.WriteControl("<VirtualStick>/movement", glm::vec2(0.5f, 0.0f));  // same value
    EXPECT_TRUE(r.Take().empty());

    input.WriteControl("<VirtualStick>/movement", glm::vec2(0.0f, -1.0f));
    EXPECT_EQ(r.Take(), (Trace{"performed(0,-1)"}));
    EXPECT_EQ(move.ReadValue<glm::vec2>(), glm::vec2(0.0f, -1.0f));

    input.WriteControl("<VirtualStick>/movement", glm::vec2(0.0f));
    EXPECT_EQ(r.Take(), (Trace{"canceled(0,0)"}));
    EXPECT_EQ(move.Phase(), InputActionPhase::Waiting);
    EXPECT_FALSE(move.IsInProgress());

    input.WriteControl("<VirtualStick>/movement", glm::vec2(0.25f, 0.25f));
    EXPECT_EQ(r.Take(), (Trace{"started(0.25,0.25)", "performed(0.25,0.25)"}));
}

TEST_F(InputActionTest, ButtonActionStartsAndPerformsOnPressCancelsOnRelease) {
    InputAction& fire = map.AddAction("ability1", InputActionType::Button);
    fire.AddBinding("<VirtualButton>/ability1").AddBinding("<Keyboard>/1");
    map.Enable(input);
    Recorder r(fire);

    input.WriteButton("<VirtualButton>/ability1", true);
    EXPECT_EQ(r.Take(), (Trace{"started(1,0)", "performed(1,0)"}));
    EXPECT_TRUE(fire.IsPressed());

    // The action counts as pressed while at least one of its bindings is held, so swapping from
    // the button to the key without a gap sends nothing.
    input.WriteButton("<Keyboard>/1", true);  // second binding: still the same press
    input.WriteButton("<VirtualButton>/ability1", false);
    EXPECT_TRUE(r.Take().empty());
    EXPECT_TRUE(fire.IsPressed());

    input.WriteButton("<Keyboard>/1", false);
    EXPECT_EQ(r.Take(), (Trace{"canceled(0,0)"}));
    EXPECT_FALSE(fire.IsPressed());
}

// 0.3 does not press and 0.6 does. Going on to 0.9 updates the value but sends no second
// performed. The release at 0.2 reports the real trigger value, so canceled does not always carry
// zero.
TEST_F(InputActionTest, AnalogButtonCrossesThePressPoint) {
    InputAction& b = map.AddAction("b", InputActionType::Button);
    b.AddBinding("<Gamepad>/rightTrigger");
    map.Enable(input);
    Recorder r(b);
    input.WriteControl("<Gamepad>/rightTrigger", 0.3f);
    EXPECT_TRUE(r.Take().empty());
    EXPECT_FALSE(b.IsPressed());
    input.WriteControl("<Gamepad>/rightTrigger", 0.6f);
    input.WriteControl("<Gamepad>/rightTrigger", 0.9f);
    EXPECT_EQ(r.Take(), (Trace{"started(0.6,0)", "performed(0.6,0)"}));
    EXPECT_FLOAT_EQ(b.ReadValue<float>(), 0.9f);
    input.WriteControl("<Gamepad>/rightTrigger", 0.2f);
    EXPECT_EQ(r.Take(), (Trace{"canceled(0.2,0)"}));
}

// The keys held down together and the direction they must add up to.
struct CompositeCase {
    std::vector<const char*> held;
    glm::vec2 expected;
};

TEST_F(InputActionTest, CompositeWasdOppositeKeysCancelDiagonalsNormalised) {
    InputAction& move = map.AddAction("movement", InputActionType::Value2D);
    move.AddCompositeBinding({"<Keyboard>/w", "<Keyboard>/s", "<Keyboard>/a", "<Keyboard>/d"});
    map.Enable(input);
    // About 0.7071. Two keys add up to (1,1), of length 1.414, which is scaled back to length 1 so
    // that diagonals are not faster.
    const float d = 1.0f / std::sqrt(2.0f);
    const std::vector<CompositeCase> cases = {
        {{}, {0, 0}},
        {{"w"}, {0, 1}},
        {{"s"}, {0, -1}},
        {{"a"}, {-1, 0}},
        {{"d"}, {1, 0}},
        {{"w", "d"}, {d, d}},
        {{"s", "a"}, {-d, -d}},
        {{"w", "s"}, {0, 0}},
        {{"a", "d"}, {0, 0}},
        {{"w", "s", "d"}, {1, 0}},
        {{"w", "a", "s", "d"}, {0, 0}},
    };
    for (const CompositeCase& c : cases) {
        // Releases all four keys first, so that no row depends on the keys of the one before.
        for (const char* k : {"w", "a", "s", "d"})
            input.WriteButton(std::string("<Keyboard>/") + k, false);
        for (const char* k : c.held) input.WriteButton(std::string("<Keyboard>/") + k, true);
        const glm::vec2 v = move.ReadValue<glm::vec2>();
        EXPECT_NEAR(v.x, c.expected.x, 1e-6f) << c.held.size();
        EXPECT_NEAR(v.y, c.expected.y, 1e-6f) << c.held.size();
        // The small margin allows for rounding in the diagonals.
        EXPECT_LE(glm::length(v), 1.0f + 1e-6f);
    }
}

// Pressing a while d is held gives 1 - 1 = 0, which ends the movement although two keys are down.
// Releasing d then leaves -1, and that counts as a new start.
TEST_F(InputActionTest, CompositeKeySequenceNotifications) {
    InputAction& move = map.AddAction("movement", InputActionType::Value2D);
    move.AddCompositeBinding({"<Keyboard>/w", "<Keyboard>/s", "<Keyboard>/a", "<Keyboard>/d"});
    map.Enable(input);
    Recorder r(move);
    input.WriteButton("<Keyboard>/d", true);
    input.WriteButton("<Keyboard>/a", true);   // cancels d: value back to zero
    input.WriteButton("<Keyboard>/d", false);  // a alone
    input.WriteButton("<Keyboard>/a", false);
    EXPECT_EQ(r.Take(), (Trace{"started(1,0)", "performed(1,0)", "canceled(0,0)", "started(-1,0)",
                               "performed(-1,0)", "canceled(0,0)"}));
}

// The binding that left zero last drives the action. Another write to a control that is already
// away from zero does not make it newer, so the stick's 0.3 is held back and sends nothing. When
// the gamepad returns to zero, the action falls back to the stick's latest value, 0.3 and not 0.2,
// without a canceled in between.
TEST_F(InputActionTest, LastActuatedBindingDrivesAndFallsBack) {
    InputAction& move = map.AddAction("movement", InputActionType::Value2D);
    move.AddBinding("<VirtualStick>/movement").AddBinding("<Gamepad>/leftStick");
    map.Enable(input);
    Recorder r(move);

    input.WriteControl("<VirtualStick>/movement", glm::vec2(0.2f, 0.0f));
    input.WriteControl("<Gamepad>/leftStick", glm::vec2(0.0f, 0.8f));  // newer: drives
    EXPECT_EQ(move.ReadValue<glm::vec2>(), glm::vec2(0.0f, 0.8f));
    input.WriteControl("<VirtualStick>/movement", glm::vec2(0.3f, 0.0f));  // still older
    EXPECT_EQ(move.ReadValue<glm::vec2>(), glm::vec2(0.0f, 0.8f));
    input.WriteControl("<Gamepad>/leftStick", glm::vec2(0.0f));  // back to the stick
    EXPECT_EQ(move.ReadValue<glm::vec2>(), glm::vec2(0.3f, 0.0f));
    input.WriteControl("<VirtualStick>/movement", glm::vec2(0.0f));
    EXPECT_EQ(r.Take(), (Trace{"started(0.2,0)", "performed(0.2,0)", "performed(0,0.8)",
                               "performed(0.3,0)", "canceled(0,0)"}));
}

// Upper and lower case make no difference, neither in bindings nor in writes and reads. The whole
// path must match, though: movementX begins with the bound path and still does not reach the
// action.
TEST_F(InputActionTest, ControlPathsRouteOnlyToTheirActionsIgnoringCase) {
    InputAction& move = map.AddAction("movement", InputActionType::Value2D);
    InputAction& cam = map.AddAction("cameraMovement", InputActionType::Value2D);
    move.AddBinding("<VirtualStick>/movement");
    cam.AddBinding("<virtualstick>/CameraMovement");
    map.Enable(input);

    input.WriteControl("<VIRTUALSTICK>/cameramovement", glm::vec2(1.0f, 0.0f));
    EXPECT_EQ(cam.ReadValue<glm::vec2>(), glm::vec2(1.0f, 0.0f));
    EXPECT_EQ(move.ReadValue<glm::vec2>(), glm::vec2(0.0f));
    EXPECT_EQ(input.ReadControl("<VirtualStick>/cameraMovement"), glm::vec2(1.0f, 0.0f));
    input.WriteControl("<VirtualStick>/movementX", glm::vec2(1.0f, 0.0f));  // a different control
    EXPECT_EQ(move.ReadValue<glm::vec2>(), glm::vec2(0.0f));
}

TEST_F(InputActionTest, MalformedPathsAndValuesAreRejectedWithAMessage) {
    // Has to exist before the bad calls, since it is asked for their messages afterwards.
    LogCapture log;
    InputAction& move = map.AddAction("movement", InputActionType::Value2D);
    // No angle brackets, no control name, no device name, and a space in the device name. A
    // rejected path still returns the action, so the chain goes on and logs all four.
    move.AddBinding("Keyboard/w")
        .AddBinding("<Keyboard>")
        .AddBinding("<>/w")
        .AddBinding("<Key board>/w");
    EXPECT_EQ(move.BindingCount(), 0u);
    EXPECT_EQ(log.CountContaining("Input action 'movement': malformed control path"), 4);

    EXPECT_FALSE(input.WriteControl("leftStick", glm::vec2(1.0f)));
    // Rejected as a whole, so the control keeps its zero. A stored NaN would differ from itself in
    // any later check for a change.
    EXPECT_FALSE(input.WriteControl("<Gamepad>/leftStick", glm::vec2(NAN, 0.0f)));
    EXPECT_EQ(input.ReadControl("<Gamepad>/leftStick"), glm::vec2(0.0f));
    EXPECT_TRUE(log.Contains("malformed control path 'leftStick'"));
    EXPECT_TRUE(log.Contains("non-finite value"));
}

// A disabled action misses the writes, but the input system still stores them. Enabling therefore
// starts from (1,0), written in the meantime, and not from the (0,1) held before.
TEST_F(InputActionTest, DisableCancelsInProgressAndEnableStartsFromHeldControls) {
    InputAction& move = map.AddAction("movement", InputActionType::Value2D);
    move.AddBinding("<Gamepad>/leftStick");
    map.Enable(input);
    Recorder r(move);
    input.WriteControl("<Gamepad>/leftStick", glm::vec2(0.0f, 1.0f));
    // Drops the started and performed of this write, which are not what the test is about.
    r.Take();

    map.Disable();
    EXPECT_EQ(r.Take(), (Trace{"canceled(0,0)"}));
    EXPECT_EQ(move.Phase(), InputActionPhase::Disabled);
    input.WriteControl("<Gamepad>/leftStick", glm::vec2(1.0f, 0.0f));  // not listened to
    EXPECT_TRUE(r.Take().empty());
    EXPECT_EQ(move.ReadValue<glm::vec2>(), glm::vec2(0.0f));

    map.Enable(input);  // the stick is still held
    EXPECT_EQ(r.Take(), (Trace{"started(1,0)", "performed(1,0)"}));
}

TEST_F(InputActionTest, ActionsAndBindingsAddedWhileEnabledWorkAtOnce) {
    map.Enable(input);
    // Written before any action listens to the key. The binding added later reads the stored
    // state, so the action is pressed without a new write.
    input.WriteButton("<Keyboard>/q", true);
    InputAction& slot = map.AddAction("ability2", InputActionType::Button);
    EXPECT_FALSE(slot.IsPressed());
    slot.AddBinding("<Keyboard>/q");
    EXPECT_TRUE(slot.IsPressed());
    // Adding a name that exists already returns the existing action, with its bindings and state.
    EXPECT_EQ(&map.AddAction("ability2", InputActionType::Button), &slot);
    EXPECT_EQ(map.FindAction("ability2"), &slot);
    EXPECT_EQ(map.FindAction("Ability2"), nullptr);  // action names are exact
}

TEST_F(InputActionTest, ListenerWritingTheSameActionDoesNotReportStaleNotifications) {
    InputAction& move = map.AddAction("movement", InputActionType::Value2D);
    move.AddBinding("<VirtualStick>/movement");
    map.Enable(input);
    // Subscribed before the releasing listener, so it records started before the nested write
    // sends canceled.
    Recorder r(move);
    // A listener that releases the stick as soon as it starts.
    auto sub = move.started.Subscribe(
        [&](auto&) { input.WriteControl("<VirtualStick>/movement", glm::vec2(0.0f)); });
    input.WriteControl("<VirtualStick>/movement", glm::vec2(1.0f, 0.0f));
    // The nested write has already ended the movement when the outer one continues, so its
    // performed(1,0) is dropped. Sent after canceled, it would tell listeners that a released
    // stick is still moving.
    EXPECT_EQ(r.Take(), (Trace{"started(1,0)", "canceled(0,0)"}));
    EXPECT_EQ(move.Phase(), InputActionPhase::Waiting);
}
