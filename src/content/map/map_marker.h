// A named point of the map that spawners and lane components are placed at.
#pragma once

#include "platform/scene/component.h"

namespace VYR::Content {

enum class MapMarkerKind { Nexus, Tower, MinionSpawn, HeroSpawn, RiverMonsterSpawn };

class MapMarker : public platform::Component {
  public:
    /// `team`: slot 0 HEAVEN / 1 HELL, or -1; `lane`: 0 Top / 1 Mid / 2 Bot, or -1; `index`: the
    /// tower tier (0 = T1) or the hero spawn number.
    MapMarker(MapMarkerKind kind, int team, int lane, int index)
        : kind_(kind), team_(team), lane_(lane), index_(index) {}
    MapMarkerKind Kind() const { return kind_; }
    int Team() const { return team_; }
    int Lane() const { return lane_; }
    int Index() const { return index_; }

  private:
    MapMarkerKind kind_;
    int team_;
    int lane_;
    int index_;
};

}  // namespace VYR::Content
