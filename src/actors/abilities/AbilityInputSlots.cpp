/*
 * Turns an input slot into its one shared asset, built from the name table on the first call and
 * kept for the rest of the program.
 */
#include "actors/abilities/AbilityInputSlots.h"

#include <string>

namespace VYR::Actors::Abilities {

const std::shared_ptr<const VYR_SO_AbilityInput>& AbilityInputSlot(VYR_EAbilityInputType slot) {
    // Immutable and made once, so sharing them across worlds changes no simulation.
    static const auto kSlots = [] {
        std::array<std::shared_ptr<const VYR_SO_AbilityInput>, kAbilityInputNames.size()> slots;
        // The index is the slot's enum value, so the name table must stay in enum order: AA = 15
        // takes entry 15.
        for (std::size_t i = 0; i < slots.size(); ++i)
            slots[i] = std::make_shared<const VYR_SO_AbilityInput>(
                VYR_SO_AbilityInput{std::string(kAbilityInputNames[i])});
        return slots;
    }();
    auto index = static_cast<std::size_t>(slot);
    // A negative value wraps to a huge index in the cast, so one test covers both ends: -1 and 25
    // both give the NONE asset at index 19.
    if (index >= kSlots.size()) index = static_cast<std::size_t>(VYR_EAbilityInputType::NONE);
    return kSlots[index];
}

}  // namespace VYR::Actors::Abilities
