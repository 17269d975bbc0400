// ILaneNPC's two properties: the lane (silent) and HasAttacked (every-set on true).
#pragma once

#include "core/interfaces/ILaneNPC.h"
#include "core/props/Props.h"

namespace VYR::Actor {

class LaneNPCProperties : public virtual ILaneNPC {
  public:
    /// `initialLane`: the lane read before anything assigns one.
    explicit LaneNPCProperties(VYR::Tower::TowerLane initialLane = VYR::Tower::TowerLane::None)
        : _lane(initialLane) {}

    VYR::Tower::TowerLane Lane() const override { return _lane; }
    void SetLane(VYR::Tower::TowerLane lane) override { Props::Silent(_lane, lane); }
    platform::Event<bool>& OnAttack() override { return _onAttack; }
    bool HasAttacked() const override { return _hasAttacked; }
    /// true: stores true and raises OnAttack(true) on every call; false: ignored.
    void SetHasAttacked(bool value) override {
        Props::EverySetTrueOnly(_hasAttacked, value, _onAttack);
    }

  private:
    VYR::Tower::TowerLane _lane;
    bool _hasAttacked = false;
    platform::Event<bool> _onAttack;
};

}  // namespace VYR::Actor
