// Jelina's model: the hero model plus the state of her transformed (queen) mode.
#pragma once

#include "actors/hero/VYR_Hero_Actor.h"
#include "core/props/Props.h"

namespace VYR::Actor::Hero {

class VYR_Hero_Jelina_Actor : public VYR_Hero_Actor {
  public:
    /// (new value). Change-only.
    platform::Event<bool>& OnEnterQueenMode() { return _onEnterQueenMode; }
    bool IsQueenMode() const { return _isQueenMode; }
    void SetIsQueenMode(bool value) { Props::ChangeOnly(_isQueenMode, value, _onEnterQueenMode); }

  private:
    bool _isQueenMode = false;
    platform::Event<bool> _onEnterQueenMode;
};

}  // namespace VYR::Actor::Hero
