// The hero's respawn: the generic death timer and Resurrect, placing the hero at the first free
// spawn point of its team (the world origin when none is free or no map is set) through the
// navigation controller's TeleportCharacter.
#pragma once

#include <memory>

#include "actors/hero/VYR_Hero_Actor.h"
#include "combat/death/VYR_Abs_HeroRespawn_Controller.h"
#include "factories/spawning/VYR_SO_HeroSpawnPositionsMap.h"

namespace VYR::Controllers::Death {

class VYR_HeroRespawn_Controller final
    : public VYR_Abs_HeroRespawn_Controller<Actor::Hero::VYR_Hero_Actor> {
  public:
    void SetSpawnPositions(std::shared_ptr<Maps::VYR_SO_HeroSpawnPositionsMap> map) {
        _spawnPositions = std::move(map);
    }

  protected:
    void MoveToRespawnPosition() override;

  private:
    std::shared_ptr<Maps::VYR_SO_HeroSpawnPositionsMap> _spawnPositions;
};

}  // namespace VYR::Controllers::Death
