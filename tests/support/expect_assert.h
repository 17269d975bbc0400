// EXPECT_ASSERTS(statement, message): the statement trips a VYR_ASSERT whose message matches.
// Debug and sanitizer builds abort, so this is a death test there (run it in a suite whose name
// ends in DeathTest); release builds log the failure as an error and go on.
#pragma once

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "platform/log/log.h"

namespace vyr_test {
inline bool AnyLineMatches(const ::platform::LogCapture& log, const std::string& pattern) {
    const std::regex re(pattern);
    for (const auto& line : log.Lines())
        if (std::regex_search(line.text, re)) return true;
    return false;
}
}  // namespace vyr_test

#ifdef NDEBUG
#define EXPECT_ASSERTS(statement, message)                                         \
    do {                                                                           \
        ::platform::LogCapture assertLog_;                                         \
        statement;                                                                 \
        EXPECT_TRUE(::vyr_test::AnyLineMatches(assertLog_, message)) << (message); \
    } while (false)
#else
#define EXPECT_ASSERTS(statement, message)              \
    do {                                                \
        GTEST_FLAG_SET(death_test_style, "threadsafe"); \
        EXPECT_DEATH(statement, message);               \
    } while (false)
#endif
