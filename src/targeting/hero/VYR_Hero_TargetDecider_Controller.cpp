/*
 * Picks an enemy for the hero from a physics overlap and lets go of it when it strays.
 * DecideTarget and PreferredTarget share CollectCandidates, which fills _potentialTargets, and
 * Pick, which must run after it; only DecideTarget writes the result to the hero and starts the
 * watch. ReDecideTarget sits in front of DecideTarget and compares the given list with the one
 * remembered from its previous call. The scratch lists are members, so one decision must finish
 * with them before another begins.
 */
#include "targeting/hero/VYR_Hero_TargetDecider_Controller.h"

#include <algorithm>
#include <string>

#include "core/constants/VYR_GameplayConstants.h"
#include "core/interfaces/IPlayerOnlyTarget.h"
#include "platform/log/log.h"
#include "platform/physics/physics_world.h"

namespace VYR::Controllers::Attack {

using Actor::ITargettable;
using Actor::Hero::VYR_Hero_Actor;

namespace {
/// How a target reads in the log: its scene object's name.
std::string TextOf(const ITargettable& target) {
    return target.Transform().gameObject().Name();
}
}  // namespace

void VYR_Hero_TargetDecider_Controller::DecideTarget(Targetting::TargetPriority targetPriority) {
    VYR_Hero_Actor* hero = Actor();
    if (!hero) return;
    CollectCandidates(*hero);
    if (_potentialTargets.empty()) {
        hero->SetTargetInRange(nullptr);
        platform::Log::Info("I FOUND NO VALID TARGETS");
        return;
    }
    // Read before the list is cleared below. Pick leaves `rank` at 0 for a lone candidate whatever
    // its kind, so rank alone could not tell this case from a first choice.
    const bool only = _potentialTargets.size() == 1;
    std::size_t rank = 0;
    ITargettable* chosen = Pick(*hero, targetPriority, rank);
    _potentialTargets.clear();  // setting the target runs listeners: leave nothing behind
    if (!chosen) return;        // no listed kind: the previous target stays
    SetTargetAndWatch(*hero, *chosen);
    if (only)
        platform::Log::Info("I FOUND : " + TextOf(*chosen) + " AS ONLY TARGET");
    else
        platform::Log::Info(rank == 0 ? "I FOUND A FIRST CHOICE TARGET !"
                                      : "I FOUND A TARGET BUT IT IS NOT THE FRIST CHOICE TARGET !");
}

ITargettable* VYR_Hero_TargetDecider_Controller::PreferredTarget(
    const Targetting::TargetPriority& priority, ITargettable* previous) {
    const VYR_Hero_Actor* hero = Actor();
    if (!hero) return previous;
    CollectCandidates(*hero);
    ITargettable* chosen = nullptr;
    // No candidates gives none, not `previous`; the fallback to `previous` is for enemies that are
    // present but of unlisted kinds.
    if (!_potentialTargets.empty()) {
        std::size_t rank = 0;
        chosen = Pick(*hero, priority, rank);
        if (!chosen) chosen = previous;
    }
    _potentialTargets.clear();
    return chosen;
}

void VYR_Hero_TargetDecider_Controller::CollectCandidates(const VYR_Hero_Actor& hero) {
    _potentialTargets.clear();
    // Without a registry the candidate list stays empty, so DecideTarget clears the hero's target
    // just as if nobody were near.
    if (!_targetMap) return;
    platform::PhysicsWorld::Of(world()).OverlapSphere(hero.Transform().Position(), SelectionRadius,
                                                      _targetLayers, _colliders);
    for (platform::Collider* collider : _colliders) {
        const platform::GameObject& object = collider->gameObject();
        if (!_targetMap->IsTarget(object)) continue;
        ITargettable* unit = _targetMap->GetTargettable(object);
        if (!unit || unit->Team() == hero.Team() || !unit->IsAlive()) continue;
        if (hero.AI() && unit->Transform().gameObject().GetComponent<Actor::IPlayerOnlyTarget>())
            continue;
        // A unit listed twice would make the size 2 and defeat the lone-candidate rule in Pick.
        if (std::find(_potentialTargets.begin(), _potentialTargets.end(), unit) !=
            _potentialTargets.end())
            continue;
        _potentialTargets.push_back(unit);
    }
    _colliders.clear();
}

ITargettable* VYR_Hero_TargetDecider_Controller::Pick(const VYR_Hero_Actor& hero,
                                                      const Targetting::TargetPriority& priority,
                                                      std::size_t& rank) {
    if (_potentialTargets.size() == 1) return _potentialTargets.front();
    // Sorting first makes the first match of a kind its nearest one. With kinds A, B wanted in
    // that order and B at 2, A at 4 and A at 6 units, rank 0 returns the A at 4 although B is
    // closer.
    _targettingPriority.SortTargetsByDistance(_potentialTargets, hero.Transform());
    for (rank = 0; rank < priority.size(); ++rank) {
        auto found = std::find_if(_potentialTargets.begin(), _potentialTargets.end(),
                                  [kind = priority[rank]](const ITargettable* t) {
                                      return t->TargetDescription() == kind;
                                  });
        if (found != _potentialTargets.end()) return *found;
    }
    return nullptr;
}

void VYR_Hero_TargetDecider_Controller::SetTargetAndWatch(VYR_Hero_Actor& hero,
                                                          ITargettable& target) {
    hero.SetTargetInRange(&target);
    // One watch serves successive targets, because it asks the hero for the current distance at
    // each step instead of holding a unit.
    if (!_watchHandle.IsRunning())
        _watchHandle = StartRoutine(platform::Segment::Physics, _WatchTargetDistance(), RoutineTag,
                                    InstanceId());
}

platform::Routine VYR_Hero_TargetDecider_Controller::_WatchTargetDistance() {
    for (;;) {
        VYR_Hero_Actor* hero = Actor();
        if (!hero || hero->AI()) co_return;
        if (hero->DistanceFromTarget() > SelectionRadius) {
            hero->SetTargetInRange(nullptr);
            co_return;
        }
        co_await platform::NextTick{};
    }
}

void VYR_Hero_TargetDecider_Controller::ReDecideTarget(Targetting::TargetPriority priority) {
    const auto identity = Targetting::TargetPriorityIdentity::Of(priority);
    // The array's address alone would miss a list edited in place, and contents alone would treat
    // two equal lists from different owners as one.
    const bool sameList =
        identity == previousPriority && std::ranges::equal(priority, previousPriorityKinds);
    if (VYR_Hero_Actor* hero = Actor(); hero && !hero->IsTargetLocked()) {
        const ITargettable* target = hero->TargetInRange();
        if (!target || !target->IsAlive() || !sameList ||
            hero->DistanceFromTarget() >
                static_cast<float>(VYR_GameplayConstants::HeroMaxChasingRange))
            DecideTarget(priority);
    }
    // Recorded even when the target is locked or kept. The kinds are copied because `priority` is
    // only a view of an array its owner may change.
    previousPriority = identity;
    previousPriorityKinds.assign(priority.begin(), priority.end());
}

}  // namespace VYR::Controllers::Attack
