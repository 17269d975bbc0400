/*
 * Checks the two functions that shape a stick's value, both free of state. One removes a round
 * dead zone and stretches the rest back to the full range; the other only shortens values that are
 * too long. Both results must stay at or below length 1, without even a rounding error above it.
 */
#include "platform/input/stick_value.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/case_names.h"

namespace {

using platform::ApplyRadialDeadZone;
using platform::LimitToUnitLength;
using vyr_test::PrintTo;

struct DeadZoneCase {
    const char* name;
    glm::vec2 in;
    float deadZone;
    glm::vec2 out;
};

class RadialDeadZone : public ::testing::TestWithParam<DeadZoneCase> {};

TEST_P(RadialDeadZone, RescalesPastTheZoneAlongTheSameDirection) {
    const DeadZoneCase& c = GetParam();
    const glm::vec2 out = ApplyRadialDeadZone(c.in, c.deadZone);
    EXPECT_NEAR(out.x, c.out.x, 1e-5f);
    EXPECT_NEAR(out.y, c.out.y, 1e-5f);
    EXPECT_LE(glm::length(out), 1.0f);
}

// The rim itself still counts as rest. A square corner of length 1.414 is cut to 1, which leaves
// 0.7071 on each axis. A negative zone acts as zero, and a value with a NaN in it gives rest.
INSTANTIATE_TEST_SUITE_P(
    Stick, RadialDeadZone,
    ::testing::Values(DeadZoneCase{"RestingDrift", {0.009f, 0.0f}, 0.15f, {0, 0}},
                      DeadZoneCase{"DriftOnBothAxes", {0.1f, -0.1f}, 0.15f, {0, 0}},
                      DeadZoneCase{"OnTheRim", {0.0f, 0.15f}, 0.15f, {0, 0}},
                      DeadZoneCase{"JustPast", {0.16f, 0.0f}, 0.15f, {0.01f / 0.85f, 0}},
                      DeadZoneCase{"Halfway", {0.0f, -0.575f}, 0.15f, {0, -0.5f}},
                      DeadZoneCase{"Full", {0.6f, 0.8f}, 0.15f, {0.6f, 0.8f}},
                      DeadZoneCase{"SquareCorner", {1.0f, 1.0f}, 0.15f, {0.70710677f, 0.70710677f}},
                      DeadZoneCase{"NoZone", {0.009f, 0.0f}, 0.0f, {0.009f, 0}},
                      DeadZoneCase{"NegativeZoneIsNone", {0.3f, 0.0f}, -1.0f, {0.3f, 0}},
                      DeadZoneCase{"NotFinite", {NAN, 0.5f}, 0.15f, {0, 0}}),
    vyr_test::CaseName<DeadZoneCase>);

TEST(LimitToUnitLength, ShortValuesStayAndLongOnesEndAtMostOne) {
    EXPECT_EQ(LimitToUnitLength({0.3f, -0.4f}), glm::vec2(0.3f, -0.4f));
    // Directions whose plain division by the length rounds above 1.
    for (int i = 0; i < 3600; ++i) {
        // Steps of a tenth of a degree, so 3600 of them go once round the circle.
        const float a = static_cast<float>(i) * 0.1f * 3.14159265f / 180.0f;
        const glm::vec2 v = LimitToUnitLength(glm::vec2(std::cos(a), std::sin(a)) * 3.7f);
        ASSERT_LE(glm::length(v), 1.0f) << i;
        // The lower bound keeps the limit from being met by shortening too much.
        ASSERT_GT(glm::length(v), 0.9999f) << i;
    }
}

}  // namespace
