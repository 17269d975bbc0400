// The announcer's shared data asset: what the unit views report for the text announcer to show
// (heroes, towers and the river monster feed it; the announcer consumes and clears it). It
// outlives scenes, so each match clears it when it starts.
#pragma once

#include <string>
#include <vector>

#include "core/interfaces/IAttacker.h"
#include "platform/refs/ref.h"

namespace VYR::Events {

struct VYR_SO_Announcer_Data {
    bool heroIsKilled = false;
    bool riverMonsterIsKilled = false;
    std::string lastEnemyHitNameForTower;
    std::string lastEnemyHitNameForRiverMonster;
    std::string lastEnemyHitNameForHero;
    std::vector<platform::Ref<Actor::IAttacker>> heroKillingAssisters;

    /// Both names and both flags back to their start values.
    void Reset() {
        heroIsKilled = false;
        riverMonsterIsKilled = false;
        lastEnemyHitNameForTower.clear();
        lastEnemyHitNameForRiverMonster.clear();
    }
};

}  // namespace VYR::Events
