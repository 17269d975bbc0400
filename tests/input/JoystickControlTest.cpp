/*
 * Checks how a draggable knob turns its offset from its base into a stepped movement value. The
 * rounding helper is tested first by itself, then the joystick through a small canvas with a base
 * and a knob. The fixture hands pointer data straight to the drag handlers and records each value
 * raised by the movement and release events. A drag moves the knob, while a frame publishes the
 * value, so the tests alternate the two and allow for the delay between them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "input/joystick/JoystickControl.h"
#include "platform/scene/world.h"
#include "platform/ui/event_system.h"
#include "platform/ui/ui_factory.h"
#include "support/case_names.h"

namespace {

using vyr_test::PrintTo;

using VYR::Input::JoystickControl;
using VYR::Input::RoundHalfToEven;

struct RoundCase {
    const char* name;
    float in;
    float out;
};

class HalfToEven : public ::testing::TestWithParam<RoundCase> {};

TEST_P(HalfToEven, RoundsTiesToTheEvenNeighbour) {
    // Exact comparison: 2.5 goes down to 2 but 3.5 goes up to 4, as ties go to the even neighbour
    // and not away from zero.
    EXPECT_EQ(RoundHalfToEven(GetParam().in), GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(
    Joystick, HalfToEven,
    ::testing::Values(RoundCase{"TieUpIsEven", 2.5f, 2}, RoundCase{"TieDownIsEven", 3.5f, 4},
                      RoundCase{"NegativeTieUp", -2.5f, -2},
                      RoundCase{"NegativeTieDown", -3.5f, -4}, RoundCase{"BelowHalf", 2.4f, 2},
                      RoundCase{"AboveHalf", 2.6f, 3}, RoundCase{"SmallNegative", -0.4f, 0},
                      RoundCase{"Whole", 7.0f, 7}),
    vyr_test::CaseName<RoundCase>);

// Needed apart from the table above because -0.0f == 0.0f, so an equality check cannot see a lost
// sign.
TEST(HalfToEven, KeepsTheSignOfZero) {
    EXPECT_TRUE(std::signbit(RoundHalfToEven(-0.0f)));
    EXPECT_TRUE(std::signbit(RoundHalfToEven(-0.4f)));
    EXPECT_FALSE(std::signbit(RoundHalfToEven(0.0f)));
}

// The base (parent rectangle) is centred on the screen at (640, 360); the knob is its child.
struct EventJoystick : ::testing::Test {
    static constexpr glm::vec3 kBase{640.0f, 360.0f, 0.0f};
    platform::World world;
    platform::ui::EventSystem& events = world.AddService<platform::ui::EventSystem>(world);
    platform::ui::RectTransform* knob = nullptr;
    JoystickControl* joystick = nullptr;
    std::vector<glm::vec2> published;
    std::vector<glm::vec2> released;
    platform::Subscription a, b;
    platform::ui::PointerEventData pointer;

    // The knob is a child of the base, so its rest position is the base's centre. With a radius of
    // 100, one pixel of offset is worth 0.01 before rounding.
    EventJoystick() {
        events.SetScreenSize({1280.0f, 720.0f});
        auto& canvas = platform::ui::CreateCanvas(world, "Canvas");
        auto& base = platform::ui::CreateUiObject(world, "Base", canvas.gameObject());
        base.SetSizeDelta({200, 200});
        knob = &platform::ui::CreateUiObject(world, "Knob", base.gameObject());
        knob->SetSizeDelta({60, 60});
        joystick = &knob->gameObject().AddComponent<JoystickControl>();
        joystick->SetMouvementRadius(100.0f);
        joystick->SetGravity(10.0f);
        a = joystick->OnJoystickMovement.Subscribe([this](glm::vec2 v) { published.push_back(v); });
        b = joystick->OnJoystickRelease.Subscribe([this](glm::vec2 v) { released.push_back(v); });
    }
    void Frame() { world.RunFrame(1.0f / 60.0f); }
    // Takes an offset from the base's centre and turns it into a screen position. Tests call
    // OnBeginDrag before the first drag.
    void Drag(glm::vec2 offset) {
        pointer.position = glm::vec2(kBase) + offset;
        joystick->OnDrag(pointer);
    }
    // Needs at least one published value, so a frame must have run before it is called.
    glm::vec2 Last() const { return published.back(); }
};

TEST_F(EventJoystick, IdlePublishesNegativeZeroEveryFrame) {
    for (int i = 0; i < 5; ++i) Frame();
    ASSERT_EQ(published.size(), 5u);
    for (glm::vec2 v : published) {
        EXPECT_EQ(v, glm::vec2(0.0f));
        // Equality also holds for positive zero, so the sign bits are checked separately.
        EXPECT_TRUE(std::signbit(v.x) && std::signbit(v.y));
    }
}

TEST_F(EventJoystick, PublishedValueTrailsTheKnob) {
    Frame();
    joystick->OnBeginDrag(pointer);
    // A finger moving 10 pixels right per frame: each drag reads the knob before moving it,
    // and each frame publishes what the frame before measured.
    std::vector<float> h;
    for (int k = 1; k <= 5; ++k) {
        Drag({10.0f * k, 0.0f});
        Frame();
        h.push_back(Last().x);
    }
    // The drag in round k measures the knob at 10 * (k - 1) pixels and the frame of round k + 1
    // publishes it. Round 5 therefore shows 0.3, from the knob at 30, although the knob is already
    // at 50.
    EXPECT_EQ(h, (std::vector<float>{0.0f, 0.0f, 0.1f, 0.2f, 0.3f}));
    EXPECT_EQ(knob->Position(), kBase + glm::vec3(50, 0, 0));
}

struct DeflectionCase {
    const char* name;
    glm::vec2 drag;
    glm::vec2 expected;
};

class Deflection : public EventJoystick, public ::testing::WithParamInterface<DeflectionCase> {};

TEST_P(Deflection, EachAxisAgainstTheRimInStepsOfATenth) {
    Frame();
    joystick->OnBeginDrag(pointer);
    // Three rounds is the least that works: the first drag moves the knob, the second measures it
    // there and the third frame publishes that measurement.
    for (int i = 0; i < 3; ++i) {  // the finger rests: the value settles
        Drag(GetParam().drag);
        Frame();
    }
    EXPECT_NEAR(Last().x, GetParam().expected.x, 1e-6f);
    EXPECT_NEAR(Last().y, GetParam().expected.y, 1e-6f);
}

// The offset is cut to the radius, then each axis is rounded to tenths with ties to even: 25 gives
// 2.5 tenths and so 0.2, 75 gives 7.5 and so 0.8. A full diagonal leaves about 70.7 on each axis,
// hence 0.7.
INSTANTIATE_TEST_SUITE_P(
    Joystick, Deflection,
    ::testing::Values(DeflectionCase{"QuarterRoundsDown", {25, 0}, {0.2f, 0}},
                      DeflectionCase{"ThreeQuartersRoundsUp", {75, 0}, {0.8f, 0}},
                      DeflectionCase{"NegativeQuarter", {-25, 0}, {-0.2f, 0}},
                      DeflectionCase{"Vertical", {0, 60}, {0, 0.6f}},
                      DeflectionCase{"FullHorizontalAtTheRim", {400, 0}, {1.0f, 0}},
                      DeflectionCase{"FullDiagonalIsNotUnit", {300, 300}, {0.7f, 0.7f}},
                      DeflectionCase{"OntoTheBase", {0, 0}, {0, 0}}),
    vyr_test::CaseName<DeflectionCase>);

TEST_F(EventJoystick, KnobStopsAtTheRim) {
    Frame();
    joystick->OnBeginDrag(pointer);
    Drag({300, 400});
    // The offset (300, 400) is 500 long and is cut to the radius of 100, which keeps its direction
    // and gives (60, 80).
    EXPECT_NEAR(glm::distance(knob->Position(), kBase + glm::vec3(60, 80, 0)), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::distance(joystick->Prediction(), kBase + glm::vec3(60, 80, 0)), 0.0f, 1e-3f);
}

TEST_F(EventJoystick, ReleaseRaisesZeroAndTheValueDecaysInTenthsAsTheKnobGlidesBack) {
    Frame();
    joystick->OnBeginDrag(pointer);
    for (int i = 0; i < 3; ++i) {
        Drag({100, 0});
        Frame();
    }
    ASSERT_EQ(Last().x, 1.0f);
    joystick->OnEndDrag(pointer);
    // The release event reports zero once and immediately, while the movement event goes on
    // publishing the shrinking value.
    EXPECT_EQ(released, (std::vector<glm::vec2>{glm::vec2(0.0f)}));
    EXPECT_FALSE(joystick->IsBeingDragged());
    float previous = 1.0f;
    int steps = 0;
    for (int i = 0; i < 120; ++i) {
        Frame();
        const float v = Last().x;
        EXPECT_LE(v, previous);
        // Each value on the way down must still be a whole number of tenths, so the rounding
        // applies to the glide as well as to the drag.
        EXPECT_NEAR(v * 10.0f, std::round(v * 10.0f), 1e-4f);
        if (v < previous) ++steps;
        previous = v;
    }
    EXPECT_EQ(previous, 0.0f);
    EXPECT_GE(steps, 3);  // several frames of decay, not a jump
    EXPECT_NEAR(glm::distance(knob->Position(), kBase), 0.0f, 1e-2f);
}

}  // namespace
