// The side the announcer speaks for: the local player's hero's team once it is spawned, the
// chosen team before (and HEAVEN without any loading data).
#pragma once

#include "factories/hero/SO_LoadingData.h"

namespace VYR::Hud {

inline ::Team LocalPlayerTeam(const SO_LoadingData* loadingData) {
    if (!loadingData) return ::Team::HEAVEN;
    if (const auto* local = loadingData->LocalPlayerActor()) return local->Team();
    return loadingData->SelectedTeam;
}

}  // namespace VYR::Hud
