// Continuous target choice of minions and towers from the enemies inside a trigger volume.
//
// The component sits on the object of the unit's detection volume and hears its contacts:
//   enter  a registered unit of another Team whose TargetDescription is one of
//          DefaultTargetingPriority (any position) and that is alive is appended to _targets
//          (no duplicate check), then DecideTarget();
//   leave  a registered unit's first entry is removed from _targets, then DecideTarget().
// Contacts with other trigger volumes are ignored: a volume senses unit bodies, so a unit whose
// own detection volume overlaps this one is not counted twice.
//
// DecideTarget() (overridable): candidates found dead, or destroyed, are pruned from _targets
// through _deadTargets; then TargetInRange = the nearest remaining candidate (sorted by distance
// from the attacker), or none. TargetInRange is change-only, so re-choosing the same unit raises
// nothing.
//
// _deadTargets is emptied after each decision: a hero found dead here and later respawned is a
// candidate again when it re-enters the volume.
#pragma once

#include <algorithm>
#include <memory>
#include <type_traits>
#include <vector>

#include "core/interfaces/IFighter.h"
#include "core/maps/VYR_SO_Targettable_Map.h"
#include "platform/physics/collider.h"
#include "platform/physics/trigger_listener.h"
#include "platform/refs/ref.h"
#include "platform/scene/component.h"
#include "targeting/utils/SortTargets.h"

namespace VYR::Controllers::Attack::VYR_AI {

/// `T`: the attacker's actor component, implementing IFighter.
template <class T>
class VYR_AI_TargetDecider_Controller : public platform::Component,
                                        public platform::ITriggerListener {
    static_assert(std::is_base_of_v<Actor::IFighter, T>, "a target decider chooses for a fighter");

  public:
    using TargetList = std::vector<platform::Ref<Actor::ITargettable>>;

    /// Initial capacity of the candidate list.
    static constexpr std::size_t kInitialTargetCapacity = 10;

    VYR_AI_TargetDecider_Controller() { _targets.reserve(kInitialTargetCapacity); }

    // --- authored
    /// The kinds of unit this unit accepts at all (their order does not matter).
    std::vector<VYR_ETargetDescription> DefaultTargetingPriority;
    /// The unit it chooses for. When left unset, the T on this object or a parent is used.
    void SetAttacker(T* attacker) { _attacker = attacker; }
    T* Attacker() const { return _attacker.Get(); }
    /// The targettable registry.
    void SetTargetMap(std::shared_ptr<Maps::VYR_SO_Targettable_Map> map) {
        _targetmap = std::move(map);
    }

    /// The candidates, in the order of the last decision.
    const TargetList& Targets() const { return _targets; }

    /// Recomputes TargetInRange from _targets (see the file comment).
    virtual void DecideTarget() {
        PruneDeadTargets();
        T* attacker = _attacker.Get();
        if (!attacker) return;
        if (_targets.empty()) {
            attacker->SetTargetInRange(nullptr);
            return;
        }
        Targetting::Utils::SortTargets::ByDistance(_targets, attacker->Transform());
        attacker->SetTargetInRange(_targets.front().Get());
    }

    void OnTriggerEnter(platform::Collider& other) override {
        if (other.IsTrigger()) return;
        T* attacker = _attacker.Get();
        Actor::ITargettable* unit = RegisteredUnit(other);
        if (!attacker || !unit || unit->Team() == attacker->Team()) return;
        if (!IsAccepted(unit->TargetDescription()) || !unit->IsAlive()) return;
        _targets.emplace_back(unit);
        DecideTarget();
    }

    void OnTriggerExit(platform::Collider& other) override {
        if (other.IsTrigger()) return;
        Actor::ITargettable* unit = RegisteredUnit(other);
        if (!unit) return;
        auto entry = std::find_if(_targets.begin(), _targets.end(),
                                  [unit](const auto& t) { return t.Get() == unit; });
        if (entry != _targets.end()) _targets.erase(entry);
        DecideTarget();
    }

  protected:
    void Awake() override {
        if (!_attacker) _attacker = gameObject().template GetComponentInParent<T>();
    }

    /// Moves every candidate that is dead or destroyed to _deadTargets, removes every entry of
    /// _deadTargets from _targets, then empties _deadTargets.
    void PruneDeadTargets() {
        if (!_targets.empty()) {
            for (const auto& t : _targets)
                if (!t || !t->IsAlive()) _deadTargets.push_back(t);
            std::erase_if(_targets, [this](const auto& t) {
                return !t ||
                       std::find(_deadTargets.begin(), _deadTargets.end(), t) != _deadTargets.end();
            });
        }
        _deadTargets.clear();
    }

    bool IsAccepted(VYR_ETargetDescription kind) const {
        return std::find(DefaultTargetingPriority.begin(), DefaultTargetingPriority.end(), kind) !=
               DefaultTargetingPriority.end();
    }

    /// The unit registered for the collider's object, or null.
    Actor::ITargettable* RegisteredUnit(const platform::Collider& collider) const {
        if (!_targetmap || !_targetmap->IsTarget(collider.gameObject())) return nullptr;
        return _targetmap->GetTargettable(collider.gameObject());
    }

    platform::Ref<T> _attacker;
    std::shared_ptr<Maps::VYR_SO_Targettable_Map> _targetmap;
    TargetList _targets;
    TargetList _deadTargets;
};

}  // namespace VYR::Controllers::Attack::VYR_AI
