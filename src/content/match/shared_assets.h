// The run-long shared data assets: one holder per world, installed once before the first
// scene that needs it and kept across scene loads (the world owns it as a service).
//
//   if (platform::Status s = SharedAssets::Install(world, dataRoot); !s) { ...report s.Message() }
//   SharedAssets& assets = *SharedAssets::Of(world);
//   assets.loadingData->SetEvilTeam();
//
// Components hold the assets they were authored with by shared pointer, so an asset lives as
// long as anything uses it.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "abilities/VYR_SO_AbilityEffects.h"
#include "camera/CameraSetting.h"
#include "combat/damage/DamageDealerCatalog.h"
#include "content/abilities/ability_data.h"
#include "content/abilities/autoattack_data.h"
#include "content/heroes/ai_ability_levels.h"
#include "content/heroes/hero_kit.h"
#include "content/heroes/hero_object_settings.h"
#include "content/lanes/tower_content.h"
#include "content/map/map_layout.h"
#include "content/minions/minion_content.h"
#include "content/monster/monster_camp.h"
#include "content/monster/river_monster_content.h"
#include "content/projectiles/projectile_data.h"
#include "core/events/VYR_DeathEvent.h"
#include "core/events/VYR_SO_Announcer_Data.h"
#include "core/maps/VYR_SO_Targettable_Map.h"
#include "core/progression/VYR_SO_LevelSystem.h"
#include "core/types/Enums.h"
#include "factories/hero/SO_LoadingData.h"
#include "factories/hero/VYR_SO_HeroDataTemplate.h"
#include "factories/hero/VYR_SO_Hero_Factory.h"
#include "factories/monster/VYR_SO_RiverMonster_Factory.h"
#include "factories/spawning/VYR_SO_HeroSpawnPositionsMap.h"
#include "platform/assets/asset_store.h"
#include "platform/files/status.h"
#include "platform/scene/object_template.h"
#include "platform/scene/world.h"

namespace VYR::Content {

/// One hero's authored data.
struct HeroContent {
    std::shared_ptr<const Actor::Hero::Factory::VYR_SO_HeroDataTemplate> data;
    std::shared_ptr<const HeroObjectSettings> object;
    /// The hero's auto-attack formula, as damage/units.json chooses it for the hero's name.
    std::shared_ptr<const Controllers::Attack::Implementation::VYR_SOAbs_DamageDealer_Controller>
        autoAttackDamage;
    /// The hero's auto-attack (data/abilities/autoattacks.json), or null when none is authored.
    std::shared_ptr<const AutoAttackDefinition> autoAttack;
    /// The object template of its projectiles, wired to autoAttackDamage (homing kinds) or to
    /// the targettable map (the slash).
    platform::ObjectTemplate autoAttackProjectile;
    /// Makes the bare hero unit (model only, no initiator) registered in the targettable map.
    std::shared_ptr<Actor::Hero::Factory::VYR_SO_Hero_Factory> factory;
    /// Its kit's data (its abilities file, as its kit entry reads it), or null when it failed.
    std::shared_ptr<const HeroKitData> kit;
};

class SharedAssets : public platform::WorldService {
  public:
    /// Data files, relative to the data root.
    static constexpr const char* kLevelsFile = "levels.json";
    static constexpr const char* kMapFile = "maps/jungle.json";
    static constexpr const char* kCameraFile = "camera.json";
    static constexpr const char* kMonsterFile = "monster/congo.json";
    static constexpr const char* kMonsterCampFile = "monster/camp.json";
    static constexpr const char* kProjectilesFile = "projectiles/projectiles.json";
    static constexpr const char* kGenericAbilitiesFile = "abilities/generic.json";
    // Each hero's own files are named by its catalogue entry (content/heroes/hero_catalogue.h).
    static constexpr const char* kAutoAttacksFile = "abilities/autoattacks.json";
    static constexpr const char* kAILevelsFile = "heroes/ai_levels.json";

    explicit SharedAssets(const std::filesystem::path& dataRoot) : store(dataRoot) {}
    SharedAssets(SharedAssets&&) = default;

    /// The world's holder, or null before Install.
    static SharedAssets* Of(const platform::World& world);
    /// Loads and validates every data file under `dataRoot` and installs the holder. A failure
    /// carries the problems, one line each naming file and field; then nothing is installed.
    /// Installing again keeps the existing holder and succeeds.
    static platform::Status Install(platform::World& world, const std::filesystem::path& dataRoot);

    platform::AssetStore store;
    std::shared_ptr<SO_LoadingData> loadingData = std::make_shared<SO_LoadingData>();
    std::shared_ptr<Maps::VYR_SO_Targettable_Map> targettableMap =
        std::make_shared<Maps::VYR_SO_Targettable_Map>();
    std::shared_ptr<Maps::VYR_SO_HeroSpawnPositionsMap> heroSpawnPositions =
        std::make_shared<Maps::VYR_SO_HeroSpawnPositionsMap>();
    std::shared_ptr<const InGameLevels::VYR_SO_LevelSystem> levelSystem;
    /// The death channel: heroes, towers and the river monster announce their deaths on it.
    std::shared_ptr<VYR_DeathEvent> deathEvent = std::make_shared<VYR_DeathEvent>();
    /// The damage formula assets and which one each unit kind uses (data/damage/*.json).
    std::shared_ptr<const Controllers::Attack::Implementation::DamageDealerCatalog> damageDealers;
    /// The battlefield (data/maps/jungle.json).
    std::shared_ptr<const MapLayout> map;
    /// The match camera's tuning (data/camera.json), reading the team from loadingData.
    std::shared_ptr<const Camera::CameraSetting> cameraSetting;
    /// The projectile object templates' authored settings (data/projectiles/projectiles.json).
    std::shared_ptr<const ProjectileCatalog> projectiles;
    /// The generic abilities' authored models (data/abilities/generic.json).
    std::shared_ptr<const AbilityCatalog> genericAbilities;
    /// The effects every ability controller shares (push, wall check, stun data).
    std::shared_ptr<Controllers::Abilities::VYR_SO_AbilityEffects> abilityEffects =
        std::make_shared<Controllers::Abilities::VYR_SO_AbilityEffects>();
    /// The skill shot of Adae's stance attack (the "SkillShot" projectile).
    std::shared_ptr<const platform::ObjectTemplate> skillShot;
    /// The heroes' auto-attacks (data/abilities/autoattacks.json).
    std::shared_ptr<const AutoAttackCatalog> autoAttacks;
    /// The AI heroes' ability levels per hero level (data/heroes/ai_levels.json).
    std::shared_ptr<const AIAbilityLevelsData> aiAbilityLevels;
    /// Every catalogued hero's content, kit included.
    std::map<::Heroes, HeroContent> heroes;
    /// Minion templates, waves, the minion factory and both teams' lane registries.
    MinionContent minions;
    /// Units get renderers when they are created (set by the windowed play scene).
    bool presentUnits = false;
    RiverMonsterContent riverMonster;
    /// The towers' and nexuses' data and both sides' factories (data/towers/towers.json).
    TowerContent towers;
    /// What the unit views report for the text announcer (cleared when a match starts).
    std::shared_ptr<Events::VYR_SO_Announcer_Data> announcerData =
        std::make_shared<Events::VYR_SO_Announcer_Data>();
    /// Why the last build of the match scene left it empty (one line per problem, naming the
    /// file and field), or "" when it was built.
    std::string matchSceneError;

    /// The content of `hero` (empty before Install).
    const HeroContent& Hero(::Heroes hero) const;

  private:
    // LoadAll runs the loaders in this order, each filling its part; a later one reads only
    // what the earlier ones loaded (a missing part skips what depends on it).
    platform::Status LoadAll();
    platform::Status LoadLevels();
    platform::Status LoadDamageDealers();
    platform::Status LoadProjectiles();
    platform::Status LoadAbilities();
    platform::Status LoadMap();
    platform::Status LoadCamera();
    platform::Status LoadAIAbilityLevels();
    platform::Status LoadHeroes();
    platform::Status LoadRiverMonster();
};

}  // namespace VYR::Content
