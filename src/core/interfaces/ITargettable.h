// Something that can be chosen as a target.
#pragma once

#include <glm/vec2.hpp>

#include "core/interfaces/IDamageable.h"
#include "core/interfaces/IKillable.h"
#include "core/interfaces/IToken.h"
#include "platform/events/event.h"
#include "platform/scene/transform.h"

namespace VYR::Actor {

class ITargettable : public virtual IDamageable, public virtual IToken, public virtual IKillable {
  public:
    /// The unit's scene-object transform (world position and orientation).
    virtual platform::Transform& Transform() const = 0;
    /// World position on the ground plane: (x, z) of Transform().Position(), world units.
    /// Implement with VYR::Actor::GroundPosition.
    virtual glm::vec2 Position() const = 0;

    /// (new value). Change-only.
    virtual platform::Event<bool>& OnIsTargettable() = 0;
    /// Switched by towers and shown by the unit display; target searches do not consult it.
    virtual bool IsTargettable() const = 0;
    virtual void SetIsTargettable(bool isTargettable) = 0;

    /// Whether knock-backs and pulls may move the unit. Silent.
    virtual bool IsDisplaceable() const = 0;
    virtual void SetIsDisplaceable(bool isDisplaceable) = 0;
};

}  // namespace VYR::Actor
