// A tower's health bar: the minion's bar colouring (at start, the bar's fill in heavenColor for
// HEAVEN, hellColor otherwise), on a tower.
#pragma once

#include "lanes/views/VYR_MinionHealthBar_View.h"

namespace VYR::Views::Tower {

class VYR_TowerHealthBar_View : public Minion::VYR_MinionHealthBar_View {};

}  // namespace VYR::Views::Tower
