// The authored values of a hero ability model, as one record: what an ability's object
// template (or its data file) gives the model before it wakes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "actors/abilities/AbilityInterfaces.h"

namespace VYR::Actors::Abilities {

struct SHeroAbilityData {
    std::string Icon;
    std::string AbilityName;
    std::string AbilityDescription;
    std::shared_ptr<const VYR_SO_AbilityInput> InputButtonType;
    VYR_EAbilityDisplay AbilityTargetingDisplayType = VYR_EAbilityDisplay::None;
    EHeroAbilityType Type = EHeroAbilityType::ACTIVE;
    TargetPriorityList DefaultTargetingPriority;
    std::int32_t MaxLevel = 1;
    /// The level it starts at (0: learnt by spending points).
    std::int32_t CurrentLevel = 0;
    bool CanCancelRecall = false;
    bool CanCancelOtherAbility = false;
    bool IsCancelable = false;
    AbilityTablef AbilityRangePerLevel;
    AbilityTablef CooldownPerLevel;
    AbilityTablei ManaCostPerLevel;
    bool HasSubAbilities = false;
    bool HasOverlayAbility = false;
    std::string OverlayAbilityIcon;
    /// Damage entries (damaging models keep them as their AbilityDamages).
    AbilityDamageList AbilityDamages;
};

}  // namespace VYR::Actors::Abilities
