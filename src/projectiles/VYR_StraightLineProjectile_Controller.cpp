#include "projectiles/VYR_StraightLineProjectile_Controller.h"

#include <glm/geometric.hpp>

#include "combat/damage/AbilityDamageLanding.h"
#include "platform/log/assert.h"
#include "platform/physics/collider.h"
#include "platform/scene/world.h"

namespace VYR::Controllers::Attack::Projectile {

void VYR_StraightLineProjectile_Controller::Awake() {
    VYR_Abs_Actor_Controller::Awake();
    VYR_ASSERT(Actor(), "a skill-shot controller needs a VYR_StraightLineProjectile_Actor on \"" +
                            gameObject().Name() + "\"");
    if (!_particleHitView) _particleHitView = GetComponent<HitView>();
}

void VYR_StraightLineProjectile_Controller::OnEnable() {
    if (auto* actor = Actor())
        Listen(actor->OnInitialize(), [this] {
            if (_removed || _handle.IsRunning()) return;
            _handle = StartRoutine(platform::Segment::Frame, _LaunchProjectile());
        });
}

platform::Routine VYR_StraightLineProjectile_Controller::_LaunchProjectile() {
    auto* actor = Actor();
    if (!actor) co_return;
    // Skill shots fly level with the ground, whatever height the aim was given at.
    glm::vec3 direction = actor->Direction();
    direction.y = 0.0f;
    if (glm::dot(direction, direction) > 1e-12f) transform().SetForward(direction);
    // A shot that cannot move (no speed) has nowhere to go: it ends at once rather than
    // hanging in the air for ever.
    actor->SetDuration(actor->Speed() > 0.0f ? actor->Distance() / actor->Speed() : 0.0f);
    time = 0.0f;
    for (;;) {
        actor = Actor();
        if (!actor || time >= actor->Duration()) break;
        const float dt = world().Time().DeltaTime();
        time += dt;
        transform().SetPosition(transform().Position() +
                                transform().Forward() * (actor->Speed() * dt));
        co_await platform::NextTick{};
    }
    Remove();
}

void VYR_StraightLineProjectile_Controller::OnTriggerEnter(platform::Collider& other) {
    if (_removed || other.IsTrigger() || !_targetmap) return;
    auto* actor = Actor();
    if (!actor || !_targetmap->IsTarget(other.gameObject())) return;
    Actor::ITargettable* unit = _targetmap->GetTargettable(other.gameObject());
    const Actor::IToken* side = actor->Token();
    // Without its launcher's side the shot cannot tell friend from foe: it hits no one.
    if (!unit || !side || unit->Team() == side->Team() || !unit->IsAlive()) return;
    Controllers::Attack::Implementation::LandAbilityDamages(actor->Damages(), actor->Level(),
                                                            actor->Attacker(), unit);
    // The hits may have raised events that destroyed anything: read the model again.
    actor = Actor();
    if (!actor) return;
    actor->SetHasHit(true);
    if (HitView* view = _particleHitView.Get()) view->MakeParticleHitEffect();
    if (actor->DestroyOnHit()) Remove();
}

void VYR_StraightLineProjectile_Controller::Remove() {
    if (_removed) return;
    _removed = true;
    _handle.Stop();
    world().Destroy(gameObject());
}

}  // namespace VYR::Controllers::Attack::Projectile
