// Initializes a hero from its data template every time the hero's object is enabled: identity,
// the loading data's team, level 1, defences, full health, 300 gold, attack and mana; then takes
// a free spawn point of the team, teleports there, registers in the targettable registry and,
// for the local player's hero, sets up the camera.
//
// Kill payouts (ExperienceOnDeath, GoldOnDeath) are not touched: they stay as the hero's
// object template authored them.
#pragma once

#include <memory>

#include "actors/hero/VYR_Hero_Actor.h"
#include "core/maps/VYR_SO_Targettable_Map.h"
#include "core/progression/VYR_SO_LevelSystem.h"
#include "factories/hero/SO_LoadingData.h"
#include "factories/hero/VYR_SO_HeroDataTemplate.h"
#include "factories/hero/VYR_SO_Hero_Factory.h"
#include "factories/spawning/VYR_SO_HeroSpawnPositionsMap.h"
#include "platform/events/event.h"
#include "platform/refs/ref.h"
#include "platform/scene/component.h"

namespace VYR::Actor::Hero {

class VYR_HeroInitiator : public platform::Component {
  public:
    /// The authored assets, set by the hero's object template before it is enabled.
    struct Settings {
        std::shared_ptr<Maps::VYR_SO_Targettable_Map> _targetMap;
        std::shared_ptr<const Factory::VYR_SO_HeroDataTemplate> HeroDataTemplate;
        std::shared_ptr<Factory::VYR_SO_Hero_Factory> _factory;  ///< carried, not used here
        std::shared_ptr<const InGameLevels::VYR_SO_LevelSystem> LevelSystem;
        std::shared_ptr<Maps::VYR_SO_HeroSpawnPositionsMap> SpawnPositions;
        std::shared_ptr<SO_LoadingData> _loadingData;
    };

    void Configure(Settings settings) { _settings = std::move(settings); }

    /// (team). Declared for listeners; no rule raises it.
    platform::Event<::Team>& HeroLoaded() { return _heroLoaded; }

    /// Runs on every enable; public so tools and tests can re-run it. Logs and does nothing when
    /// the hero model or an asset is missing.
    void InitializeHero();

  protected:
    void Awake() override;
    void OnEnable() override { InitializeHero(); }

  private:
    platform::Ref<VYR_Hero_Actor> _heroActor;
    Settings _settings;
    platform::Event<::Team> _heroLoaded;
};

}  // namespace VYR::Actor::Hero
