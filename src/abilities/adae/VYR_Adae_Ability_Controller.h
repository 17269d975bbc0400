// What Adae's ability controllers share: the walkable-point check ahead of a dash, the
// one-physics-step hit window of her volumes, and the cancel that gives the hero back.
//
// Cancel (an interrupting ability, or the hero's death): the running use is killed and its
// cooldown starts, then the hero is given back as the use's end would (controllable if alive
// and player-driven, not controllable if dead) and the use is closed, so no cancel leaves Adae
// standing frozen or marked as using an ability.
//
// Dashes and leaps keep the hero's navigation agent on: the movement goes through NavAgent::Move,
// so walls stop them and the hero slides along (a dash can never carry her through a wall or off
// the map). The walkable-point check ahead of a dash is kept for its log line.
#pragma once

#include <glm/glm.hpp>

#include "abilities/HeldHero.h"
#include "abilities/HeroSiblings.h"
#include "abilities/VYR_AbilitySubCollider_Controller.h"
#include "abilities/VYR_Abs_Hero_ActiveAbility_Controller.h"

namespace VYR::Controllers::Abilities {

namespace AdaeMoves {

using Hero = Actor::Hero::VYR_Hero_Actor;

/// The navigation mesh has a point within `radius` of `point` (all areas).
bool WalkableNear(platform::World& world, const glm::vec3& point, float radius = 0.25f);
/// The hero's facing on the ground, as a launch direction (x, z).
glm::vec2 Facing(Hero& hero);

}  // namespace AdaeMoves

template <class T>
class VYR_Adae_Ability_Controller : public VYR_Abs_Hero_ActiveAbility_Controller<T> {
  public:
    void CancelAbility() override {
        T* actor = this->Actor();
        if (!actor) return;
        VYR_Abs_Hero_ActiveAbility_Controller<T>::CancelAbility();
        OnCanceled();
        if (Actor::Hero::VYR_Hero_Actor* hero = actor->HeroActor()) {
            if (!hero->IsAlive())
                hero->SetIsControllable(false);
            else
                GiveBackControl(*hero);
        }
        this->_abilityCoroutineHandle.Stop();
        this->CloseAbility();
    }

  protected:
    /// Kit-specific clean-up of a cancelled use (volumes off).
    virtual void OnCanceled() {}

    /// A stance (a model with a _stanceDuration): the base's held cast, given back when alive
    /// and aimed by FaceLaunchDirection, then the stance's seconds. `hero` is null when the
    /// stance could not be held to its end (no hero, or her model or she gone).
    platform::Routine HoldStance(HeldHero& held, Actor::Hero::VYR_Hero_Actor*& hero) {
        co_await this->OpenHeldCast(
            held, GiveBackControlIfAlive, hero,
            [this](Actor::Hero::VYR_Hero_Actor&) { FaceLaunchDirection(); });
        if (hero) co_await platform::WaitSeconds{this->Actor()->_stanceDuration};
    }
    /// Keeps the hero's launch direction and turns her to it; false without a hero.
    bool FaceLaunchDirection() {
        Actor::Hero::VYR_Hero_Actor* hero = Hero();
        if (!hero) return false;
        this->_baseDirection = hero->AbilityLaunchDirection();
        if (auto* movement = HeroMovementOf(*hero))
            if (glm::length(this->_baseDirection) > 0.0f)
                movement->RotateHeroInDirection(glm::normalize(this->_baseDirection));
        return true;
    }

    Actor::Hero::VYR_Hero_Actor* Hero() const {
        T* actor = this->Actor();
        return actor ? actor->HeroActor() : nullptr;
    }
    float Dt() const { return this->world().Time().DeltaTime(); }
};

}  // namespace VYR::Controllers::Abilities
