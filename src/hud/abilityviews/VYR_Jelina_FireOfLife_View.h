// Jelina's Fire of Life, her switch into queen mode and out of it. Both routines run to their
// end even when the toggle flips again meanwhile; each is a per-frame routine, and when both
// run the switch-off one, started later, writes last.
//
//   switch on   "ABILITY_3", both hand flames shown; once _castDuration has elapsed, the bool
//               "QUEEN_MODE" true, "QUEEN_MODE_FLOAT" 1 and "DISENGAGE"
//   switch off  "DISENGAGE" then "ABILITY_3"; one frame later, every frame while the elapsed
//               time is below _castDuration, "QUEEN_MODE_FLOAT" = _castDuration - elapsed (a
//               countdown in seconds); at the end both flames hidden, "QUEEN_MODE" false and
//               "DISENGAGE"
#pragma once

#include <string_view>

#include "actors/abilities/jelina/VYR_Jelina_FireOfLife_Actor.h"
#include "hud/abilityviews/VYR_Abs_HeroAbility_View.h"
#include "platform/scene/game_object.h"

namespace VYR::Views::Abilities {

class VYR_Jelina_FireOfLife_View
    : public VYR_Abs_HeroAbility_View<Actors::Abilities::Jelina::VYR_Jelina_FireOfLife_Actor> {
  public:
    static constexpr std::string_view QueenModeFloat = "QUEEN_MODE_FLOAT";
    static constexpr std::string_view QueenModeBool = "QUEEN_MODE";

    platform::Ref<platform::GameObject> _rightHandFlame;
    platform::Ref<platform::GameObject> _leftHandFlame;

    void RunView(bool isRunning) override;

    bool IsSwitchingOn() const { return _mainRoutine.IsRunning(); }
    bool IsSwitchingOff() const { return _switchOff.IsRunning(); }

  private:
    platform::Routine _SwitchOnCoroutine();
    platform::Routine _SwitchOffCoroutine();
    void ShowFlames(bool shown) const;
    float CastDuration() const;

    platform::RoutineHandle _switchOff;
};

}  // namespace VYR::Views::Abilities
