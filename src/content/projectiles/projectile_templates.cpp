/*
 * Turns one authored projectile entry into a named template whose build function equips an object
 * with a trigger collider, a model, a hit view, a controller and finally the in-flight look. The
 * controller kind picks the branch. The three homing kinds share a model type and are wired to a
 * damage dealer, while the straight-line kind has its own model and is wired to the target
 * registry instead. Within a branch the view comes before the controller, which is handed its
 * address.
 */
#include "content/projectiles/projectile_templates.h"

#include "content/presentation/projectile_presentation.h"
#include "platform/physics/sphere_collider.h"
#include "projectiles/VYR_MinionProjectile_Controller.h"
#include "projectiles/VYR_Projectile_Controller.h"
#include "projectiles/VYR_StraightLineProjectile_Controller.h"
#include "projectiles/VYR_TowerProjectile_Controller.h"

namespace VYR::Content {

namespace {

namespace Ctl = Controllers::Attack::Projectile;
namespace HitViews = Views::Attack::Projectile;
using Actor::Projectile::VYR_Projectile_Actor;
using Actor::Projectile::VYR_StraightLineProjectile_Actor;

template <class View>
View& AddHitView(platform::GameObject& o, const ProjectileSettings& s) {
    auto& view = o.AddComponent<View>();
    // With 0 particles the view is still added, just without an effect, so the controllers have a
    // view to point at either way.
    if (s.impact.particles > 0) view.SetHitEffect(ImpactEffectTemplate(s.name, s.impact));
    return view;
}

template <class Controller, class View>
void AddHoming(platform::GameObject& o, const ProjectileSettings& s, const ProjectileWiring& w) {
    auto& view = AddHitView<View>(o, s);
    // Added after the view because the next call needs the view's address; both components sit on
    // the same object.
    auto& controller = o.AddComponent<Controller>();
    controller.SetParticleHitView(&view);
    controller.SetDamageDealerController(w.damageDealer);
}

void Build(platform::GameObject& o, const ProjectileSettings& s, const ProjectileWiring& w) {
    auto& collider = o.AddComponent<platform::SphereCollider>();
    collider.SetIsTrigger(true);
    // A projectile lands on bodies only: it has no use for other volumes, and the ones that
    // sense it still do (tower and minion sight).
    collider.SetSensesVolumes(false);
    collider.SetRadius(s.colliderRadius);
    // There is no default branch: a kind added to the enum needs its own case, or its objects get
    // a collider and a look but no model, hit view or controller.
    switch (s.controller) {
        case ProjectileController::StraightLine: {
            auto& model = o.AddComponent<VYR_StraightLineProjectile_Actor>();
            model.SetSpeed(s.speed);
            // The homing cases below do not pass DestroyOnHit on, so it has an effect on the model
            // here alone.
            model.SetDestroyOnHit(s.destroyOnHit);
            auto& view = AddHitView<HitViews::VYR_HeroStraightLineProjectileHit_View>(o, s);
            auto& controller = o.AddComponent<Ctl::VYR_StraightLineProjectile_Controller>();
            controller.SetParticleHitView(&view);
            controller.SetTargetMap(w.targetMap);
            break;
        }
        case ProjectileController::Hero:
            o.AddComponent<VYR_Projectile_Actor>().SetSpeed(s.speed);
            AddHoming<Ctl::VYR_Projectile_Controller, HitViews::VYR_HeroProjectileHit_View>(o, s,
                                                                                            w);
            break;
        case ProjectileController::Minion:
            o.AddComponent<VYR_Projectile_Actor>().SetSpeed(s.speed);
            AddHoming<Ctl::VYR_MinionProjectile_Controller, HitViews::VYR_MinionProjectileHit_View>(
                o, s, w);
            break;
        case ProjectileController::Tower:
            o.AddComponent<VYR_Projectile_Actor>().SetSpeed(s.speed);
            AddHoming<Ctl::VYR_TowerProjectile_Controller, HitViews::VYR_TowerProjectileHit_View>(
                o, s, w);
            break;
    }
    AddProjectilePresentation(o, s);
}

}  // namespace

platform::ObjectTemplate ProjectileTemplate(const ProjectileSettings& settings,
                                            ProjectileWiring wiring) {
    // Settings and wiring are captured by value, so the template can outlive the catalogue entry
    // it was made from, and its shared pointers keep the wired assets alive as long as the
    // template exists.
    return {settings.name, [settings, wiring = std::move(wiring)](platform::GameObject& o) {
                Build(o, settings, wiring);
            }};
}

}  // namespace VYR::Content
