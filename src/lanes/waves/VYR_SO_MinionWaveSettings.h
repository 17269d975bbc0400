// How a lane's waves are made: one asset shared by spawners, loaded from data/minions/waves.json.
// Every wave is a simple wave (the same list every time); the siege fields are authored but no
// rule reads them.
#pragma once

#include <cstdint>
#include <vector>

#include "actors/minion/EMinionType.h"
#include "platform/assets/json_reader.h"

namespace VYR::Lanes {

struct VYR_SO_MinionWaveSettings {
    using EMinionType = Actor::Minion::EMinionType;

    /// The minions of one wave, in spawn order (MELEE and CASTER only).
    std::vector<EMinionType> SimpleWaveDefinition;
    std::vector<EMinionType> SiegeWaveDefinition;
    std::vector<EMinionType> SuperSiegeWaveDefinition;
    std::int32_t SiegeWaveInterval = 0;
    /// Seconds between the spawner's start and its first minion.
    float DelayBeforeFirstWave = 0.0f;
    /// Seconds between the wait after a wave's last minion and the next wave's first minion.
    float DelayBetweenWaves = 0.0f;
    /// Seconds waited after each minion of a wave, the last one included.
    float DelayBetweenEachMinionSpawn = 0.0f;
};

/// Reads the settings; a simple wave entry other than MELEE or CASTER, or delays that would let
/// a spawner loop without waiting, are reported with their JSON path.
VYR_SO_MinionWaveSettings ParseMinionWaveSettings(const platform::JsonReader& reader);

}  // namespace VYR::Lanes
