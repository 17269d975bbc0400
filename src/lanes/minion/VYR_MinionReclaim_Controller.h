// Reclaims dead minions so a long match keeps a bounded number of scene objects.
//
// A dead minion is hidden by its death view VYR_MinionDeath_View::kHideDelay seconds after its
// death; nothing can observe it once hidden. `_reclaimDelay` seconds after that its object is
// destroyed, and its entry leaves the targettable registry with it. Units that still hold it
// read their reference as empty and drop it.
#pragma once

#include <memory>

#include "core/interfaces/IFighter.h"
#include "core/maps/VYR_SO_Targettable_Map.h"
#include "lanes/views/VYR_MinionDeath_View.h"
#include "platform/refs/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/world.h"

namespace VYR::Controllers::Minion {

class VYR_MinionReclaim_Controller : public platform::Component {
  public:
    std::shared_ptr<Maps::VYR_SO_Targettable_Map> _targetmap;
    /// Seconds between hiding and destroying.
    float _reclaimDelay = 3.0f;

  protected:
    void OnEnable() override {
        auto* unit = GetComponent<Actor::IFighter>();
        if (!unit) return;
        Listen(unit->OnIsAlive(), [this](bool alive) {
            if (alive) return;
            world().Destroy(gameObject(),
                            Views::Minion::VYR_MinionDeath_View::kHideDelay + _reclaimDelay);
        });
    }
    void OnDestroy() override {
        if (_targetmap) _targetmap->RemoveTarget(gameObject());
    }
};

}  // namespace VYR::Controllers::Minion
