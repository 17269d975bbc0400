// The ground indicator of one ability of the player's hero, shown while its button is held.
//
//   before the first frame  the range display is hidden and its authored x, z scale multiplied
//                           by 2 x AbilityRange (a unit-diameter shape then covers the range as
//                           a radius); done once, so a later level-up does not rescale it
//   OnTargetting(TARGETTING) faces the hero's forward (x, 0, z) at once, shows the range display
//   OnTargetting(WAITING)   hides it
//   "abilityTargetting"     directional indicator: a physics-step routine from the first
//                           change of the aim until the action is canceled turns the indicator
//                           along (x, 0, y) of the aim, negated for a HEAVEN hero (whose camera
//                           looks at the map turned half round)
// An indicator without a PlayerInput (none on the hero) does not turn.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "actors/abilities/VYR_Abs_HeroAbility_Actor.h"
#include "platform/input/player_input.h"
#include "platform/refs/ref.h"
#include "platform/scene/component.h"

namespace VYR::Input {

class VYR_Abs_AbilityTargetting : public platform::Component {
  public:
    // --- authored
    platform::Ref<platform::PlayerInput> _playerInput;
    platform::Ref<Actors::Abilities::VYR_Abs_HeroAbility_Actor> _actor;
    platform::Ref<platform::GameObject> _rangeDisplay;

    /// The aim as a ground direction: (x, 0, y), negated for a HEAVEN hero.
    glm::vec3 AimDirection(glm::vec2 aim) const;
    /// Turns the indicator's forward axis along `direction` (ignored when it is zero).
    void FaceAlong(glm::vec3 direction);

  protected:
    void Start() override;
    void OnEnable() override;
    platform::InputAction* AimAction() const;

  private:
    bool _scaled = false;
};

class VYR_AbilityTargetting_Controller final : public VYR_Abs_AbilityTargetting {
  protected:
    void OnEnable() override;

  private:
    platform::Routine _Targetting();
    platform::RoutineHandle _targetingHandle;
};

}  // namespace VYR::Input
