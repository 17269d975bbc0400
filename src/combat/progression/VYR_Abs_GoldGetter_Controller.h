// Pays a hero gold for kills (the victim's GoldOnDeath) and assists (GoldOnAssist, 150). Gold has
// no upper limit beyond the 32-bit range, where it saturates.
#pragma once

#include "core/constants/VYR_GameplayConstants.h"
#include "core/controllers/VYR_Abs_Actor_Controller.h"
#include "core/interfaces/IAttacker.h"
#include "core/interfaces/IGoldUser.h"
#include "core/interfaces/IKillable.h"
#include "core/utilities/Saturating.h"

namespace VYR::Controllers::Gold {

template <class T>
class VYR_Abs_GoldGetter_Controller : public VYR_Abs_Actor_Controller<T> {
  public:
    void AddGold(Actor::IKillable* victim) {
        if (victim) Gain(victim->GoldOnDeath());
    }
    void ShareGold(Actor::IKillable*) { Gain(VYR_GameplayConstants::GoldOnAssist); }

  protected:
    void OnEnable() override {
        T* actor = this->Actor();
        if (!actor) return;
        auto& attacker = static_cast<Actor::IAttacker&>(*actor);
        this->Listen(attacker.OnEnemyKill(), [this](Actor::IFighter* v) { AddGold(v); });
        this->Listen(attacker.OnEnemyKillAssist(), [this](Actor::IKillable* v) { ShareGold(v); });
    }

  private:
    void Gain(std::int32_t amount) {
        if (T* actor = this->Actor()) {
            auto& gold = static_cast<IGoldUser&>(*actor);
            gold.SetCurrentGold(SaturatingAdd(gold.CurrentGold(), amount));
        }
    }
};

}  // namespace VYR::Controllers::Gold
