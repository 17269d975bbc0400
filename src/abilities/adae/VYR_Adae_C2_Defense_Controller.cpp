/*
 * Plays the stance's defence: the spear stays behind while the hero leaps back, strikes in pulses,
 * then flies to her. The pulses run in their own routine beside the main one, and hits come from
 * the spear's trigger event, so the main routine only times the phases. The spear is looked up
 * again after each wait, since it may have gone meanwhile.
 */
#include "abilities/adae/VYR_Adae_C2_Defense_Controller.h"

#include <algorithm>

#include "abilities/AbilityHitFilter.h"
#include "movement/HeroRotation.h"
#include "platform/physics/collider.h"
#include "platform/scene/world.h"

namespace VYR::Controllers::Abilities {

void VYR_Adae_C2_Defense_Controller::Awake() {
    VYR_Adae_Ability_Controller::Awake();
    if (auto* spear = _subCollider.Get()) spear->EnableCollider(false);
}

void VYR_Adae_C2_Defense_Controller::OnEnable() {
    VYR_Adae_Ability_Controller::OnEnable();
    HookVolume();
}

void VYR_Adae_C2_Defense_Controller::Start() {
    HookVolume();
    // A use already under way keeps its spear as it is; closing it here could cut off a strike.
    if (auto* spear = _subCollider.Get(); spear && !IsMainRoutineRunning())
        spear->EnableCollider(false);
}

void VYR_Adae_C2_Defense_Controller::OnDisable() {
    VYR_Adae_Ability_Controller::OnDisable();
    _volumeHook.Reset();
}

void VYR_Adae_C2_Defense_Controller::HookVolume() {
    // OnEnable and Start both come through here, so the old subscription goes first to keep one
    // hit per report.
    _volumeHook.Reset();
    if (auto* spear = _subCollider.Get())
        _volumeHook = spear->TriggerDetected().Subscribe(
            [this](platform::Collider& other) { OnSpearHit(other); });
}

void VYR_Adae_C2_Defense_Controller::OnSpearHit(platform::Collider& other) {
    auto* actor = Actor();
    Actor::Hero::VYR_Hero_Actor* hero = Hero();
    if (!actor || !hero) return;
    if (Actor::ITargettable* target = AcceptAbilityTarget(
            TargetMap.get(), other.gameObject(), hero->Team(), actor->DefaultTargetingPriority()))
        ApplyAbilityHit(*actor, hero, target);
}

platform::Routine VYR_Adae_C2_Defense_Controller::_SpearStrikes(float stanceDuration) {
    const float interval = stanceDuration / 3.0f;
    // Only a positive interval moves the counter on; the negated test also turns away NaN.
    if (!(interval > 0.0f)) co_return;
    // A stance of 3 s gives an interval of 1 and strikes at counter 0, 1 and 2. The open frames
    // are not counted, so the real spacing is slightly longer than the interval.
    for (float counter = 0.0f; counter < stanceDuration; counter += interval) {
        // One frame open, but never a frame without a physics step: that would sense nothing.
        ++_strikes;
        if (auto* spear = _subCollider.Get()) spear->EnableCollider(true);
        const auto stepAtOpen = world().Time().physicsStepCount;
        do {
            co_await platform::NextTick{};
        } while (world().Time().physicsStepCount == stepAtOpen);
        // Closing between strikes lets the next opening report a unit that has stayed inside.
        if (auto* spear = _subCollider.Get()) spear->EnableCollider(false);
        co_await platform::WaitSeconds{interval};
    }
}

platform::Routine VYR_Adae_C2_Defense_Controller::_AbilityMainCoroutine() {
    OpenAbility();
    auto* actor = Actor();
    Actor::Hero::VYR_Hero_Actor* hero = Hero();
    if (!actor || !hero) co_return;
    hero->SetIsUsingAbility(true);
    HeldHero held(*hero, GiveBackControlIfAlive);
    _strikes = 0;
    if (auto* spear = _subCollider.Get()) {
        platform::Transform& t = spear->transform();
        // Detached so that the leap does not carry the spear along. The scale is set after that,
        // when local scale is world scale, and undoes the shrinking of the previous cast.
        t.SetParent(nullptr);
        t.SetLocalScale(glm::vec3(_subColliderDefaultScale));
        if (const platform::GameObject* shield = _shield.Get())
            t.SetPosition(shield->transform().Position());
    }
    AdaeMoves::WalkableNear(world(), hero->Transform().Position() -
                                         hero->Transform().Forward() * actor->AbilityRange());
    // The distance stays positive; the negative speed is what sends her backwards.
    if (auto* movement = HeroMovementOf(*hero))
        movement->TranslateHero(actor->AbilityRange(), -actor->_dashSpeed);
    co_await platform::WaitSeconds{actor->DashDuration()};

    if (!(actor = Actor())) co_return;
    // Started without being awaited, so the wait below times the stance independently of the
    // strikes.
    StartRoutine(platform::Segment::Frame, _SpearStrikes(actor->_stanceDuration));
    co_await platform::WaitSeconds{actor->_stanceDuration};

    actor = Actor();
    hero = Hero();
    if (!actor || !hero) co_return;
    if (auto* spear = _subCollider.Get()) {
        platform::Transform& t = spear->transform();
        const glm::vec3 toHero = hero->Transform().Position() - t.Position();
        const glm::vec2 ground(toHero.x, toHero.z);
        // With the hero straight above or below there is no ground direction, so the spear keeps
        // its rotation.
        if (glm::length(ground) > 0.0f) t.SetRotation(Movement::GroundDirectionRotation(ground));
        const float duration = std::max(actor->_spearReturnDuration, 0.0f);
        // Fixed once from the distance at this moment: 6 units in 0.5 s gives 12 per second. A
        // zero duration gives speed 0 instead of a division by zero.
        const float speed = duration > 0.0f ? glm::length(toHero) / duration : 0.0f;
        co_await Phase(duration, [this, speed](float) {
            if (auto* s = _subCollider.Get()) {
                platform::Transform& st = s->transform();
                st.SetPosition(st.Position() + st.Forward() * speed * Dt());
                // Shrinks by a fixed amount per step, not per second: from 1.0 at 0.05 it reaches
                // 0 after about 20 steps, and the max holds it there.
                st.SetLocalScale(glm::max(
                    st.LocalScale() - glm::vec3(_subColliderSizeDecreaseSpeed), glm::vec3(0.0f)));
            }
        });
    }
    held.GiveBackNow();
    CloseAbility();
}

}  // namespace VYR::Controllers::Abilities
