#include "ai/DirectHeroAIActuator.h"

#include <glm/geometric.hpp>

#include "actors/hero/VYR_Hero_Actor.h"
#include "core/interfaces/ILaneNPC.h"

namespace VYR::Actor::AI {

ITargettable* DirectHeroAIActuator::Target() const {
    const Hero::VYR_Hero_Actor* hero = model_();
    return hero ? hero->TargetInRange() : nullptr;
}

void DirectHeroAIActuator::TakeLaneTarget(ITargettable* tower) {
    if (Hero::VYR_Hero_Actor* hero = model_()) hero->SetTargetInRange(tower);
}

void DirectHeroAIActuator::MoveTo(const glm::vec3& destination) {
    if (Hero::VYR_Hero_Actor* hero = model_())
        if (platform::NavAgent* agent = hero->ComponentsMap().Agent.Get())
            agent->SetDestination(destination);
}

void DirectHeroAIActuator::Stop() {
    if (Hero::VYR_Hero_Actor* hero = model_())
        if (platform::NavAgent* agent = hero->ComponentsMap().Agent.Get()) agent->ResetPath();
}

void DirectHeroAIActuator::Request(Actors::Abilities::VYR_Abs_HeroAbility_Actor* ability) {
    if (!ability) return;
    AimAtTarget();
    ability->SetIsLaunched(true);
}

void DirectHeroAIActuator::AimAtTarget() {
    // Casts and slashes go along the hero's launch direction, which a player's aim sets; an AI
    // hero has no aim input, so it aims at its target (keeping the last aim without one).
    Hero::VYR_Hero_Actor* hero = model_();
    const ITargettable* target = Target();
    if (!hero || !target) return;
    const glm::vec3 at = target->Transform().Position();
    const glm::vec2 toward = glm::vec2(at.x, at.z) - hero->Position();
    const float length = glm::length(toward);
    if (length < 1e-4f) return;
    // The setter mirrors HEAVEN's aim (its screen looks at the map from the other side).
    const glm::vec2 aim = toward / length;
    hero->SetAbilityLaunchDirection(hero->Team() == ::Team::HEAVEN ? -aim : aim);
}

void DirectHeroAIActuator::Retarget(Targetting::TargetPriority priority) {
    if (Hero::VYR_Hero_Actor* hero = model_())
        if (Hero::IHeroTargetDecider* decider =
                hero->ComponentsMap().HeroTargetDeciderController.Get())
            decider->DecideTarget(priority);
}

Tower::TowerLane DirectHeroAIActuator::Lane() const {
    const Hero::VYR_Hero_Actor* hero = model_();
    // Only the AI variants of a hero model are lane units; the player's model has no lane.
    const auto* lane = dynamic_cast<const ILaneNPC*>(hero);
    return lane ? lane->Lane() : Tower::TowerLane::Mid;
}

}  // namespace VYR::Actor::AI
