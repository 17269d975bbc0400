// ICombatState as the lane units and the river monster hold it: change-only. (The hero's is
// every-set and stays its own.)
#pragma once

#include "core/interfaces/ICombatState.h"
#include "core/props/Props.h"

namespace VYR::Actor {

class CombatStateProperties : public virtual ICombatState {
  public:
    platform::Event<bool>& OnCombatStateChanged() override { return _onCombatStateChanged; }
    bool IsInCombat() const override { return _isInCombat; }
    void SetIsInCombat(bool value) override {
        Props::ChangeOnly(_isInCombat, value, _onCombatStateChanged);
    }

  private:
    bool _isInCombat = false;
    platform::Event<bool> _onCombatStateChanged;
};

}  // namespace VYR::Actor
