// Readable names for parameterized cases, so test lists and failure messages show words.
//
// Case structs carry a `name` (letters, digits and underscores): pass CaseName as the 4th
// argument of INSTANTIATE_TEST_SUITE_P and bring PrintTo into the struct's namespace with
// `using vyr_test::PrintTo;` so GetParam() prints as that name. Enumerator parameters use
// EnumCaseName. (No printer for the enumerations here: every file that prints one would have to
// see it, or the printers linked together would differ.)
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/types/EnumNames.h"

namespace vyr_test {

template <class Case>
concept NamedCase = requires(const Case& c) {
    std::string_view(c.name);
};

template <NamedCase Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    return std::string(info.param.name);
}

template <NamedCase Case>
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

template <class E>
requires std::is_enum_v<E> std::string EnumCaseName(const ::testing::TestParamInfo<E>& info) {
    return std::string(VYR::ToString(info.param));
}

}  // namespace vyr_test

/// Teams print as their names; found by argument lookup, so it sits beside ::Team.
inline void PrintTo(::Team team, std::ostream* os) {
    *os << VYR::ToString(team);
}
