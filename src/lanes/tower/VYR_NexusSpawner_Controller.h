// A team's nexus spawner: before its first frame creates the nexus at its own position under its
// own transform, stores it as its team's registry's nexus and gives the nexus that registry.
#pragma once

#include <memory>

#include "actors/tower/VYR_Nexus_Actor.h"
#include "factories/tower/VYR_SO_Tower_Factory.h"
#include "lanes/registry/VYR_SO_Lane_Map.h"
#include "platform/refs/ref.h"
#include "platform/scene/component.h"

namespace VYR::Controllers::Tower {

class VYR_NexusSpawner_Controller : public platform::Component {
  public:
    std::shared_ptr<Maps::VYR_SO_Lane_Map> _teamTowerMap;
    std::shared_ptr<Factory::Tower::VYR_SO_Tower_Factory> towerFactory;

    /// The nexus made (null before the first frame or if the factory failed).
    Actors::Tower::VYR_Nexus_Actor* Nexus() const { return _nexus.Get(); }

  protected:
    void Start() override;

  private:
    platform::Ref<Actors::Tower::VYR_Nexus_Actor> _nexus;
};

}  // namespace VYR::Controllers::Tower
