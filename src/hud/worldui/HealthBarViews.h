// The health bar of each kind of unit's panel (VYR_Abs_HealthBar_View over its actor) and the
// hero's mana bar. These are the bars themselves; the team colouring views of the lanes
// (Views::Minion::VYR_MinionHealthBar_View, Views::Tower::VYR_TowerHealthBar_View) share two of
// the names in their own namespace and colour these bars' fills at their start.
#pragma once

#include "actors/hero/VYR_Hero_Actor.h"
#include "actors/minion/VYR_Minion_Actor.h"
#include "actors/monster/VYR_RiverMonster_Actor.h"
#include "actors/tower/VYR_Tower_Actor.h"
#include "hud/worldui/VYR_Abs_HealthBar_View.h"
#include "hud/worldui/VYR_Abs_ResourceBar_View.h"

namespace VYR::Views::WorldUI {

class VYR_HeroHealthBar_View : public VYR_Abs_HealthBar_View<Actor::Hero::VYR_Hero_Actor> {};
class VYR_MinionHealthBar_View : public VYR_Abs_HealthBar_View<Actor::Minion::VYR_Minion_Actor> {};
class VYR_TowerHealthBar_View : public VYR_Abs_HealthBar_View<Actors::Tower::VYR_Tower_Actor> {};
class VYR_CongoHealthBar_View
    : public VYR_Abs_HealthBar_View<Actor::RiverMonster::VYR_RiverMonster_Actor> {};

class VYR_HeroResourceBar_View : public VYR_Abs_ResourceBar_View<Actor::Hero::VYR_Hero_Actor> {};

}  // namespace VYR::Views::WorldUI
