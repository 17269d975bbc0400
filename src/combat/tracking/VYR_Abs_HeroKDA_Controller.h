// The hero's score sheet: kills by the victim's kind (Hero → HeroKills, Tower → TowerKills,
// Minion or Monster → MinionKills), assists (HeroAssists) and own deaths (Deaths). Each counter
// setter raises OnKDAChanged.
#pragma once

#include "core/controllers/VYR_Abs_Actor_Controller.h"
#include "core/interfaces/IHeroFighter.h"
#include "core/interfaces/IScorer.h"

namespace VYR::Controllers::Attack {

// Turns three hero events into counter increments. Enabling the controller subscribes to enemy
// kills, assists and the hero's own death, and each handler fetches the score through Score(),
// reads one counter and writes it back one higher. The class holds no state of its own: the
// numbers live in the actor, seen as an IScorer. Without an actor nothing is subscribed or
// counted.
template <class T>
class VYR_Abs_HeroKDA_Controller : public VYR_Abs_Actor_Controller<T> {
  public:
    // A kind without a case changes nothing. With MinionKills at 4, a Monster victim stores 5,
    // because both creep kinds share one counter.
    void HandleEnemyKill(Actor::IFighter* victim) {
        Actor::IScorer* score = Score();
        if (!score || !victim) return;
        switch (victim->TargetDescription()) {
            case VYR_ETargetDescription::Hero:
                score->SetHeroKills(score->HeroKills() + 1);
                break;
            case VYR_ETargetDescription::Tower:
                score->SetTowerKills(score->TowerKills() + 1);
                break;
            case VYR_ETargetDescription::Minion:
            case VYR_ETargetDescription::Monster:
                score->SetMinionKills(score->MinionKills() + 1);
                break;
        }
    }

    // The argument is not read: one event is one assist, whoever died.
    void HandleEnemyKillAssist(Actor::IKillable*) {
        if (Actor::IScorer* score = Score()) score->SetHeroAssists(score->HeroAssists() + 1);
    }

    void HandleOwnDeath(Actor::IAttacker*, Actor::IFighter*) {
        if (Actor::IScorer* score = Score()) score->SetDeaths(score->Deaths() + 1);
    }

  protected:
    void OnEnable() override {
        T* actor = this->Actor();
        if (!actor) return;
        auto& hero = static_cast<Actor::IHeroFighter&>(*actor);
        this->Listen(hero.OnEnemyKill(), [this](Actor::IFighter* v) { HandleEnemyKill(v); });
        this->Listen(hero.OnEnemyKillAssist(),
                     [this](Actor::IKillable* v) { HandleEnemyKillAssist(v); });
        this->Listen(hero.OnIsDead(),
                     [this](Actor::IAttacker* k, Actor::IFighter* v) { HandleOwnDeath(k, v); });
    }

  private:
    // Null once the actor is gone, which the handlers test before counting.
    Actor::IScorer* Score() const {
        T* actor = this->Actor();
        return actor ? static_cast<Actor::IScorer*>(actor) : nullptr;
    }
};

}  // namespace VYR::Controllers::Attack
