// Remembers whom the hero hit during the last 10 seconds (EnemiesThatIHit) and turns their
// deaths into kill or assist credit.
//
// A landed hit (OnEnemyHit, raised before the target loses hit points) refreshes the target's
// entry to 10 or appends a new one, subscribes to the target's OnIsDead and starts the entry's
// own one-second countdown (per-frame, untagged). The countdown runs at once and then every
// second: an alive target's timer drops by 1, a dead (or destroyed) target's to 0; at 0 the death
// subscription ends and the entry is removed. So an entry lives 10 s from creation, 10 to 11 s
// from its last refresh, about 1 s after its target died, and its death subscription lives
// exactly as long as the entry. Disabling the controller drops every entry with its subscription.
//
// Credit (HandleEnemyHitDeath): the killer is this hero → "A target a Died and I Killed it" and
// LastEnemyKilled = victim (any kind); otherwise → "A target a Died but I am only an assister" and,
// for a hero victim only, LastEnemyKillAssist = victim.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "combat/tracking/TrackingIdentity.h"
#include "core/constants/VYR_GameplayConstants.h"
#include "core/controllers/VYR_Abs_Actor_Controller.h"
#include "core/interfaces/IHeroFighter.h"
#include "platform/log/log.h"
#include "platform/routines/routine.h"

namespace VYR::Controllers::Attack {

template <class T>
class VYR_Abs_AttackedTargets_Controller : public VYR_Abs_Actor_Controller<T> {
  public:
    /// Records a landed hit on `target` (see above). Ignores a null target.
    void HandleEnemyHit(Actor::ITargettable* target) {
        Actor::IHeroFighter* hero = Hero();
        if (!hero || !target) return;
        auto& list = hero->EnemiesThatIHit();
        for (const auto& entry : list) {
            if (UnitIdentity(entry->Target.Get()) == UnitIdentity(target)) {
                entry->Timer = VYR_GameplayConstants::AssistValidityTime;
                return;
            }
        }
        auto entry =
            std::make_shared<Actor::TimedTarget>(target, VYR_GameplayConstants::AssistValidityTime);
        list.push_back(entry);
        Tracked& tracked = _tracked.emplace_back();
        tracked.entry = entry;
        tracked.death =
            target->OnIsDead().Subscribe([this](Actor::IAttacker* killer, Actor::IFighter* victim) {
                HandleEnemyHitDeath(killer, victim);
            });
        tracked.countdown = this->StartRoutine(platform::Segment::Frame, _HitCountdown(entry));
    }

    /// Credits a tracked target's death (see above).
    void HandleEnemyHitDeath(Actor::IAttacker* killer, Actor::IFighter* victim) {
        T* actor = this->Actor();
        if (!actor) return;
        auto& self = static_cast<Actor::IHeroFighter&>(*actor);
        if (killer && UnitIdentity(killer) == UnitIdentity(&self)) {
            platform::Log::Info("A target a Died and I Killed it");
            self.SetLastEnemyKilled(victim);
            return;
        }
        platform::Log::Info("A target a Died but I am only an assister");
        if (victim && victim->TargetDescription() == VYR_ETargetDescription::Hero)
            self.SetLastEnemyKillAssist(victim);
    }

    /// Entries whose death subscription is live (equals the hero's list size while enabled).
    std::size_t TrackedCount() const { return _tracked.size(); }

  protected:
    void OnEnable() override {
        T* actor = this->Actor();
        if (!actor) return;
        this->Listen(static_cast<Actor::IAttacker&>(*actor).OnEnemyHit(),
                     [this](Actor::ITargettable* target) { HandleEnemyHit(target); });
    }

    void OnDisable() override {
        while (!_tracked.empty()) Untrack(_tracked.back().entry);
    }

  private:
    struct Tracked {
        std::shared_ptr<Actor::TimedTarget> entry;
        platform::Subscription death;  // the target's OnIsDead, for as long as the entry lives
        platform::RoutineHandle countdown;
    };

    Actor::IHeroFighter* Hero() const {
        T* actor = this->Actor();
        return actor ? static_cast<Actor::IHeroFighter*>(actor) : nullptr;
    }

    platform::Routine _HitCountdown(std::shared_ptr<Actor::TimedTarget> entry) {
        while (entry->Timer > 0) {
            Actor::ITargettable* target = entry->Target.Get();
            entry->Timer = (target && target->IsAlive()) ? entry->Timer - 1 : 0;
            co_await platform::WaitSeconds{1.0f};
        }
        Untrack(entry);
    }

    /// Ends the entry's death subscription and countdown and removes it from the hero's list.
    void Untrack(const std::shared_ptr<Actor::TimedTarget>& entry) {
        const std::shared_ptr<Actor::TimedTarget> keep = entry;  // `entry` may live in _tracked
        auto it = std::find_if(_tracked.begin(), _tracked.end(),
                               [&](const Tracked& t) { return t.entry == keep; });
        if (it != _tracked.end()) {
            it->countdown.Stop();
            _tracked.erase(it);
        }
        if (Actor::IHeroFighter* hero = Hero()) std::erase(hero->EnemiesThatIHit(), keep);
    }

    std::vector<Tracked> _tracked;
};

}  // namespace VYR::Controllers::Attack
