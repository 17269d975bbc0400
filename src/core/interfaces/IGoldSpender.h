// What a paid order asks of a hero's gold spender: whether the hero can pay, then the payment.
// The hero's gold spender implements it.
#pragma once

#include <cstdint>

namespace VYR::Actor::Hero {

class IGoldSpender {
  public:
    virtual ~IGoldSpender() = default;

    /// Whether the hero has at least `amount` gold.
    virtual bool CanSpendGold(std::int32_t amount) const = 0;
    /// Takes `amount` gold from the hero.
    virtual void UpdateGold(std::int32_t amount) = 0;
};

}  // namespace VYR::Actor::Hero
