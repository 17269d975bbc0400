// The floating panel of each kind of unit: VYR_Abs_ActorWorldUI_View over its actor.
#pragma once

#include "actors/hero/VYR_Hero_Actor.h"
#include "actors/minion/VYR_Minion_Actor.h"
#include "actors/monster/VYR_RiverMonster_Actor.h"
#include "actors/tower/VYR_Tower_Actor.h"
#include "hud/worldui/VYR_Abs_ActorWorldUI_View.h"

namespace VYR::Views::WorldUI {

// Gives each kind of unit its own panel class by instantiating the shared view template with that
// unit's actor type. The classes add no members of their own, so a change to the template reaches
// all four.
class VYR_HeroWorldUI_View : public VYR_Abs_ActorWorldUI_View<Actor::Hero::VYR_Hero_Actor> {};
class VYR_MinionWorldUI_View : public VYR_Abs_ActorWorldUI_View<Actor::Minion::VYR_Minion_Actor> {};
class VYR_TowerWorldUI_View : public VYR_Abs_ActorWorldUI_View<Actors::Tower::VYR_Tower_Actor> {};
class VYR_MonsterWorldUI_View
    : public VYR_Abs_ActorWorldUI_View<Actor::RiverMonster::VYR_RiverMonster_Actor> {};

}  // namespace VYR::Views::WorldUI
