// The river monster's object template, "RiverMonster_Congo", which its factory instantiates.
// Components in the order they listen to the monster's events:
//
//   VYR_RiverMonster_Actor                   the model ("Congo")
//   CapsuleCollider                          its body, solid: found by target searches and volumes
//   presentation                             content/presentation/monster_presentation.h
//   AudioSource x2                           its voice and its effects
//   VYR_RiverMonster_Death_Controller        the death channel, first: the death recap still
//                                            sees the fight
//   VYR_RiverMonsterCombatState_Controller, VYR_CongoHealthRegeneration_Controller,
//   VYR_RiverMonsterMeleeAttack_Controller   (the melee formula of the "RiverMonster" unit kind)
//   VYR_CongoCombatAI_Controller             the combat loop
//   VYR_RiverMonsterDeath_View, VYR_RiverMonster_Announcer_View, VYR_CongoCombatState_View
//   VYR_CrowdControl_Controller, VYR_CrowdControl_View   the stun's 1-second timer, and its
//                                            look: the pose frozen, "StunText" (child) shown
//   FistCrush (child, HitForwardOffset in front): VYR_Congo_FistCrush_Actor, its hit volume (a
//       trigger sphere of HitRadius, disabled, sensing every layer but the walls'),
//       VYR_Congo_FistCrush_Controller, the burst, an AudioSource, VYR_Congo_FistCrush_View
//
// No ability stuns the monster yet; the stun reaction is there for the first that does.
#pragma once

#include <memory>

#include "combat/damage/VYR_SOAbs_DamageDealer_Controller.h"
#include "content/monster/monster_camp.h"
#include "core/events/VYR_DeathEvent.h"
#include "core/events/VYR_SO_Announcer_Data.h"
#include "core/maps/VYR_SO_Targettable_Map.h"
#include "platform/scene/object_template.h"

namespace VYR::Content {

inline constexpr const char* kRiverMonsterTemplateName = "RiverMonster_Congo";

/// The shared assets the monster's components are authored with.
struct RiverMonsterParts {
    std::shared_ptr<VYR_DeathEvent> deathEvent;
    std::shared_ptr<Events::VYR_SO_Announcer_Data> announcerData;
    std::shared_ptr<const Controllers::Attack::Implementation::VYR_SOAbs_DamageDealer_Controller>
        meleeDealer;
    std::shared_ptr<const RiverMonsterCamp> camp;
    /// Whom the slam can find.
    std::shared_ptr<const Maps::VYR_SO_Targettable_Map> targetMap;
};

platform::ObjectTemplate RiverMonsterObjectTemplate(RiverMonsterParts parts);

}  // namespace VYR::Content
