#include "actors/abilities/adae/VYR_Adae_C1_Actor.h"

#include "actors/abilities/PerLevelTables.h"

namespace VYR::Actors::Abilities {

void VYR_Adae_C1_Actor::OnValidate(const std::string& where) {
    VYR_Adae_Damaging_Actor::OnValidate(where);
    // The table comes with the kit's values, after the base authoring.
    if (!_crowdControlDurationPerLevel.empty())
        FitToMaxLevel(_crowdControlDurationPerLevel, _maxLevel,
                      "CrownControlDurationPerLevel can not exceed MaxLevel", where);
}

}  // namespace VYR::Actors::Abilities
