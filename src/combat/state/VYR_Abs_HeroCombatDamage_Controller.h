// Keeps a hero's DamageTakenInCombat: every hit taken is appended (the first hit of a fight too,
// since the append and the combat entry come from the same hit), and the list is emptied on every
// transition to out of combat, death included.
//
// The death recap reads the list from the death channel, which the hero's death controller
// raises on OnIsAlive(false); the combat state leaves combat, emptying it, only on the OnIsDead
// that follows every OnIsAlive(false) listener, so the recap sees the fight whatever the order
// the components subscribed in.
#pragma once

#include "core/controllers/VYR_Abs_Actor_Controller.h"
#include "core/interfaces/ICombatState.h"
#include "core/interfaces/IHeroFighter.h"

namespace VYR::Controllers::Target {

template <class T>
class VYR_Abs_HeroCombatDamage_Controller : public VYR_Abs_Actor_Controller<T> {
  protected:
    void OnEnable() override {
        T* actor = this->Actor();
        if (!actor) return;
        auto& hero = static_cast<Actor::IHeroFighter&>(*actor);
        this->Listen(hero.OnGetHit(), [this](Actor::IFighter*, DamageIntPtr damage) {
            if (T* a = this->Actor(); a && damage)
                static_cast<Actor::IHeroFighter&>(*a).DamageTakenInCombat().push_back(
                    std::move(damage));
        });
        this->Listen(static_cast<Actor::ICombatState&>(*actor).OnCombatStateChanged(),
                     [this](bool inCombat) {
                         if (T* a = this->Actor(); a && !inCombat)
                             static_cast<Actor::IHeroFighter&>(*a).DamageTakenInCombat().clear();
                     });
    }
};

}  // namespace VYR::Controllers::Target
