// Remembers who hit the hero during the last 10 seconds (EnemiesThatHitMe, read by the death
// recap). A hit taken (OnGetHit) refreshes the attacker's entry to 10 or appends a new one with
// its own one-second countdown (per-frame, untagged): at once and then every second, an entry at
// 0 or less is removed, otherwise its timer drops by 1. The attacker's death does not shorten
// it. Disabling the controller drops every entry.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "combat/tracking/TrackingIdentity.h"
#include "core/constants/VYR_GameplayConstants.h"
#include "core/controllers/VYR_Abs_Actor_Controller.h"
#include "core/interfaces/IHeroFighter.h"
#include "platform/routines/routine.h"

namespace VYR::Controllers::Attack {

template <class T>
class VYR_Abs_EnemyAttackers_Controller : public VYR_Abs_Actor_Controller<T> {
  public:
    /// Records a hit taken from `attacker` (see above). Ignores a null attacker.
    void HandleEnemyHit(Actor::IFighter* attacker) {
        T* actor = this->Actor();
        if (!actor || !attacker) return;
        auto& list = static_cast<Actor::IHeroFighter&>(*actor).EnemiesThatHitMe();
        for (const auto& entry : list) {
            if (UnitIdentity(entry->Fighter.Get()) == UnitIdentity(attacker)) {
                entry->Timer = VYR_GameplayConstants::AssistValidityTime;
                return;
            }
        }
        auto entry = std::make_shared<Actor::TimedFighter>(
            attacker, VYR_GameplayConstants::AssistValidityTime);
        list.push_back(entry);
        _countdowns.push_back(this->StartRoutine(platform::Segment::Frame, _HitCountdown(entry)));
    }

  protected:
    void OnEnable() override {
        T* actor = this->Actor();
        if (!actor) return;
        this->Listen(static_cast<Actor::IHeroFighter&>(*actor).OnGetHit(),
                     [this](Actor::IFighter* attacker, DamageIntPtr) { HandleEnemyHit(attacker); });
    }

    void OnDisable() override {
        for (const auto& handle : _countdowns) handle.Stop();
        _countdowns.clear();
        if (T* actor = this->Actor())
            static_cast<Actor::IHeroFighter&>(*actor).EnemiesThatHitMe().clear();
    }

  private:
    platform::Routine _HitCountdown(std::shared_ptr<Actor::TimedFighter> entry) {
        while (entry->Timer > 0) {
            --entry->Timer;
            co_await platform::WaitSeconds{1.0f};
        }
        if (T* actor = this->Actor())
            std::erase(static_cast<Actor::IHeroFighter&>(*actor).EnemiesThatHitMe(), entry);
        std::erase_if(_countdowns, [](const platform::RoutineHandle& h) { return !h.IsRunning(); });
    }

    std::vector<platform::RoutineHandle> _countdowns;
};

}  // namespace VYR::Controllers::Attack
