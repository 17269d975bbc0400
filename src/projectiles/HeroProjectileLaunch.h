// Where and how the hero auto-attacks create their projectiles: from the template at the
// origin's world position (the hero's own when the origin is unset or gone), with no rotation.
#pragma once

#include "platform/refs/ref.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object_template.h"
#include "platform/scene/world.h"

namespace VYR::Controllers::Attack::Projectile {

struct HeroProjectileLaunch {
    platform::ObjectTemplate _projectile;
    platform::Ref<platform::GameObject> _projectileOrigin;

    /// The new projectile's model T, or null (reported once, and the object destroyed) for a
    /// missing template or one without T.
    template <class T>
    T* Create(platform::World& world, const platform::GameObject& hero, std::string_view who) {
        if (!_projectile) return Report(who, "has no projectile template"), nullptr;
        const platform::GameObject* origin = _projectileOrigin.Get();
        platform::GameObject& shot =
            world.Instantiate(_projectile, (origin ? *origin : hero).transform().Position(),
                              glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        T* model = shot.GetComponent<T>();
        if (!model) {
            Report(who, "fires \"" + _projectile.name + "\", which lacks the projectile model");
            world.Destroy(shot);
        }
        return model;
    }

  private:
    void Report(std::string_view who, const std::string& problem);
    bool _reported = false;
};

}  // namespace VYR::Controllers::Attack::Projectile
