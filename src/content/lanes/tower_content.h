// The towers' and nexuses' authored data (data/towers/towers.json) and the run-long assets built
// from it: the object settings, one tower record and one nexus record (damageable and attacker
// templates), and per side a tower factory and a nexus factory. Both sides share the numbers: a
// side's factories take the records with the side's team.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "combat/damage/DamageDealerCatalog.h"
#include "content/projectiles/projectile_data.h"
#include "core/events/VYR_DeathEvent.h"
#include "core/events/VYR_SO_Announcer_Data.h"
#include "core/maps/VYR_SO_Targettable_Map.h"
#include "core/types/Enums.h"
#include "factories/templates/SO_AttackerTemplate.h"
#include "factories/templates/SO_DamageableTemplate.h"
#include "factories/tower/VYR_SO_Tower_Factory.h"
#include "platform/assets/asset_store.h"
#include "platform/files/status.h"
#include "platform/scene/object_template.h"

namespace VYR::Content {

struct TowerRecord {
    Factory::SO_DamageableTemplate damageable;
    Factory::SO_AttackerTemplate attacker;
    /// Paid to the hero credited with the kill (assists are paid by the usual constants).
    std::int32_t GoldOnDeath = 0;
    std::int32_t ExperienceOnDeath = 0;
};

struct TowerData {
    /// Radius of the trigger volume a tower senses enemies in, world units.
    float SightRadius = 9.0f;
    float BodyRadius = 1.4f;
    float NexusBodyRadius = 2.4f;
    /// Name of the shot in data/projectiles/projectiles.json (a "Tower" homing kind).
    std::string Projectile;
    std::vector<VYR_ETargetDescription> DefaultTargetingPriority;
    TowerRecord tower;
    TowerRecord nexus;
};

TowerData ParseTowerData(const platform::JsonReader& reader);

struct TowerContent {
    static constexpr const char* kFile = "towers/towers.json";

    std::shared_ptr<const TowerData> data;
    /// [kHeaven] and [kHell].
    std::array<std::shared_ptr<Factory::Tower::VYR_SO_Tower_Factory>, 2> towerFactories;
    std::array<std::shared_ptr<Factory::Tower::VYR_SO_Tower_Factory>, 2> nexusFactories;

    const std::shared_ptr<Factory::Tower::VYR_SO_Tower_Factory>& TowerFactory(::Team t) const {
        return towerFactories[t == ::Team::HEAVEN ? 0 : 1];
    }
    const std::shared_ptr<Factory::Tower::VYR_SO_Tower_Factory>& NexusFactory(::Team t) const {
        return nexusFactories[t == ::Team::HEAVEN ? 0 : 1];
    }
};

struct TowerWiring {
    const Controllers::Attack::Implementation::DamageDealerCatalog* dealers = nullptr;
    const ProjectileCatalog* projectiles = nullptr;
    std::shared_ptr<Maps::VYR_SO_Targettable_Map> targettableMap;
    std::shared_ptr<VYR_DeathEvent> deathEvent;
    std::shared_ptr<Events::VYR_SO_Announcer_Data> announcerData;
};

/// Loads the file and builds the four factories; a failure names the problems (file and field).
platform::Status LoadTowerContent(platform::AssetStore& store, const TowerWiring& wiring,
                                  TowerContent& out);

}  // namespace VYR::Content
