// Jelina's Eye of Paon: throws the eye and opens a window in which she may dash to it.
//
// Cast: the use opens and she is held (IsControllable false); 0.05 s later she faces her launch
// direction and the eye's activation starts (shown _fireActivationDelay later, flying
// _fireLaunchAfterActivationDelay after that, AbilityRange along her facing). After
// _castDuration she is given back control; the dash button shows for _eyeOfPaonDashTimeWindow,
// then the use closes (cooldown).
// Dash (the overlay request while the button shows): the window ends, she turns to the eye and
// is translated to it at _eyeOfPaonDashSpeed (IsDashing, OnDash(true) ... OnDash(false)), then
// the use closes. A request while the button is hidden is ignored: there is no window to dash
// in. The dash goes to where the eye is at that moment, its resting place if it has not flown.
#pragma once

#include "abilities/VYR_Abs_Hero_ActiveAbility_Controller.h"
#include "actors/abilities/jelina/VYR_Jelina_EyeOfPaon_Actor.h"
#include "projectiles/VYR_Jelina_EyeOfPaonProjectile_Actor.h"

namespace VYR::Controllers::Abilities::Jelina {

class VYR_Jelina_EyeOfPaon_Controller final
    : public VYR_Abs_Hero_ActiveAbility_Controller<
          Actors::Abilities::Jelina::VYR_Jelina_EyeOfPaon_Actor> {
  public:
    // --- authored: the one eye, reused by every cast
    void SetProjectile(Actor::Projectile::VYR_Jelina_EyeOfPaonProjectile_Actor* eye) {
        _projectile = eye;
    }
    Actor::Projectile::VYR_Jelina_EyeOfPaonProjectile_Actor* Projectile() const {
        return _projectile.Get();
    }

    float _dashDistance = 0.0f;
    float _dashDuration = 0.0f;

    void Initialize() override;
    void TriggerOverlayAbility() override;
    void CancelAbility() override;

  protected:
    platform::Routine _AbilityMainCoroutine() override;

  private:
    platform::Routine _EyeActivation();
    platform::Routine _Dash();

    platform::Ref<Actor::Projectile::VYR_Jelina_EyeOfPaonProjectile_Actor> _projectile;
};

}  // namespace VYR::Controllers::Abilities::Jelina
