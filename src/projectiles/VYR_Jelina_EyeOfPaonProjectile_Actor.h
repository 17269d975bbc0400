// The eye of Jelina's Eye of Paon: one per hero, reused by every cast. It deals no damage and
// blocks nothing; it marks the place she may dash to.
//
//   IsReady                 change-only; turning true raises OnInitialize (the flight starts)
//   HasReachedDestination   raises OnDestinationReached when set to true
#pragma once

#include <glm/vec3.hpp>

#include "core/props/Props.h"
#include "platform/events/event.h"
#include "platform/scene/component.h"

namespace VYR::Actor::Projectile {

class VYR_Jelina_EyeOfPaonProjectile_Actor : public platform::Component {
  public:
    /// World units per second (authored).
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    /// World units to fly.
    float Distance() const { return _distance; }
    void SetDistance(float distance) { _distance = distance; }
    /// Seconds of flight (none without a speed).
    float Duration() const { return _speed > 0.0f ? _distance / _speed : 0.0f; }
    glm::vec3 Direction() const { return _direction; }
    void SetDirection(glm::vec3 direction) { _direction = direction; }
    /// Seconds the eye stays at its destination.
    float LifeTime() const { return _lifeTime; }
    void SetLifeTime(float seconds) { _lifeTime = seconds; }

    bool IsReady() const { return _isReady; }
    void SetIsReady(bool value) {
        if (_isReady == value) return;
        _isReady = value;
        if (value) _onInitialize.Raise();
    }
    platform::Event<>& OnInitialize() { return _onInitialize; }

    bool HasReachedDestination() const { return _hasReachedDestination; }
    void SetHasReachedDestination(bool value) {
        _hasReachedDestination = value;
        if (value) _onDestinationReached.Raise();
    }
    platform::Event<>& OnDestinationReached() { return _onDestinationReached; }

  private:
    float _speed = 20.0f;
    float _distance = 0.0f;
    glm::vec3 _direction{0.0f, 0.0f, 1.0f};
    float _lifeTime = 6.0f;
    bool _isReady = false;
    bool _hasReachedDestination = false;
    platform::Event<> _onInitialize;
    platform::Event<> _onDestinationReached;
};

}  // namespace VYR::Actor::Projectile
