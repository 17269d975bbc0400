#include "actors/abilities/adae/VYR_Adae_Actors.h"

#include "actors/abilities/PerLevelTables.h"

namespace VYR::Actors::Abilities {

void VYR_Adae_C1_Actor::OnValidate(const std::string& where) {
    VYR_Abs_HeroDamagingAbility_Actor::OnValidate(where);
    FitToMaxLevel(_crowdControlDurationPerLevel, _maxLevel,
                  "CrownControlDurationPerLevel can not exceed MaxLevel", where);
}

}  // namespace VYR::Actors::Abilities
