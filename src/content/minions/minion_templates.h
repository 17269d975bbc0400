// Object templates of the two minion kinds, "Minion_Melee" and "Minion_Caster":
//
//   <minion>        VYR_Minion_Actor (ComponentMap: agent, animator), NavAgent (speed from the
//                   data template's MovementSpeed), CapsuleCollider body, Animator,
//                   MinionTeamSetup, [MinionPresentation when the world's units are presented],
//                   VYR_MeleeMinionAI_Controller | VYR_RangedMinionAI_Controller, attack, death
//                   and health-bar views, VYR_MinionReclaim_Controller
//     Sight         on kMinionSightLayer: the sensing volume (a trigger sphere of SightRadius
//                   that senses every layer but its own) and a TriggerRelay to the AI controller
//
// MinionTeamSetup runs before the AI's first frame, once the factory has given the minion its
// team: it tags the object "BlueMinionMelee", "BlueMinionRange" (HEAVEN), "RedMinionMelee" or
// "RedMinionRange" (HELL), and gives the AI the enemy team's lane registry.
#pragma once

#include <memory>

#include "actors/minion/EMinionType.h"
#include "combat/damage/DamageDealerCatalog.h"
#include "core/maps/VYR_SO_Targettable_Map.h"
#include "platform/scene/object_template.h"

namespace VYR::Content {

struct MinionContent;

/// Layer of the minions' sensing volumes (volumes do not sense each other).
inline constexpr int kMinionSightLayer = 8;

/// The object template of `type` (MELEE or CASTER). `content` must outlive the template's uses
/// only through what it captures (shared pointers).
platform::ObjectTemplate MinionObjectTemplate(
    Actor::Minion::EMinionType type, const MinionContent& content,
    const Controllers::Attack::Implementation::DamageDealerCatalog* dealers,
    std::shared_ptr<Maps::VYR_SO_Targettable_Map> targettableMap);

}  // namespace VYR::Content
