// The minions' authored data and the run-long assets built from it (data/minions/*.json):
//
//   melee.json, caster.json   the two VYR_SO_MinionDataTemplate
//   waves.json                the VYR_SO_MinionWaveSettings every spawner follows
//   objects.json              the object templates' settings (MinionObjectSettings)
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/damage/DamageDealerCatalog.h"
#include "content/projectiles/projectile_data.h"
#include "core/maps/VYR_SO_Targettable_Map.h"
#include "core/types/Enums.h"
#include "factories/minion/VYR_SO_MinionDataTemplate.h"
#include "factories/minion/VYR_SO_Minion_Factory.h"
#include "lanes/registry/VYR_SO_Lane_Map.h"
#include "lanes/waves/VYR_SO_MinionWaveSettings.h"
#include "platform/assets/asset_store.h"
#include "platform/files/status.h"
#include "platform/scene/object_template.h"

namespace VYR::Content {

/// What the minion object templates are made of.
struct MinionObjectSettings {
    /// Ground point (x, z) away from play where the factory first creates a minion.
    glm::vec2 SpawnIslandCoordinates{0.0f};
    /// Radius of the sensing volume, world units: the minion's sight.
    float SightRadius = 7.0f;
    /// Radius of the body collider and the navigation agent, world units.
    float BodyRadius = 0.45f;
    /// Name of the caster's shot in data/projectiles/projectiles.json (a "Minion" homing kind).
    std::string CasterProjectile;
    /// Kinds of unit a minion fights.
    std::vector<VYR_ETargetDescription> DefaultTargetingPriority;
};

MinionObjectSettings ParseMinionObjectSettings(const platform::JsonReader& reader);

struct MinionContent {
    static constexpr const char* kMeleeFile = "minions/melee.json";
    static constexpr const char* kCasterFile = "minions/caster.json";
    static constexpr const char* kWavesFile = "minions/waves.json";
    static constexpr const char* kObjectsFile = "minions/objects.json";

    std::shared_ptr<const Factory::Minion::VYR_SO_MinionDataTemplate> melee;
    std::shared_ptr<const Factory::Minion::VYR_SO_MinionDataTemplate> caster;
    std::shared_ptr<const Lanes::VYR_SO_MinionWaveSettings> waves;
    std::shared_ptr<const MinionObjectSettings> objects;
    /// The caster's shot (the projectile named by objects.json).
    platform::ObjectTemplate casterProjectile;
    /// One factory for both teams (it numbers every minion of the run).
    std::shared_ptr<Factory::Minion::VYR_SO_Minion_Factory> factory;
    /// The two teams' lane registries, [kHeaven] and [kHell].
    std::array<std::shared_ptr<Maps::VYR_SO_Lane_Map>, 2> laneMaps{
        std::make_shared<Maps::VYR_SO_Lane_Map>(), std::make_shared<Maps::VYR_SO_Lane_Map>()};

    /// The registry of `team`'s own lanes (HELL's for anything but HEAVEN).
    const std::shared_ptr<Maps::VYR_SO_Lane_Map>& LaneMap(::Team team) const {
        return laneMaps[team == ::Team::HEAVEN ? 0 : 1];
    }
    /// The registry a unit of `team` pushes: the other team's.
    const std::shared_ptr<Maps::VYR_SO_Lane_Map>& EnemyLaneMap(::Team team) const {
        return laneMaps[team == ::Team::HEAVEN ? 1 : 0];
    }
};

/// Loads the four files and builds the factory (the caster's shot from `projectiles`); a failure
/// names the problems, one line each with the file and field.
platform::Status LoadMinionContent(
    platform::AssetStore& store,
    const Controllers::Attack::Implementation::DamageDealerCatalog* dealers,
    const ProjectileCatalog* projectiles,
    std::shared_ptr<Maps::VYR_SO_Targettable_Map> targettableMap, MinionContent& out);

}  // namespace VYR::Content
