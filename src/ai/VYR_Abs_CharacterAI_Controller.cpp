/*
 * Drives a hero by a repeating decision routine: it reads the current target, then either closes
 * in or stands, attacks and runs a random entry from its list of abilities, acting through an
 * actuator. Start resolves the ability loader and lane maps before building that list and
 * launching the loop. At low health the loop hands over to a flight routine, which later starts a
 * new loop, so the two take turns.
 */
#include "ai/VYR_Abs_CharacterAI_Controller.h"

#include <array>

#include "abilities/HeroSiblings.h"
#include "actors/hero/VYR_Hero_Actor.h"
#include "core/rules/TargetGeometry.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace VYR::Actor::AI {

using Actors::Abilities::VYR_Abs_HeroAbility_Actor;

namespace {
// Until a hero carries an auto-attack model: lane units first, then heroes.
constexpr std::array<VYR_ETargetDescription, 4> kFallbackPriority{
    VYR_ETargetDescription::Minion, VYR_ETargetDescription::Hero, VYR_ETargetDescription::Tower,
    VYR_ETargetDescription::Monster};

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
    // Index 0 holds HEAVEN's map: a HEAVEN hero gets its ally map from 0 and its enemy map from 1,
    // another team the reverse. With either map absent both fields are left as they were.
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

// Only the first kind in the ability's priority list counts; an empty list, a running cooldown or
// a null argument gives false.
bool VYR_Abs_CharacterAI_Controller::PrefersTarget(const VYR_Abs_HeroAbility_Actor* ability,
                                                   const ITargettable* target) {
    if (!ability || !target || ability->IsOnCooldown()) return false;
    const auto& priority = ability->DefaultTargetingPriority();
    return !priority.empty() && priority.front() == target->TargetDescription();
}

void VYR_Abs_CharacterAI_Controller::Request(VYR_Abs_HeroAbility_Actor* ability) {
    if (ability) Actuator().Request(ability);
}

ITargettable* VYR_Abs_CharacterAI_Controller::CurrentTarget() const {
    return Actuator().Target();
}

// Looked up at each call, so an actuator installed or removed during play takes effect at the next
// step that asks for one.
IHeroAIActuator& VYR_Abs_CharacterAI_Controller::Actuator() const {
    IHeroAIActuator* installed = _actuator.Get();
    return installed ? *installed : _direct;
}

platform::Routine VYR_Abs_CharacterAI_Controller::DecisionLoop() {
    for (;;) {
        Hero::VYR_Hero_Actor* hero = Model();
        if (!hero) co_return;
        if (!hero->IsAlive()) {
            co_await platform::WaitSeconds{1.0f};
            continue;
        }
        // One-time delay before the first decision; the model is fetched again because it may be
        // gone after the wait.
        if (!_once) {
            co_await platform::WaitSeconds{5.0f};
            _once = true;
            hero = Model();
            if (!hero) co_return;
        }
        bool fled = false;
        Decide(*hero, fled);
        // Flight starts the next loop, so this one must end or two would decide at once.
        if (fled) co_return;
        // A world without this lane (an arena with no towers) gives no lane target.
        const Tower::TowerLane lane = Actuator().Lane();
        // Checked after Decide, so a tower taken here is first acted on in the next pass.
        if (!CurrentTarget() && _enemyLaneMap && _enemyLaneMap->IsTarget(lane)) {
            Actuator().TakeLaneTarget(_enemyLaneMap->GetActiveTower(lane));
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
    // Strictly inside range: at a distance equal to it the hero still walks.
    if (Actor::DistanceFromTarget(hero.Transform(), target) < hero.AutoAttackRange()) {
        Actuator().Stop();
        Request(autoAttack);
        Actuator().Retarget(priority);
        if (!_abilities.empty())
            _abilities[static_cast<std::size_t>(
                world().Rng().Range(0, static_cast<int>(_abilities.size())))]();
        // With 1000 maximum hit points the hero flees at 200 or fewer.
        if (hero.HitPoint() <= hero.MaxHitPoint() / 5) {
            fled = true;
            StartRoutine(platform::Segment::Frame, Flight());
        }
        return;
    }
    Actuator().MoveTo(target->Transform().Position());
    Actuator().Retarget(priority);
}

platform::Routine VYR_Abs_CharacterAI_Controller::Flight() {
    platform::Log::Info("FLEEING");
    if (!Model()) co_return;
    const auto* loader = _abilityLoader.Get();
    AbilityRef recall = loader ? At(loader->GenericAbility(), 1) : nullptr;
    const Tower::TowerLane lane = Actuator().Lane();
    // With no allied tower to run to, no new destination is given and the timed steps below still
    // run.
    if (_allyLaneMap && _allyLaneMap->IsTarget(lane)) {
        if (ITargettable* tower = _allyLaneMap->GetActiveTower(lane))
            Actuator().MoveTo(tower->Transform().Position());
    }
    co_await platform::WaitSeconds{5.0f};
    // A null recall is skipped, and the 15 seconds pass either way before decisions resume.
    Request(recall.Get());
    co_await platform::WaitSeconds{15.0f};
    _handle = StartRoutine(platform::Segment::Physics, DecisionLoop());
}

}  // namespace VYR::Actor::AI
