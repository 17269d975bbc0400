#include "content/presentation/tower_presentation.h"

#include <algorithm>

#include "actors/tower/VYR_Tower_Actor.h"
#include "content/presentation/unit_presentation.h"
#include "lanes/views/VYR_Tower_Views.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace VYR::Content {

namespace {
constexpr float kBarWidth = 3.0f;
constexpr float kBarHeight = 0.3f;
constexpr float kDiscAlpha = 0.18f;
}  // namespace

void TowerPresentation::Start() {
    auto* tower = GetComponent<Actors::Tower::VYR_Tower_Actor>();
    if (!tower) return;
    _tower = tower;
    UnitLook look;
    look.team = tower->Team();
    look.height = _nexus ? 4.0f : 6.0f;
    look.radius = _nexus ? 2.4f : 1.4f;
    look.accent = glm::vec4(1.0f, 0.92f, 0.55f, 1.0f);
    look.iconSize = _nexus ? 6.0f : 3.5f;
    AddUnitPresentation(gameObject(), look);

    platform::GameObject& bar = world().CreateObject("HealthBar", &transform());
    bar.transform().SetLocalPosition({0.0f, look.height + 1.2f, 0.0f});
    auto& back = bar.AddComponent<platform::MeshRenderer>(
        platform::PrimitiveShape::Box, glm::vec4(0.05f, 0.05f, 0.06f, 0.9f),
        glm::vec3(kBarWidth + 0.1f, kBarHeight + 0.08f, 0.06f));
    back.lit = false;
    auto& fill = bar.AddComponent<platform::MeshRenderer>(
        platform::PrimitiveShape::Box, glm::vec4(1.0f), glm::vec3(kBarWidth, kBarHeight, 0.1f));
    fill.lit = false;
    _fill = &fill;
    _bar = &bar;
    if (auto* view = GetComponent<Views::Tower::VYR_TowerHealthBar_View>()) view->bar = &fill;
}

void TowerPresentation::LateUpdate() {
    const Actors::Tower::VYR_Tower_Actor* tower = _tower.Get();
    if (!tower) return;
    if (platform::GameObject* bar = _bar.Get()) {
        bar->SetActive(tower->IsAlive() && tower->IsTargettable());
        bar->transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    if (platform::MeshRenderer* fill = _fill.Get()) {
        const float f = tower->MaxHitPoint() > 0
                            ? std::clamp(static_cast<float>(tower->HitPoint()) /
                                             static_cast<float>(tower->MaxHitPoint()),
                                         0.0f, 1.0f)
                            : 0.0f;
        fill->size.x = kBarWidth * f;
        fill->center.x = -0.5f * kBarWidth * (1.0f - f);
    }
    if (platform::MeshRenderer* disc = _disc.Get()) {
        glm::vec4 c = disc->material.GetColor(Views::Tower::VYR_TowerRange_View::kEmission,
                                              glm::vec4(0.3f, 0.55f, 1.0f, 1.0f));
        c.a = kDiscAlpha;
        disc->material.color = c;
    }
}

}  // namespace VYR::Content
