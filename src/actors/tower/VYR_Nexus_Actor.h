// A team's nexus: a tower that also knows its side's lane registry, which decides when it opens.
#pragma once

#include <memory>

#include "actors/tower/VYR_Tower_Actor.h"

namespace VYR::Maps {
class VYR_SO_Lane_Map;
}

namespace VYR::Actors::Tower {

class VYR_Nexus_Actor : public VYR_Tower_Actor {
  public:
    /// The lane registry of the nexus's own side. The same registry is ignored; another is
    /// stored and raises OnLaneMapSetup().
    const std::shared_ptr<Maps::VYR_SO_Lane_Map>& LaneMap() const { return _laneMap; }
    void SetLaneMap(std::shared_ptr<Maps::VYR_SO_Lane_Map> map) {
        if (map == _laneMap) return;
        _laneMap = std::move(map);
        _onLaneMapSetup.Raise();
    }
    platform::Event<>& OnLaneMapSetup() { return _onLaneMapSetup; }

  private:
    std::shared_ptr<Maps::VYR_SO_Lane_Map> _laneMap;
    platform::Event<> _onLaneMapSetup;
};

}  // namespace VYR::Actors::Tower
