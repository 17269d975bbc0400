// The input slot an ability is bound to: a shared data asset naming the slot's button action.
#pragma once

#include <string>

struct VYR_SO_AbilityInput {
    /// Name of the slot's input action (the VYR_EAbilityInputType name, "C1", "AA" ...).
    std::string InputName;
};
