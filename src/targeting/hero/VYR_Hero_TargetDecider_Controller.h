// Chooses a hero's target on request: the nearest enemy of the most wanted kind within 7 units.
//
// DecideTarget(priority):
//   1. overlap query: every collider within 7 world units of the hero (SelectionRadius);
//   2. candidates: the registered units of those colliders of another Team that are alive
//      (IsTargettable and stealth are not consulted; a unit with several colliders counts once);
//      an AI hero also passes over an IPlayerOnlyTarget (the sparring partner);
//   3. none  → TargetInRange = none, log "I FOUND NO VALID TARGETS";
//   4. one   → TargetInRange = it whatever its kind, start the watch, log
//              "I FOUND : <object name> AS ONLY TARGET";
//   5. more  → sort nearest first; for each kind of `priority` in order, the nearest candidate of
//              that kind becomes TargetInRange, the watch starts, and the log reads
//              "I FOUND A FIRST CHOICE TARGET !" (kind priority[0]) or
//              "I FOUND A TARGET BUT IT IS NOT THE FRIST CHOICE TARGET !"; if no candidate has a
//              listed kind, the previous target stays.
//
// The watch (physics segment, tag "VYR_Hero_TargetDecider_Controller_Tag", at most one per
// decider) drops the local player's target once it is more than 7 units away; for an AI hero it
// ends at once. With no target the distance reads 0, so it waits for a later target to stray.
//
// ReDecideTarget(priority) decides again only when there is no target, the target is dead, the
// list is not the one used last time (another array, or other contents in the same one), or the
// target is beyond HeroMaxChasingRange (15); the hero's IsTargetLocked skips it. Either way
// `priority` becomes the last list.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "actors/hero/VYR_Hero_Actor.h"
#include "core/controllers/VYR_Abs_Actor_Controller.h"
#include "core/interfaces/IHeroTargetDecider.h"
#include "core/maps/VYR_SO_Targettable_Map.h"
#include "core/types/TargetPriority.h"
#include "platform/physics/layer_mask.h"
#include "platform/refs/ref.h"
#include "platform/routines/routine.h"
#include "platform/scene/component.h"
#include "targeting/utils/TargettingPriority.h"

namespace platform {
class Collider;
}

namespace VYR::Controllers::Attack {

class VYR_Hero_TargetDecider_Controller
    : public VYR_Abs_Actor_Controller<Actor::Hero::VYR_Hero_Actor>,
      public Actor::Hero::IHeroTargetDecider {
  public:
    static constexpr std::string_view RoutineTag = "VYR_Hero_TargetDecider_Controller_Tag";
    /// Radius of the target search and of the player's watch, world units.
    static constexpr float SelectionRadius = 7.0f;

    // --- authored
    /// The targettable registry.
    void SetTargetMap(std::shared_ptr<Maps::VYR_SO_Targettable_Map> map) {
        _targetMap = std::move(map);
    }
    // The hero: Actor / SetActor (when left unset, the hero model on this object).
    /// Layers the search looks at (default: all).
    void SetTargetLayers(platform::LayerMask layers) { _targetLayers = layers; }

    /// Chooses now (see the file comment).
    void DecideTarget(Targetting::TargetPriority targetPriority) override;
    /// Chooses only if needed (see the file comment).
    void ReDecideTarget(Targetting::TargetPriority priority) override;

    /// What DecideTarget would choose now, choosing nothing: none without a living enemy
    /// within SelectionRadius, `previous` when no enemy there has a listed kind. What a player
    /// sees on the screen before pressing attack.
    Actor::ITargettable* PreferredTarget(const Targetting::TargetPriority& priority,
                                         Actor::ITargettable* previous);

    /// Whether the target-distance watch is running.
    bool IsWatching() const { return _watchHandle.IsRunning(); }

  private:
    /// Fills _potentialTargets with the living enemies around the hero.
    void CollectCandidates(const Actor::Hero::VYR_Hero_Actor& hero);
    /// After CollectCandidates: the only candidate, else the nearest of the first listed kind
    /// present (its index in `priority` in `rank`); none when no candidate has a listed kind.
    Actor::ITargettable* Pick(const Actor::Hero::VYR_Hero_Actor& hero,
                              const Targetting::TargetPriority& priority, std::size_t& rank);
    void SetTargetAndWatch(Actor::Hero::VYR_Hero_Actor& hero, Actor::ITargettable& target);
    platform::Routine _WatchTargetDistance();

    std::shared_ptr<Maps::VYR_SO_Targettable_Map> _targetMap;
    platform::LayerMask _targetLayers = platform::kAllLayers;
    // Scratch lists, reused by every decision and emptied when it ends, so no pointer in them
    // outlives the step that found it.
    std::vector<platform::Collider*> _colliders;
    std::vector<Actor::ITargettable*> _potentialTargets;
    Targetting::Utils::TargettingPriority _targettingPriority;
    platform::RoutineHandle _watchHandle;
    /// The list ReDecideTarget was given last: which array, and what it held.
    Targetting::TargetPriorityIdentity previousPriority;
    std::vector<VYR_ETargetDescription> previousPriorityKinds;
};

}  // namespace VYR::Controllers::Attack
