// The one slot asset per input slot. Buttons and ability models match their slots by asset
// identity, so everything that names a slot ("C1", "AA" ...) takes its asset from here.
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "actors/abilities/AbilityEnums.h"
#include "actors/abilities/VYR_SO_AbilityInput.h"

namespace VYR::Actors::Abilities {

inline constexpr std::array<std::string_view, 20> kAbilityInputNames = {
    "C1",       "C1_SECONDARY", "C1_SUB_1", "C1_SUB_2",     "C2",       "C2_SECONDARY",
    "C2_SUB_1", "C2_SUB_2",     "C3",       "C3_SECONDARY", "C3_SUB_1", "C3_SUB_2",
    "P1",       "P2",           "P3",       "AA",           "S",        "T",
    "M",        "NONE"};

/// The slot's asset (InputName = the slot's name); the same object on every call.
const std::shared_ptr<const VYR_SO_AbilityInput>& AbilityInputSlot(VYR_EAbilityInputType slot);

}  // namespace VYR::Actors::Abilities
