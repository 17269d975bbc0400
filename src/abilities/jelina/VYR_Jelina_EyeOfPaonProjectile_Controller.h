// Flies the eye of Jelina's Eye of Paon. While it rests it sits on its origin (inactive); on
// IsReady it detaches and flies Distance along Direction at Speed, then stays LifeTime seconds
// (its secondary effect shown) and deactivates, back to rest.
#pragma once

#include <glm/vec3.hpp>

#include "core/controllers/VYR_Abs_Actor_Controller.h"
#include "platform/routines/routine.h"
#include "platform/scene/game_object.h"
#include "projectiles/VYR_Jelina_EyeOfPaonProjectile_Actor.h"

namespace VYR::Controllers::Attack::Projectile {

class VYR_Jelina_EyeOfPaonProjectile_Controller final
    : public VYR_Abs_Actor_Controller<Actor::Projectile::VYR_Jelina_EyeOfPaonProjectile_Actor> {
  public:
    // --- authored
    glm::vec3 _defaultRotation{0.0f};  ///< Euler angles, degrees
    /// The object the eye rests on between casts.
    void SetOrigin(platform::GameObject* origin) { _origin = origin; }
    void SetSubEmiter(platform::GameObject* effect) { _SubEmiter = effect; }

    /// Seconds of the current flight.
    float time = 0.0f;
    bool IsFlying() const { return _handle.IsRunning(); }
    bool IsStaying() const { return _stayHandle.IsRunning(); }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void StartFlight();
    platform::Routine _Flight();
    platform::Routine _Stay();
    void ApplyDefaultRotation();

    platform::Ref<platform::GameObject> _origin;
    platform::Ref<platform::GameObject> _SubEmiter;
    platform::RoutineHandle _handle;
    platform::RoutineHandle _stayHandle;
};

}  // namespace VYR::Controllers::Attack::Projectile
