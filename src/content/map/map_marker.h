// A named point of the map that spawners and lane components are placed at.
#pragma once

#include "platform/scene/component.h"

namespace VYR::Content {

enum class MapMarkerKind { Nexus, Tower, MinionSpawn, HeroSpawn, RiverMonsterSpawn };

class MapMarker : public platform::Component {
  public:
    /// `team`: slot 0 HEAVEN / 1 HELL, or -1; `lane`: 0 Top / 1 Mid / 2 Bot, or -1; `index`: the
    /// tower's TowerIndex (0 = T1) or the hero spawn number.
    MapMarker(MapMarkerKind kind, int team, int lane, int index)
        : _kind(kind), _team(team), _lane(lane), _index(index) {}
    MapMarkerKind Kind() const { return _kind; }
    int Team() const { return _team; }
    int Lane() const { return _lane; }
    int Index() const { return _index; }

  private:
    MapMarkerKind _kind;
    int _team;
    int _lane;
    int _index;
};

}  // namespace VYR::Content
