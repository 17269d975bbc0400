// The decision loop shared by the AI heroes' decision components. Once per second (physics
// segment) an AI hero that is alive:
//   - the first time it is found alive, waits 5 s before deciding at all;
//   - with a target strictly inside auto-attack range: clears its path, requests the
//     auto-attack, re-decides its target with the auto-attack's priority, starts one cast
//     routine picked uniformly from _abilities (they pile up, one per decision), and flees
//     (below) when its hit points are at or below a fifth of the maximum (integer division);
//   - with a target further away: walks to it and re-decides its target;
//   - with no target left: takes the enemy's active tower of its lane.
// A dead hero's loop only waits, one second at a time.
//
// Flight (frame segment): log "FLEEING", walk to the own team's active tower of the lane,
// request the recall after 5 s, and 15 s later start a fresh decision loop. No decision runs
// meanwhile.
//
// Cast routines are the kind's own (see the Adae and Jelina components); each captures the
// target when it starts. Requesting an ability aims the hero's launch direction at its target
// (an AI hero has no aim input, and casts and slashes fly along it) and sets IsLaunched: the
// ability's own rules (mana, level, range) decide whether it is cast.
//
// Everything the loop does to its hero goes through one IHeroAIActuator: the hero's own parts by
// default (DirectHeroAIActuator), or a bot's actuator that plays the local hero through the
// player's input.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "abilities/VYR_HeroAbilitiesWrapper_Controller.h"
#include "actors/abilities/VYR_Abs_HeroAbility_Actor.h"
#include "ai/DirectHeroAIActuator.h"
#include "ai/IHeroAIActuator.h"
#include "lanes/registry/VYR_SO_Lane_Map.h"
#include "platform/refs/ref.h"
#include "platform/routines/routine.h"
#include "platform/scene/component.h"

namespace VYR::Actor::Hero {
class VYR_Hero_Actor;
}

namespace VYR::Actor::AI {

class VYR_Abs_CharacterAI_Controller : public platform::Component {
  public:
    using AbilityRef = platform::Ref<Actors::Abilities::VYR_Abs_HeroAbility_Actor>;

    // --- authored
    /// The hero's ability wrapper; the sibling one when unset.
    platform::Ref<Controllers::Abilities::VYR_HeroAbilitiesWrapper_Controller> _abilityLoader;
    std::shared_ptr<const Maps::VYR_SO_Lane_Map> _enemyLaneMap;
    std::shared_ptr<const Maps::VYR_SO_Lane_Map> _allyLaneMap;
    /// Both sides' registries (HEAVEN's, HELL's): when set, the two above are chosen by the
    /// hero's team as it starts, since the team of an ally is known only from its name then.
    std::array<std::shared_ptr<const Maps::VYR_SO_Lane_Map>, 2> _laneMapsByTeam;
    /// Carries the decisions out instead of driving the hero directly (a bot on the local
    /// hero); set before the component starts. Unset, or once gone: the hero's own parts.
    platform::Ref<IHeroAIActuator> _actuator;

    /// Whether a decision loop runs (false while fleeing).
    bool IsDeciding() const { return _handle.IsRunning(); }
    /// Whether the initial delay has passed.
    bool Once() const { return _once; }
    /// Decisions made so far (one per second once the initial delay has passed).
    int Decisions() const { return _decisions; }

  protected:
    void Start() override;

    /// The hero model this component drives: the kind's AI model, else (a bot's loop on the
    /// local hero) the sibling hero model.
    virtual Hero::VYR_Hero_Actor* Model() const = 0;
    Hero::VYR_Hero_Actor* PlayedModel() const { return _playedModel.Get(); }
    void Awake() override;
    /// The kind's cast actions, in order (each starts one cast routine).
    virtual std::vector<std::function<void()>> BuildAbilities() = 0;
    /// Whether the loop waits one physics step after taking the lane's tower as target.
    virtual bool WaitsAfterTowerTarget() const { return false; }

    /// The hero's kit model at `index`, or null when the kit has no such model.
    Actors::Abilities::VYR_Abs_HeroAbility_Actor* Ability(std::size_t index) const;
    /// Whether `ability` exists, is off cooldown and prefers `target`'s kind first.
    static bool PrefersTarget(const Actors::Abilities::VYR_Abs_HeroAbility_Actor* ability,
                              const ITargettable* target);
    /// Requests `ability` when it exists, through the actuator.
    void Request(Actors::Abilities::VYR_Abs_HeroAbility_Actor* ability);
    /// The unit the decisions are about, as the actuator sees it.
    ITargettable* CurrentTarget() const;

  private:
    platform::Routine DecisionLoop();
    platform::Routine Flight();
    void Decide(Hero::VYR_Hero_Actor& hero, bool& fled);
    /// The installed actuator while it lives, else the hero's own parts.
    IHeroAIActuator& Actuator() const;

    platform::Ref<Hero::VYR_Hero_Actor> _playedModel;
    // Holds nothing but the way to the model, so const reads (target, lane) may use it too.
    mutable DirectHeroAIActuator _direct{[this] { return Model(); }};

    platform::RoutineHandle _handle;
    std::vector<std::function<void()>> _abilities;
    bool _once = false;
    int _decisions = 0;
};

}  // namespace VYR::Actor::AI
