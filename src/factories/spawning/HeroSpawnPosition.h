// The state of one hero spawn point: its side, whether a hero holds it and which one.
#pragma once

#include <glm/vec3.hpp>

#include "core/props/Props.h"
#include "core/types/Enums.h"
#include "platform/events/event.h"
#include "platform/refs/ref.h"
#include "platform/scene/game_object.h"

namespace VYR::Spawning {

class HeroSpawnPosition {
  public:
    /// Side of the point (authored).
    ::Team Team = ::Team::NEUTRAL;
    /// World position of the point (copied from its transform when the point is enabled).
    glm::vec3 Position{0.0f};

    /// (new value). Raised by SetIsUsed.
    platform::Event<bool>& OnUsage() { return _onUsage; }
    bool IsUsed() const { return _isUsed; }
    /// Change-only, raising OnUsage.
    void SetIsUsed(bool value) { Props::ChangeOnly(_isUsed, value, _onUsage); }

    /// Transform of the hero that took the point; null when free or once that hero is destroyed.
    platform::Transform* User() const {
        platform::GameObject* user = _user.Get();
        return user ? &user->transform() : nullptr;
    }
    void SetUser(platform::Transform* hero) { _user = hero ? &hero->gameObject() : nullptr; }

  private:
    bool _isUsed = false;
    platform::Ref<platform::GameObject> _user;
    platform::Event<bool> _onUsage;
};

}  // namespace VYR::Spawning
