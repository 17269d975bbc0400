// One auto-attack formula of each kind, so a holder (the ability effects) can pick one by kind.
#pragma once

#include <memory>
#include <utility>

#include "combat/damage/VYR_SO_MagicDamageDealer_Controller.h"
#include "combat/damage/VYR_SO_PhysicalDamageDealer_Controller.h"
#include "combat/damage/VYR_SO_TrueDamageDealer_Controller.h"

namespace VYR::Controllers::Attack::Implementation {

class VYR_SO_MasterDamageDealer_Controller {
  public:
    VYR_SO_MasterDamageDealer_Controller(
        std::shared_ptr<const VYR_SO_PhysicalDamageDealer_Controller> physicalDamage,
        std::shared_ptr<const VYR_SO_MagicDamageDealer_Controller> magicalDamage,
        std::shared_ptr<const VYR_SO_TrueDamageDealer_Controller> trueDamage)
        : _physicalDamage(std::move(physicalDamage)),
          _magicalDamage(std::move(magicalDamage)),
          _trueDamage(std::move(trueDamage)) {}

    /// Never null once loaded from data (the loader rejects a missing entry).
    const std::shared_ptr<const VYR_SO_PhysicalDamageDealer_Controller>& PhysicalDamage() const {
        return _physicalDamage;
    }
    const std::shared_ptr<const VYR_SO_MagicDamageDealer_Controller>& MagicalDamage() const {
        return _magicalDamage;
    }
    const std::shared_ptr<const VYR_SO_TrueDamageDealer_Controller>& TrueDamage() const {
        return _trueDamage;
    }

  private:
    std::shared_ptr<const VYR_SO_PhysicalDamageDealer_Controller> _physicalDamage;
    std::shared_ptr<const VYR_SO_MagicDamageDealer_Controller> _magicalDamage;
    std::shared_ptr<const VYR_SO_TrueDamageDealer_Controller> _trueDamage;
};

}  // namespace VYR::Controllers::Attack::Implementation
