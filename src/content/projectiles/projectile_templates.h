// Object templates of the projectiles, from their authored settings (projectile_data.h):
//
//   <name>   the model (VYR_Projectile_Actor, or VYR_StraightLineProjectile_Actor for a skill
//            shot) with its Speed (and DestroyOnHit), a trigger SphereCollider of ColliderRadius,
//            the hit view of its kind with the impact effect, the controller of its kind, and
//            the in-flight look (content/presentation/projectile_presentation.h)
//
// A homing projectile's hits go through the shooter's auto-attack formula asset, a skill shot's
// through the ability damages its launcher fills in and the targettable registry it looks
// units up in.
#pragma once

#include <memory>

#include "combat/damage/VYR_SOAbs_DamageDealer_Controller.h"
#include "content/projectiles/projectile_data.h"
#include "core/maps/VYR_SO_Targettable_Map.h"
#include "platform/scene/object_template.h"

namespace VYR::Content {

struct ProjectileWiring {
    /// Homing kinds: the formula asset applied on touching the target.
    std::shared_ptr<const Controllers::Attack::Implementation::VYR_SOAbs_DamageDealer_Controller>
        damageDealer;
    /// Skill shots: the registry that resolves the units they cross.
    std::shared_ptr<const Maps::VYR_SO_Targettable_Map> targetMap;
};

platform::ObjectTemplate ProjectileTemplate(const ProjectileSettings& settings,
                                            ProjectileWiring wiring);

}  // namespace VYR::Content
