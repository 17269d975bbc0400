// The movement joystick's layout on screen, driven as a finger would: the ring stays where the
// finger landed, the knob shows the deflection, and both come back to the designed rest spot.
#include "content/input/movement_joystick.h"

#include <gtest/gtest.h>

#include "platform/input/input_system.h"
#include "platform/scene/world.h"
#include "platform/ui/event_system.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct MovementJoystickLayout : ::testing::Test {
    platform::World world;
    platform::InputSystem& input = world.AddService<platform::InputSystem>();
    platform::ui::EventSystem& events = world.AddService<platform::ui::EventSystem>(world);
    VYR::Content::MovementJoystickObjects ui = VYR::Content::BuildMovementJoystick(world);

    MovementJoystickLayout() {
        events.SetScreenSize({1920.0f, 1080.0f});  // the canvas scales by 1.5
        world.Step(kFrame);
    }
    glm::vec2 Ring() const { return ui.visual->ScreenRect().Center(); }
    glm::vec2 Knob() const { return ui.knob->ScreenRect().Center(); }
    glm::vec2 Rest() const { return ui.region->ScreenRect().Center(); }
};

void ExpectNear(glm::vec2 got, glm::vec2 expected, const char* what) {
    EXPECT_LT(glm::distance(got, expected), 0.01f)
        << what << " at (" << got.x << ", " << got.y << "), expected (" << expected.x << ", "
        << expected.y << ")";
}

TEST_F(MovementJoystickLayout, RingAndKnobRestTogetherAtTheRestSpotFromTheStart) {
    EXPECT_TRUE(ui.visual->gameObject().ActiveInHierarchy());
    EXPECT_TRUE(ui.knob->gameObject().ActiveInHierarchy());
    ExpectNear(Rest(), {384.0f, 324.0f}, "the rest spot");  // the centre of the touch area
    ExpectNear(Ring(), Rest(), "the ring");
    ExpectNear(Knob(), Rest(), "the knob");
}

TEST_F(MovementJoystickLayout, TheRingStaysWhereTheFingerLandedAndTheKnobShowsTheDeflection) {
    const glm::vec2 down{300.0f, 260.0f};
    events.PointerDown(0, down);
    world.Step(kFrame);
    ExpectNear(Ring(), down, "the ring after the press");
    ExpectNear(Knob(), down, "the knob after the press");

    // 30 canvas units right (45 pixels): within the range, the knob is under the finger.
    events.PointerMove(0, down + glm::vec2(45.0f, 0.0f));
    world.Step(kFrame);
    ExpectNear(Ring(), down, "the ring while dragging");
    ExpectNear(Knob(), down + glm::vec2(45.0f, 0.0f), "the knob within the range");

    // Far beyond the range (50 canvas units, 75 pixels): the knob stops on the range's circle.
    events.PointerMove(0, down + glm::vec2(0.0f, 600.0f));
    world.Step(kFrame);
    ExpectNear(Ring(), down, "the ring beyond the range");
    ExpectNear(Knob(), down + glm::vec2(0.0f, 75.0f), "the knob beyond the range");

    events.PointerUp(0, down + glm::vec2(0.0f, 600.0f));
    world.Step(kFrame);
    ExpectNear(Ring(), Rest(), "the ring after the release");
    ExpectNear(Knob(), Rest(), "the knob after the release");
}

TEST_F(MovementJoystickLayout, TheLayoutFollowsAScreenSizeChange) {
    events.SetScreenSize({1280.0f, 720.0f});
    world.Step(kFrame);
    ExpectNear(Rest(), {256.0f, 216.0f}, "the rest spot");
    ExpectNear(Ring(), Rest(), "the ring");
    ExpectNear(Knob(), Rest(), "the knob");
}

}  // namespace
