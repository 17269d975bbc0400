// The lane-unit interface of AI-driven heroes, over any hero model.
#pragma once

#include "core/interfaces/ILaneNPC.h"
#include "core/props/Props.h"

namespace VYR::Actor::Hero {

/// ILaneNPC over any hero model. AI defaults to true, as for every hero model.
template <class HeroModel>
class AIHeroLaneNPC : public HeroModel, public virtual ILaneNPC {
  public:
    /// Set once at start from the loading data by the hero AI. Silent.
    VYR::Tower::TowerLane Lane() const override { return _lane; }
    void SetLane(VYR::Tower::TowerLane lane) override { _lane = lane; }
    platform::Event<bool>& OnAttack() override { return _onAttack; }
    bool HasAttacked() const override { return _hasAttacked; }
    /// true: stores true and raises OnAttack(true) on every call; false: ignored.
    void SetHasAttacked(bool value) override {
        Props::EverySetTrueOnly(_hasAttacked, value, _onAttack);
    }

  private:
    VYR::Tower::TowerLane _lane = VYR::Tower::TowerLane::Top;
    bool _hasAttacked = false;
    platform::Event<bool> _onAttack;
};

}  // namespace VYR::Actor::Hero
