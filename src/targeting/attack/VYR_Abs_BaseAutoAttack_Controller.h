// The automatic attack loop of units other than heroes (towers, minions, the river monster).
//
// While enabled the controller follows its attacker's OnTargetChange: a change to a living target
// starts the loop, which strikes at once and then once per AutoAttackInterval seconds:
//
//   1. the attacker is not alive          → end
//   2. the attacker has no TargetInRange  → end
//   3. the target is not alive            → TargetInRange = none, end
//   4. Attack(target)                     (the strike: melee hit or projectile; it checks range)
//   5. wait AutoAttackInterval seconds (read now), then 1.
//
// The loop reads the attacker's current target at every strike, so a target change while it
// waits takes effect at the next strike without shortening the wait; while it runs, further
// target changes start nothing. Once it has ended, the next change to a living target starts a
// new loop with an immediate strike. The loop never checks range: out-of-range strikes are
// skipped by Attack and the loop goes on. Disabling the component stops the loop; enabling it
// again waits for the next target change.
//
// Every loop runs on the frame segment under the shared tag "VYR_DamageAutoAttack_Controller_Tag",
// grouped by the component's identity, and is stopped individually through its handle.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>

#include "combat/damage/VYR_SOAbs_DamageDealer_Controller.h"
#include "core/controllers/VYR_Abs_Actor_Controller.h"
#include "core/interfaces/IFighter.h"
#include "platform/refs/ref.h"
#include "platform/routines/routine.h"
#include "platform/scene/component.h"

namespace VYR::Controllers::Attack {

/// `T`: the attacker's actor component, implementing IFighter.
template <class T>
class VYR_Abs_BaseAutoAttack_Controller : public VYR_Abs_Actor_Controller<T> {
    static_assert(std::is_base_of_v<Actor::IFighter, T>, "an auto-attacker is an IFighter");
    static_assert(std::is_base_of_v<platform::Component, T>, "the attacker is a sibling component");

  public:
    using DamageDealer = Implementation::VYR_SOAbs_DamageDealer_Controller;

    static constexpr std::string_view RoutineTag = "VYR_DamageAutoAttack_Controller_Tag";

    // --- authored (the attacker: Actor / SetActor; when left unset, the T on this object)
    /// The auto-attack damage formula asset its hits use.
    const std::shared_ptr<const DamageDealer>& DamageDealerController() const {
        return _damageDealerController;
    }
    void SetDamageDealerController(std::shared_ptr<const DamageDealer> dealer) {
        _damageDealerController = std::move(dealer);
    }

    /// Whether the attack loop is running.
    bool IsAttacking() const { return _attackHandle.IsRunning(); }

    /// The OnTargetChange listener: a living target starts the loop; none or a dead one does
    /// nothing.
    void TryAttacking(Actor::ITargettable* target) {
        if (target && target->IsAlive()) StartAttacking(target);
    }

    /// Starts the loop unless it is already running (the running loop reads the attacker's
    /// current target at each strike, so `target` only names why it starts).
    void StartAttacking(Actor::ITargettable* /*target*/) {
        if (_attackHandle.IsRunning()) return;
        _attackHandle =
            this->StartRoutine(platform::Segment::Frame, KeepAttacking(), RoutineTag, this->Id());
    }

    /// One strike at `target`.
    virtual void Attack(Actor::ITargettable* target) = 0;

  protected:
    /// Follows the attacker's target changes (released on disable). Subclasses may replace it.
    void OnEnable() override {
        if (T* actor = this->Actor())
            this->Listen(actor->OnTargetChange(),
                         [this](Actor::ITargettable* t) { TryAttacking(t); });
    }
    /// Stops the loop. Subclasses may replace it.
    void OnDisable() override { _attackHandle.Stop(); }

    /// The attack loop (see the file comment). Subclasses may replace it.
    virtual platform::Routine KeepAttacking() {
        for (;;) {
            T* attacker = this->Actor();
            if (!attacker || !attacker->IsAlive()) co_return;
            Actor::ITargettable* target = attacker->TargetInRange();
            if (!target) co_return;
            if (!target->IsAlive()) {
                attacker->SetTargetInRange(nullptr);
                co_return;
            }
            Attack(target);
            // The strike may have raised events that destroyed the attacker: read it afresh.
            attacker = this->Actor();
            if (!attacker) co_return;
            co_await platform::WaitSeconds{attacker->AutoAttackInterval()};
        }
    }

    std::shared_ptr<const DamageDealer> _damageDealerController;
    platform::RoutineHandle _attackHandle;
};

}  // namespace VYR::Controllers::Attack
