/*
 * Fits the dash strike's damage entries and crowd control table to the level cap, and turns a
 * warp's landing lookup into a refusal text.
 */
#include "actors/abilities/adae/VYR_Adae_Actors.h"

#include "actors/abilities/PerLevelTables.h"
#include "actors/abilities/adae/WarpLanding.h"

namespace VYR::Actors::Abilities {

// An empty crowd control table skips the fitting and stays empty; the damage entries are fitted by
// the base call either way.
void VYR_Adae_C1_Actor::OnValidate(const std::string& where) {
    VYR_Adae_Damaging_Actor::OnValidate(where);
    // The table comes with the kit's values, after the base authoring.
    if (!_crowdControlDurationPerLevel.empty())
        FitToMaxLevel(_crowdControlDurationPerLevel, _maxLevel,
                      "CrownControlDurationPerLevel can not exceed MaxLevel", where);
}

bool VYR_Adae_C3_Wrap_Actor::IsDestinationReachable() const {
    return WarpLanding(world(), transform().Position()).has_value();
}

std::string_view VYR_Adae_C3_Wrap_Actor::LaunchRefusal() const {
    return IsDestinationReachable() ? std::string_view{} : kUnreachableText;
}

}  // namespace VYR::Actors::Abilities
