// Names of the two input axes of a keyboard or gamepad stick.
#pragma once

#include <string_view>

namespace VYR {

struct VYR_Constants {
    static constexpr std::string_view HorizontalAxis = "Horizontal";
    static constexpr std::string_view VerticalAxis = "Vertical";
};

}  // namespace VYR
