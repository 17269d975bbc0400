/*
 * Holds the camera at a fixed offset from its target and turned towards it: Follow picks the side,
 * and Snap places it then and again in each LateUpdate.
 */
#include "content/presentation/follow_camera.h"

#include "platform/scene/game_object.h"

namespace VYR::Content {

void FollowCamera::Follow(platform::GameObject* target, ::Team side) {
    _target = platform::Ref<platform::GameObject>(target);
    _behind = side == ::Team::HEAVEN ? 1.0f : -1.0f;
    Snap();
}

// With the default offsets, HELL and a target at the origin give (0, 21, -13).
glm::vec3 FollowCamera::PositionFor(const glm::vec3& target) const {
    return target + glm::vec3(0.0f, height, _behind * distance);
}

void FollowCamera::Snap() {
    const platform::GameObject* target = _target.Get();
    if (!target) return;
    const glm::vec3 at = target->transform().Position();
    transform().SetPosition(PositionFor(at));
    transform().LookAt(at);
}

}  // namespace VYR::Content
