// Jelina's Eye of Paon: throws a flying eye and, within a short window, lets her dash to it
// (the overlay button).
#pragma once

#include "actors/abilities/VYR_Abs_HeroAbility_Actor.h"
#include "core/props/Props.h"

namespace VYR::Actors::Abilities::Jelina {

class VYR_Jelina_EyeOfPaon_Actor : public VYR_Abs_HeroAbility_Actor {
  public:
    /// Change-only.
    bool IsDashing() const { return _isDashing; }
    void SetIsDashing(bool value) { Props::ChangeOnly(_isDashing, value, _onDash); }
    /// (new value).
    platform::Event<bool>& OnDash() { return _onDash; }
    /// Authored: the dash button exists.
    void SetHasOverlayAbility(bool value) { _hasOverlayAbility = value; }

    /// Seconds: the cast, cast to eye shown, shown to flight, stay at the destination, and the
    /// window in which the dash may be launched.
    float _castDuration = 0.4f;
    float _fireActivationDelay = 0.5f;
    float _fireLaunchAfterActivationDelay = 0.5f;
    float _eyeOfPaonVisionDuration = 6.0f;
    float _eyeOfPaonDashTimeWindow = 1.0f;
    /// World units per second.
    float _eyeOfPaonDashSpeed = 16.0f;

  private:
    bool _isDashing = false;
    platform::Event<bool> _onDash;
};

}  // namespace VYR::Actors::Abilities::Jelina
