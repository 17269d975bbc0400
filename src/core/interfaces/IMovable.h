// Something that moves.
#pragma once

#include <glm/vec2.hpp>

#include "platform/events/event.h"

class IMovable {
  public:
    virtual ~IMovable() = default;

    /// (new ground position). Declared; no rule raises it.
    virtual platform::Event<glm::vec2>& OnPositionChange() = 0;
    /// Ground-plane position (x, z), world units; the same as ITargettable::Position.
    virtual glm::vec2 Position() const = 0;

    /// (new value). Change-only.
    virtual platform::Event<bool>& OnIsMoving() = 0;
    virtual bool IsMoving() const = 0;
    virtual void SetIsMoving(bool isMoving) = 0;

    /// Movement speed, world units per second. Change-only, raising OnSpeedChange.
    virtual float Speed() const = 0;
    virtual void SetSpeed(float speed) = 0;
    /// (new speed).
    virtual platform::Event<float>& OnSpeedChange() = 0;
};
