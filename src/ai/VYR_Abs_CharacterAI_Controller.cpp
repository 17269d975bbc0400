#include "ai/VYR_Abs_CharacterAI_Controller.h"

#include <array>
#include <glm/geometric.hpp>

#include "abilities/HeroSiblings.h"
#include "actors/hero/VYR_Hero_Actor.h"
#include "core/interfaces/ILaneNPC.h"
#include "core/rules/TargetGeometry.h"
#include "platform/log/log.h"
#include "platform/navigation/nav_agent.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "targeting/hero/VYR_Hero_TargetDecider_Controller.h"

namespace VYR::Actor::AI {

using Actors::Abilities::VYR_Abs_HeroAbility_Actor;

namespace {
// Until a hero carries an auto-attack model: lane units first, then heroes.
constexpr std::array<VYR_ETargetDescription, 4> kFallbackPriority{
    VYR_ETargetDescription::Minion, VYR_ETargetDescription::Hero, VYR_ETargetDescription::Tower,
    VYR_ETargetDescription::Monster};

constexpr auto& AgentOf = Controllers::Abilities::HeroAgentOf;
constexpr auto& DeciderOf = Controllers::Abilities::HeroTargetDeciderOf;

VYR_Abs_HeroAbility_Actor* At(const HeroAbilityList& list, std::size_t index) {
    return index < list.size() ? list[index].Get() : nullptr;
}

}  // namespace

void VYR_Abs_CharacterAI_Controller::Awake() {
    _playedModel = GetComponent<Hero::VYR_Hero_Actor>();
}

void VYR_Abs_CharacterAI_Controller::Start() {
    if (!_abilityLoader)
        _abilityLoader =
            GetComponent<Controllers::Abilities::VYR_HeroAbilitiesWrapper_Controller>();
    if (const auto* hero = Model(); hero && _laneMapsByTeam[0] && _laneMapsByTeam[1]) {
        const bool heaven = hero->Team() == ::Team::HEAVEN;
        _allyLaneMap = _laneMapsByTeam[heaven ? 0 : 1];
        _enemyLaneMap = _laneMapsByTeam[heaven ? 1 : 0];
    }
    _abilities = BuildAbilities();
    _handle = StartRoutine(platform::Segment::Physics, DecisionLoop());
}

VYR_Abs_HeroAbility_Actor* VYR_Abs_CharacterAI_Controller::Ability(std::size_t index) const {
    const auto* loader = _abilityLoader.Get();
    return loader ? At(loader->HeroAbilities(), index) : nullptr;
}

bool VYR_Abs_CharacterAI_Controller::PrefersTarget(const VYR_Abs_HeroAbility_Actor* ability,
                                                   const ITargettable* target) {
    if (!ability || !target || ability->IsOnCooldown()) return false;
    const auto& priority = ability->DefaultTargetingPriority();
    return !priority.empty() && priority.front() == target->TargetDescription();
}

void VYR_Abs_CharacterAI_Controller::Request(VYR_Abs_HeroAbility_Actor* ability) {
    if (!ability) return;
    if (IHeroAIActuator* actuator = _actuator.Get()) return actuator->Request(ability);
    AimAtTarget();
    ability->SetIsLaunched(true);
}

void VYR_Abs_CharacterAI_Controller::AimAtTarget() {
    // Casts and slashes go along the hero's launch direction, which a player's aim sets; an AI
    // hero has no aim input, so it aims at its target (keeping the last aim without one).
    Hero::VYR_Hero_Actor* hero = Model();
    const ITargettable* target = CurrentTarget();
    if (!hero || !target) return;
    const glm::vec3 at = target->Transform().Position();
    const glm::vec2 toward = glm::vec2(at.x, at.z) - hero->Position();
    const float length = glm::length(toward);
    if (length < 1e-4f) return;
    // The setter mirrors HEAVEN's aim (its screen looks at the map from the other side).
    const glm::vec2 aim = toward / length;
    hero->SetAbilityLaunchDirection(hero->Team() == ::Team::HEAVEN ? -aim : aim);
}

ITargettable* VYR_Abs_CharacterAI_Controller::CurrentTarget() const {
    if (const IHeroAIActuator* actuator = _actuator.Get()) return actuator->Target();
    const Hero::VYR_Hero_Actor* hero = Model();
    return hero ? hero->TargetInRange() : nullptr;
}

Tower::TowerLane VYR_Abs_CharacterAI_Controller::Lane(const Hero::VYR_Hero_Actor& hero) const {
    if (const IHeroAIActuator* actuator = _actuator.Get()) return actuator->Lane();
    const auto* lane = dynamic_cast<const ILaneNPC*>(&hero);
    return lane ? lane->Lane() : Tower::TowerLane::Mid;
}

void VYR_Abs_CharacterAI_Controller::MoveTo(Hero::VYR_Hero_Actor& hero,
                                            const glm::vec3& destination) {
    if (IHeroAIActuator* actuator = _actuator.Get()) return actuator->MoveTo(destination);
    if (platform::NavAgent* agent = AgentOf(hero)) agent->SetDestination(destination);
}

void VYR_Abs_CharacterAI_Controller::Stop(Hero::VYR_Hero_Actor& hero) {
    if (IHeroAIActuator* actuator = _actuator.Get()) return actuator->Stop();
    if (platform::NavAgent* agent = AgentOf(hero)) agent->ResetPath();
}

void VYR_Abs_CharacterAI_Controller::Retarget(Hero::VYR_Hero_Actor& hero,
                                              Targetting::TargetPriority priority) {
    if (IHeroAIActuator* actuator = _actuator.Get()) return actuator->Retarget(priority);
    if (auto* decider = DeciderOf(hero)) decider->DecideTarget(priority);
}

void VYR_Abs_CharacterAI_Controller::TakeLaneTarget(Hero::VYR_Hero_Actor& hero,
                                                    ITargettable* tower) {
    if (IHeroAIActuator* actuator = _actuator.Get()) return actuator->TakeLaneTarget(tower);
    hero.SetTargetInRange(tower);
}

platform::Routine VYR_Abs_CharacterAI_Controller::DecisionLoop() {
    for (;;) {
        Hero::VYR_Hero_Actor* hero = Model();
        if (!hero) co_return;
        if (!hero->IsAlive()) {
            co_await platform::WaitSeconds{1.0f};
            continue;
        }
        if (!_once) {
            co_await platform::WaitSeconds{5.0f};
            _once = true;
            hero = Model();
            if (!hero) co_return;
        }
        bool fled = false;
        Decide(*hero, fled);
        if (fled) co_return;
        // A world without this lane (an arena with no towers) gives no lane target.
        if (!CurrentTarget() && _enemyLaneMap && _enemyLaneMap->IsTarget(Lane(*hero))) {
            TakeLaneTarget(*hero, _enemyLaneMap->GetActiveTower(Lane(*hero)));
            if (WaitsAfterTowerTarget()) co_await platform::NextTick{};
        }
        co_await platform::WaitSeconds{1.0f};
    }
}

void VYR_Abs_CharacterAI_Controller::Decide(Hero::VYR_Hero_Actor& hero, bool& fled) {
    ++_decisions;
    ITargettable* target = CurrentTarget();
    if (!target) return;
    const auto* loader = _abilityLoader.Get();
    VYR_Abs_HeroAbility_Actor* autoAttack = loader ? At(loader->HeroAutoAttacks(), 0) : nullptr;
    const Targetting::TargetPriority priority =
        autoAttack && !autoAttack->DefaultTargetingPriority().empty()
            ? Targetting::TargetPriority(autoAttack->DefaultTargetingPriority())
            : Targetting::TargetPriority(kFallbackPriority);
    if (Actor::DistanceFromTarget(hero.Transform(), target) < hero.AutoAttackRange()) {
        Stop(hero);
        Request(autoAttack);
        Retarget(hero, priority);
        if (!_abilities.empty())
            _abilities[static_cast<std::size_t>(
                world().Rng().Range(0, static_cast<int>(_abilities.size())))]();
        if (hero.HitPoint() <= hero.MaxHitPoint() / 5) {
            fled = true;
            StartRoutine(platform::Segment::Frame, Flight());
        }
        return;
    }
    MoveTo(hero, target->Transform().Position());
    Retarget(hero, priority);
}

platform::Routine VYR_Abs_CharacterAI_Controller::Flight() {
    platform::Log::Info("FLEEING");
    Hero::VYR_Hero_Actor* hero = Model();
    if (!hero) co_return;
    const auto* loader = _abilityLoader.Get();
    AbilityRef recall = loader ? At(loader->GenericAbility(), 1) : nullptr;
    if (_allyLaneMap && _allyLaneMap->IsTarget(Lane(*hero))) {
        if (ITargettable* tower = _allyLaneMap->GetActiveTower(Lane(*hero)))
            MoveTo(*hero, tower->Transform().Position());
    }
    co_await platform::WaitSeconds{5.0f};
    Request(recall.Get());
    co_await platform::WaitSeconds{15.0f};
    _handle = StartRoutine(platform::Segment::Physics, DecisionLoop());
}

}  // namespace VYR::Actor::AI
