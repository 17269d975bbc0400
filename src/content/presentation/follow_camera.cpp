#include "content/presentation/follow_camera.h"

#include "platform/scene/game_object.h"

namespace VYR::Content {

void FollowCamera::Follow(platform::GameObject* target, ::Team side) {
    target_ = platform::Ref<platform::GameObject>(target);
    behind_ = side == ::Team::HEAVEN ? 1.0f : -1.0f;
    Snap();
}

glm::vec3 FollowCamera::PositionFor(const glm::vec3& target) const {
    return target + glm::vec3(0.0f, height, behind_ * distance);
}

void FollowCamera::Snap() {
    const platform::GameObject* target = target_.Get();
    if (!target) return;
    const glm::vec3 at = target->transform().Position();
    transform().SetPosition(PositionFor(at));
    transform().LookAt(at);
}

}  // namespace VYR::Content
