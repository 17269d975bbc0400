// A unit the player (or the AI through the same path) steers. Hero only.
#pragma once

#include <glm/vec2.hpp>

#include "platform/events/event.h"

class IPlayerControllable {
  public:
    virtual ~IPlayerControllable() = default;

    /// (). Declared; no setter raises it.
    virtual platform::Event<>& OnDirectionChange() = 0;
    /// Wanted movement direction on the ground plane (x, z). Silent.
    virtual glm::vec2 Direction() const = 0;
    virtual void SetDirection(glm::vec2 direction) = 0;

    /// Whether direction input moves the unit. Silent.
    virtual bool IsControllable() const = 0;
    virtual void SetIsControllable(bool value) = 0;
    /// Whether movement input is currently applied. Silent.
    virtual bool IsBeingControlled() const = 0;
    virtual void SetIsBeingControlled(bool value) = 0;
    /// Silent.
    virtual bool IsMovable() const = 0;
    virtual void SetIsMovable(bool value) = 0;
    /// Silent.
    virtual bool IsRotatable() const = 0;
    virtual void SetIsRotatable(bool value) = 0;

    /// (true). Pulse: setting true cancels a running recall, raises, then reads false again.
    virtual platform::Event<bool>& OnRecallCancel() = 0;
    virtual bool IsRecallCanceled() const = 0;
    virtual void SetIsRecallCanceled(bool value) = 0;
};
