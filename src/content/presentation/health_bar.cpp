#include "content/presentation/health_bar.h"

#include <algorithm>

#include "content/presentation/palette.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace VYR::Content {

void UnitHealthBar::Build(platform::GameObject& unit, Actor::ITargettable& model) {
    platform::GameObject& bar = unit.world().CreateObject("HealthBar", &unit.transform());
    bar.transform().SetLocalPosition({0.0f, _look.altitude, 0.0f});
    auto& back = bar.AddComponent<platform::MeshRenderer>(
        platform::PrimitiveShape::Box, glm::vec4(0.05f, 0.05f, 0.06f, 0.9f),
        glm::vec3(_look.width + 0.08f, _look.height + 0.06f, 0.06f));
    back.lit = false;
    back.outlinedThrough = false;  // a hero behind the bar is not hidden by it
    // Its own object: views that fade a unit take one mesh per object.
    platform::GameObject& fillObject = unit.world().CreateObject("Fill", &bar.transform());
    auto& fill = fillObject.AddComponent<platform::MeshRenderer>(
        platform::PrimitiveShape::Box, Palette::TeamColor(model.Team()),
        glm::vec3(_look.width, _look.height, 0.1f));
    fill.lit = false;
    fill.outlinedThrough = false;
    _fill = &fill;
    _bar = &bar;
    _model = platform::Ref<Actor::ITargettable>(&model);
    if (IsActiveAndEnabled()) Follow();
}

void UnitHealthBar::OnEnable() {
    Follow();
}

void UnitHealthBar::Follow() {
    Actor::ITargettable* model = _model.Get();
    if (!model) return;
    ShowHealth();
    Listen(model->OnHealthChanged(), [this](std::int32_t) { ShowHealth(); });
}

void UnitHealthBar::LateUpdate() {
    platform::GameObject* bar = _bar.Get();
    if (!bar) return;
    // Turned as the main camera is: the bar faces the viewer and its local -x, where the fill
    // is anchored, is the screen's left for either team (HEAVEN's camera looks the other way).
    // Without a camera (headless runs) it stays square to the world.
    const platform::Camera* camera = platform::Camera::Main(world());
    bar->transform().SetRotation(camera ? camera->transform().Rotation()
                                        : glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void UnitHealthBar::ShowHealth() {
    platform::MeshRenderer* fill = _fill.Get();
    const Actor::ITargettable* model = _model.Get();
    if (!fill || !model) return;
    const float max = static_cast<float>(model->MaxHitPoint());
    _shown =
        max > 0.0f ? std::clamp(static_cast<float>(model->HitPoint()) / max, 0.0f, 1.0f) : 0.0f;
    fill->size.x = _look.width * _shown;
    // The box shrinks about its centre, so the centre moves left by half the lost width. At width
    // 1.1 and half health the size is 0.55 and the centre -0.275, which leaves the left edge at
    // -0.55.
    fill->center.x = -0.5f * _look.width * (1.0f - _shown);
}

}  // namespace VYR::Content
