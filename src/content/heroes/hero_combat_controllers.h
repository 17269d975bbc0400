// The hero's concrete combat controllers: each the generic controller over VYR_Hero_Actor
// (AI heroes derive from it), with nothing added.
#pragma once

#include "actors/hero/VYR_Hero_Actor.h"
#include "combat/death/VYR_Abs_HeroDeath_Controller.h"
#include "combat/progression/VYR_Abs_ExperienceGetter_Controller.h"
#include "combat/progression/VYR_Abs_GoldGetter_Controller.h"
#include "combat/progression/VYR_Abs_GoldSpender_Controller.h"
#include "combat/progression/VYR_Abs_StatsUpgrader_Controller.h"
#include "combat/regeneration/VYR_Abs_HealthRegeneration_Controller.h"
#include "combat/state/VYR_Abs_HeroCombatDamage_Controller.h"
#include "combat/state/VYR_Abs_TargetCombatState_Controller.h"
#include "combat/tracking/VYR_Abs_AttackedTargets_Controller.h"
#include "combat/tracking/VYR_Abs_EnemyAttackers_Controller.h"
#include "combat/tracking/VYR_Abs_HeroKDA_Controller.h"

namespace VYR::Controllers::Target::Hero {
// Lives in Target::Hero, unlike the damage controller below in Target. Inside either namespace a
// bare Hero would name this one, so the actor type is spelled out from Actor.
class VYR_HeroCombatState_Controller final
    : public VYR_Abs_TargetCombatState_Controller<Actor::Hero::VYR_Hero_Actor> {};
}  // namespace VYR::Controllers::Target::Hero

namespace VYR::Controllers::Target {
// AddHeroCombatComponents adds it right after the combat state controller, on the same object.
class VYR_HeroCombatDamage_Controller final
    : public VYR_Abs_HeroCombatDamage_Controller<Actor::Hero::VYR_Hero_Actor> {};
}  // namespace VYR::Controllers::Target

namespace VYR::Controllers::Attack {
// Like the other two tracking controllers in this namespace, it is given nothing but the hero when
// added.
class VYR_Hero_AttackedTargets_Controller final
    : public VYR_Abs_AttackedTargets_Controller<Actor::Hero::VYR_Hero_Actor> {};
class VYR_Hero_EnemyAttackers_Controller final
    : public VYR_Abs_EnemyAttackers_Controller<Actor::Hero::VYR_Hero_Actor> {};
class VYR_Hero_KDA_Controller final
    : public VYR_Abs_HeroKDA_Controller<Actor::Hero::VYR_Hero_Actor> {};
}  // namespace VYR::Controllers::Attack

namespace VYR::Controllers::Death {
// Takes a death event besides its actor; the kit sets it right after binding.
class VYR_HeroDeath_Controller final
    : public VYR_Abs_HeroDeath_Controller<Actor::Hero::VYR_Hero_Actor> {};
}  // namespace VYR::Controllers::Death

namespace VYR::Controllers::Experience {
// Takes the leveling matrix besides its actor.
class VYR_HeroExperienceGetter_Controller final
    : public VYR_Abs_ExperienceGetter_Controller<Actor::Hero::VYR_Hero_Actor> {};
// Takes the hero data template besides its actor, and is added after the experience and gold
// controllers.
class VYR_HeroStatsUpgrader_Controller final
    : public VYR_Abs_StatsUpgrader_Controller<Actor::Hero::VYR_Hero_Actor> {};
}  // namespace VYR::Controllers::Experience

namespace VYR::Controllers::Gold {
// Bound to the hero alone, with no asset to set.
class VYR_HeroGoldGetter_Controller final
    : public VYR_Abs_GoldGetter_Controller<Actor::Hero::VYR_Hero_Actor> {};
// The kit also records this one in the hero's ComponentsMap, so replacing the class means checking
// that entry too.
class VYR_HeroGoldSpender_Controller final
    : public VYR_Abs_GoldSpender_Controller<Actor::Hero::VYR_Hero_Actor> {};
}  // namespace VYR::Controllers::Gold

namespace VYR::Controllers::Regeneration {
// Added first of three regeneration controllers; the mana and base ones are declared in headers of
// their own.
class VYR_HeroHealthRegeneration_Controller final
    : public VYR_Abs_HealthRegeneration_Controller<Actor::Hero::VYR_Hero_Actor> {};
}  // namespace VYR::Controllers::Regeneration
