// A tower's view: OnAttack(true) → trigger "AUTO_ATTACK".
#pragma once

#include "core/interfaces/ILaneNPC.h"
#include "lanes/views/VYR_Tower_View.h"

namespace VYR::Views::Tower {

class VYR_TowerAttack_View : public VYR_Tower_View<ILaneNPC> {
  protected:
    void Subscribe(ILaneNPC& model) override;
};

}  // namespace VYR::Views::Tower
