// The movement joystick driven through the UI event system, as a finger would: pointer down,
// drag and up at screen points (pixels, origin lower-left).
#include <gtest/gtest.h>

#include "content/input/movement_joystick.h"
#include "input/joystick/VYR_DynamicRegionJoystick.h"
#include "input/player_actions.h"
#include "platform/input/input_system.h"
#include "platform/input/player_input.h"
#include "platform/log/log.h"
#include "platform/scene/world.h"
#include "platform/ui/event_system.h"
#include "support/case_names.h"
#include "support/expect_assert.h"

namespace {

using VYR::Input::VYR_DynamicRegionJoystick;

// Tolerance for stick values, which are at most 1 long. Anchored positions are in canvas units and
// in the hundreds, so they get the wider 1e-3.
constexpr float kEps = 1e-5f;
// The region covers [0, 512) x [0, 432) of a 1280 x 720 screen; its centre is its pivot.
constexpr glm::vec2 kRegionCentre{256.0f, 216.0f};

// Plays a finger through EventSystem and looks at the result in two places: the raw virtual
// control the joystick writes, and the Movement action bound to it. Members initialise in
// declaration order, so `world` has to stay first: the references below it point to things it
// holds, and it is destroyed after them.
struct RegionJoystick : ::testing::Test {
    platform::World world;
    platform::InputSystem& input = world.AddService<platform::InputSystem>();
    platform::ui::EventSystem& events = world.AddService<platform::ui::EventSystem>(world);
    VYR::Content::MovementJoystickObjects ui = VYR::Content::BuildMovementJoystick(world);
    platform::PlayerInput& player =
        world.CreateObject("Player").AddComponent<platform::PlayerInput>();
    int started = 0;
    int canceled = 0;
    platform::Subscription a, b;

    // The standard actions are added before the subscriptions because Movement() dereferences what
    // FindAction returns. The counters therefore see each start and cancel from the first press
    // on.
    RegionJoystick() {
        events.SetScreenSize({1280.0f, 720.0f});
        VYR::Input::AddStandardActions(player.Actions());
        player.Actions().Enable(input);
        a = Movement().started.Subscribe([this](auto&) { ++started; });
        b = Movement().canceled.Subscribe([this](auto&) { ++canceled; });
        world.RunFrame(1.0f / 60.0f);  // the joystick takes its rest position
    }
    platform::InputAction& Movement() { return *player.FindAction(VYR::Input::kMovement); }
    glm::vec2 Value() { return Movement().ReadValue<glm::vec2>(); }
    // Reads the control itself, past the action, so a test can tell a missing write from an action
    // that did not react.
    glm::vec2 Stick() { return input.ReadControl("<VirtualStick>/movement"); }
    VYR_DynamicRegionJoystick& Joystick() { return *ui.joystick; }
};

// Builds its own bare world instead of using the fixture, whose joystick already has its
// RectTransform. The DeathTest suffix makes gtest run this suite before the others.
TEST(RegionJoystickDeathTest, AnObjectWithoutARectTransformIsACallerMistake) {
    platform::World world;
    EXPECT_ASSERTS(world.CreateObject("Bare").AddComponent<VYR_DynamicRegionJoystick>(),
                   "\"Bare\": needs a RectTransform on its object");
}

TEST_F(RegionJoystick, PressWithoutDragWritesNothingAndShowsTheGraphicUnderTheFinger) {
    events.PointerDown(0, {200, 200});
    events.PointerMove(0, {205, 203});  // within the drag threshold: no drag
    world.Advance(0.2);
    EXPECT_TRUE(ui.visual->gameObject().ActiveSelf());
    // The graphic sits at the press point measured from the region's centre: (200, 200) - (256,
    // 216) = (-56, -16). The small move to (205, 203) does not shift it.
    EXPECT_NEAR(glm::distance(ui.visual->AnchoredPosition(), glm::vec2(200, 200) - kRegionCentre),
                0.0f, 1e-3f);
    EXPECT_EQ(Stick(), glm::vec2(0.0f));
    events.PointerUp(0, {205, 203});
    EXPECT_EQ(started, 0);
    EXPECT_EQ(canceled, 0);
}

// The offset from the press point is divided by the movement range, here 50: (15, 10) / 50 = (0.3,
// 0.2), then (30, 40) / 50 = (0.6, 0.8). The second move changes the value of an action already in
// progress, so `started` stays at 1.
TEST_F(RegionJoystick, DragWritesTheDeflectionAndMovesTheControl) {
    events.PointerDown(0, {200, 200});
    events.PointerMove(0, {215, 210});
    EXPECT_NEAR(glm::distance(Stick(), glm::vec2(0.3f, 0.2f)), 0.0f, kEps);
    events.PointerMove(0, {230, 240});
    EXPECT_NEAR(glm::distance(Value(), glm::vec2(0.6f, 0.8f)), 0.0f, kEps);
    EXPECT_NEAR(glm::distance(ui.region->AnchoredPosition(), glm::vec2(30, 40)), 0.0f, 1e-3f);
    EXPECT_EQ(started, 1);
    // The stored press point is measured from the screen's centre, not the region's: (200, 200) -
    // (640, 360) = (-440, -160).
    EXPECT_EQ(Joystick().PointerDownPos(), glm::vec2(200, 200) - glm::vec2(640, 360));
}

TEST_F(RegionJoystick, DragBeyondTheRangeGivesLengthOneAndTheControlStopsAtTheRange) {
    events.PointerDown(0, {200, 200});
    events.PointerMove(0, {500, 600});  // (300, 400) away: five ranges
    EXPECT_NEAR(glm::length(Stick()), 1.0f, kEps);
    // An offset of 500 keeps its direction (0.6, 0.8) and loses its excess length. The control
    // stops at 50 * (0.6, 0.8) = (30, 40), the same place as for a drag of exactly one range.
    EXPECT_NEAR(glm::distance(Stick(), glm::vec2(0.6f, 0.8f)), 0.0f, kEps);
    EXPECT_NEAR(glm::distance(ui.region->AnchoredPosition(), glm::vec2(30, 40)), 0.0f, 1e-3f);
}

// A drag past the range on any screen: the canvas scale makes the division by the range round
// differently per screen size, and the value must still never be longer than 1.
using vyr_test::PrintTo;

struct FullDragCase {
    const char* name;
    glm::vec2 screen;
    // Need not be of unit length, since the test normalises it, but must not be zero: normalising
    // divides by the length.
    glm::vec2 direction;
};

struct FullDrag : RegionJoystick, ::testing::WithParamInterface<FullDragCase> {};

TEST_P(FullDrag, NeverLongerThanOne) {
    const FullDragCase& c = GetParam();
    // The fixture has already run a frame at 1280 x 720, so the new size gets a frame of its own
    // before the press.
    events.SetScreenSize(c.screen);
    world.RunFrame(1.0f / 60.0f);
    const glm::vec2 press = c.screen * glm::vec2(0.2f, 0.3f);  // inside the joystick's region
    events.PointerDown(0, press);
    // Reaches are fractions of the screen height, so the shortest drag is 0.25 * 480 = 120 pixels
    // on the small screen. The longest may leave the screen: upwards from 0.3 of the height it
    // ends at 1.3.
    for (float reach : {0.25f, 0.5f, 1.0f}) {
        events.PointerMove(0, press + glm::normalize(c.direction) * (reach * c.screen.y));
        // The upper bound is exact, with no tolerance, because a length even one rounding step
        // above 1 must fail. The next check stops a value that is clearly too short from passing.
        EXPECT_LE(glm::length(Stick()), 1.0f) << reach;
        EXPECT_NEAR(glm::length(Stick()), 1.0f, kEps) << reach;
        EXPECT_NEAR(glm::dot(glm::normalize(Stick()), glm::normalize(c.direction)), 1.0f, kEps);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, FullDrag,
                         ::testing::Values(FullDragCase{"QhdUp", {2560, 1440}, {0, 1}},
                                           FullDragCase{"QhdRight", {2560, 1440}, {1, 0}},
                                           FullDragCase{"QhdDownLeft", {2560, 1440}, {-1, -1}},
                                           FullDragCase{"FullHdUp", {1920, 1080}, {0, 1}},
                                           FullDragCase{"FullHdUpRight", {1920, 1080}, {1, 2}},
                                           FullDragCase{"PhoneUp", {2400, 1080}, {0, 1}},
                                           FullDragCase{"PhoneLeft", {2400, 1080}, {-1, 0}},
                                           FullDragCase{"TabletDown", {2048, 1536}, {0, -1}},
                                           FullDragCase{"SmallUpLeft", {800, 480}, {-3, 1}}),
                         vyr_test::CaseName<FullDragCase>);

// No frame runs between the release and the checks, so the zero, the cancel and the return to the
// rest position must all happen inside PointerUp.
TEST_F(RegionJoystick, ReleaseWritesZeroAtOnceAndCancelsTheAction) {
    events.PointerDown(0, {200, 200});
    events.PointerMove(0, {260, 200});
    ASSERT_TRUE(Movement().IsInProgress());
    events.PointerUp(0, {260, 200});
    EXPECT_EQ(Stick(), glm::vec2(0.0f));
    EXPECT_EQ(canceled, 1);
    EXPECT_FALSE(Movement().IsInProgress());
    EXPECT_EQ(ui.region->AnchoredPosition(), glm::vec2(Joystick().StartPos()));
    EXPECT_EQ(ui.visual->AnchoredPosition(), glm::vec2(0.0f));
    EXPECT_TRUE(ui.visual->gameObject().ActiveSelf());  // not hidden again
}

// The second press gives (20, 0) / 50 = (0.4, 0). Measured from the old touch point, the offset
// would be (-80, 100) and the value a full deflection. The other pointer id also shows that the
// release freed the joystick for a different finger.
TEST_F(RegionJoystick, ANewPressStartsFromItsOwnTouchPoint) {
    events.PointerDown(0, {200, 200});
    events.PointerMove(0, {250, 200});
    events.PointerUp(0, {250, 200});
    events.PointerDown(1, {100, 300});
    events.PointerMove(1, {120, 300});
    EXPECT_NEAR(glm::distance(Stick(), glm::vec2(0.4f, 0.0f)), 0.0f, kEps);
    EXPECT_EQ(started, 2);
}

// Finger 0 holds (20, 0) / 50 = 0.4 to the right. Finger 1 must neither replace that value with
// its own drag of (40, -40) nor end the action by lifting.
TEST_F(RegionJoystick, OnlyThePressingFingerDrivesIt) {
    events.PointerDown(0, {200, 200});
    events.PointerMove(0, {220, 200});
    events.PointerDown(1, {300, 100});  // a second finger on the same region
    events.PointerMove(1, {340, 60});
    EXPECT_NEAR(glm::distance(Stick(), glm::vec2(0.4f, 0.0f)), 0.0f, kEps);
    events.PointerUp(1, {340, 60});
    EXPECT_TRUE(Movement().IsInProgress());
}

TEST_F(RegionJoystick, MovementRangeScalesTheValueAndRejectsNonPositive) {
    Joystick().SetMovementRange(100.0f);
    // Capturing starts after the valid call, so the logged message can come only from the rejected
    // zero. The range stays 100, and (30, 40) / 100 gives (0.3, 0.4) where the default of 50 would
    // give (0.6, 0.8).
    platform::LogCapture log;
    Joystick().SetMovementRange(0.0f);
    EXPECT_EQ(Joystick().movementRange(), 100.0f);
    EXPECT_TRUE(log.Contains("movement range"));
    events.PointerDown(0, {200, 200});
    events.PointerMove(0, {230, 240});
    EXPECT_NEAR(glm::distance(Stick(), glm::vec2(0.3f, 0.4f)), 0.0f, kEps);
}

// No PointerUp is sent: disabling alone has to write the zero and cancel the action, or the stick
// would stay deflected with no finger to release it.
TEST_F(RegionJoystick, DisablingItWhileHeldReleasesTheControl) {
    events.PointerDown(0, {200, 200});
    events.PointerMove(0, {250, 200});
    Joystick().SetEnabled(false);
    EXPECT_EQ(Stick(), glm::vec2(0.0f));
    EXPECT_EQ(canceled, 1);
}

}  // namespace
