// Spends a hero's gold for paid orders. Callers ask CanSpendGold first, then UpdateGold.
#pragma once

#include <algorithm>

#include "core/controllers/VYR_Abs_Actor_Controller.h"
#include "core/interfaces/IGoldSpender.h"
#include "core/interfaces/IGoldUser.h"
#include "core/utilities/Saturating.h"

namespace VYR::Controllers::Gold {

template <class T>
class VYR_Abs_GoldSpender_Controller : public VYR_Abs_Actor_Controller<T>,
                                       public ::VYR::Actor::Hero::IGoldSpender {
  public:
    /// CurrentGold − amount >= 0 (false without a hero).
    bool CanSpendGold(std::int32_t amount) const override {
        T* actor = this->Actor();
        return actor &&
               static_cast<std::int64_t>(static_cast<const IGoldUser&>(*actor).CurrentGold()) -
                       amount >=
                   0;
    }

    /// CurrentGold = CurrentGold − amount, then max(0, that): a spend beyond the balance leaves 0,
    /// and OnGoldUpdate listeners see the negative balance for a moment before the 0.
    void UpdateGold(std::int32_t amount) override {
        T* actor = this->Actor();
        if (!actor) return;
        auto& gold = static_cast<IGoldUser&>(*actor);
        gold.SetCurrentGold(SaturatingAdd(gold.CurrentGold(), -static_cast<std::int64_t>(amount)));
        gold.SetCurrentGold(std::max(0, gold.CurrentGold()));
    }
};

}  // namespace VYR::Controllers::Gold
