// The seam between the ability controllers and the player's ability bar: the bar's one input
// object, with the ability the player is handling (CurrentAbility). The bar registers itself
// when it is created (the last one registered wins); until a bar exists, Find returns null and
// the cooldown start has no input to clear.
#pragma once

#include "actors/abilities/AbilityInterfaces.h"
#include "platform/refs/ref.h"
#include "platform/scene/world.h"

namespace VYR::Controllers::Abilities {

class IAbilitiesInputsWrapper {
  public:
    virtual ~IAbilitiesInputsWrapper() = default;
    /// The ability the player is currently handling, or null.
    virtual IHeroAbility* CurrentAbility() const = 0;
    virtual void SetCurrentAbility(IHeroAbility* ability) = 0;
    /// Shows or hides the button bound to this input slot asset (a kit's secondary forms); an
    /// input without such buttons ignores it.
    virtual void DisplaySecondaryAbility(
        const std::shared_ptr<const VYR_SO_AbilityInput>& /*inputType*/) {}
    virtual void HideSecondaryAbility(
        const std::shared_ptr<const VYR_SO_AbilityInput>& /*inputType*/) {}
};

/// Where the world keeps its ability bar's input object.
class AbilitiesInputsLocator final : public platform::WorldService {
  public:
    /// The registered input object (a component, so it reads null once destroyed), or null.
    static IAbilitiesInputsWrapper* Find(const platform::World& world) {
        const auto* locator = world.GetService<AbilitiesInputsLocator>();
        return locator ? locator->_instance.Get() : nullptr;
    }
    /// Makes `input` the world's input object (it must be a scene component).
    static void Register(platform::World& world, IAbilitiesInputsWrapper* input) {
        auto* locator = world.GetService<AbilitiesInputsLocator>();
        if (!locator) locator = &world.AddService<AbilitiesInputsLocator>();
        locator->_instance = input;
    }

  private:
    platform::Ref<IAbilitiesInputsWrapper> _instance;
};

}  // namespace VYR::Controllers::Abilities
