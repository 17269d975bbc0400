// What hero spawning asks of the match camera for the local player's hero: follow it, then set
// the camera up for the player's team. The camera rig implements it; spawning finds the rig in
// the hero's world (a world without one, such as a headless run, has no camera to set up).
#pragma once

#include "core/types/Enums.h"

namespace platform {
class Transform;
}

namespace VYR::Actor::Hero {

class ILocalPlayerCamera {
  public:
    virtual ~ILocalPlayerCamera() = default;
    virtual void SetFocusedTarget(platform::Transform* target) = 0;
    virtual void InitializeCamera(::Team localPlayerTeam) = 0;
};

}  // namespace VYR::Actor::Hero
