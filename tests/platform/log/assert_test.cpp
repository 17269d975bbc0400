/*
 * Checks that VYR_ASSERT yields true and logs nothing when its condition holds, and that a null
 * pointer makes it report the source file, a line number and the message.
 */
#include "platform/log/assert.h"

#include <gtest/gtest.h>

#include "platform/log/log.h"
#include "support/expect_assert.h"

namespace {

int Guarded(const int* value) {
    if (!VYR_ASSERT(value, "Guarded needs a value")) return -1;
    return *value;
}

TEST(Assert, AHeldConditionYieldsTrueAndWritesNothing) {
    platform::LogCapture log;
    const int v = 7;
    EXPECT_EQ(Guarded(&v), 7);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(AssertDeathTest, AFailureNamesItsPlaceAndMessage) {
    EXPECT_ASSERTS(Guarded(nullptr), "assert_test\\.cpp:[0-9]+: Guarded needs a value");
}

}  // namespace
