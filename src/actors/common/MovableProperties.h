// IMovable's properties, IsMoving and Speed both change-only. The ground position is the
// model's own (it also answers ITargettable::Position).
#pragma once

#include <glm/vec2.hpp>

#include "core/interfaces/IMovable.h"
#include "core/props/Props.h"

namespace VYR::Actor {

class MovableProperties : public virtual IMovable {
  public:
    /// Declared by IMovable; no rule raises it.
    platform::Event<glm::vec2>& OnPositionChange() override { return _onPositionChange; }
    platform::Event<bool>& OnIsMoving() override { return _onIsMoving; }
    bool IsMoving() const override { return _isMoving; }
    void SetIsMoving(bool value) override { Props::ChangeOnly(_isMoving, value, _onIsMoving); }
    /// World units per second.
    float Speed() const override { return _speed; }
    void SetSpeed(float speed) override { Props::ChangeOnly(_speed, speed, _onSpeedChange); }
    platform::Event<float>& OnSpeedChange() override { return _onSpeedChange; }

  private:
    bool _isMoving = false;
    float _speed = 0.0f;
    platform::Event<glm::vec2> _onPositionChange;
    platform::Event<bool> _onIsMoving;
    platform::Event<float> _onSpeedChange;
};

}  // namespace VYR::Actor
