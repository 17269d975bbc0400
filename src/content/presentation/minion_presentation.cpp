#include "content/presentation/minion_presentation.h"

#include <algorithm>

#include "actors/minion/VYR_Minion_Actor.h"
#include "content/presentation/unit_presentation.h"
#include "lanes/views/VYR_Minion_Views.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace VYR::Content {

namespace {
constexpr float kBarWidth = 1.1f;
constexpr float kBarHeight = 0.14f;
constexpr float kBarAltitude = 1.9f;
}  // namespace

void MinionPresentation::Start() {
    auto* minion = GetComponent<Actor::Minion::VYR_Minion_Actor>();
    if (!minion) return;
    const bool caster = _type == Actor::Minion::EMinionType::CASTER;
    UnitLook look;
    look.team = minion->Team();
    look.height = caster ? 1.5f : 1.3f;
    look.radius = caster ? 0.3f : 0.42f;
    look.accent =
        caster ? glm::vec4(0.85f, 0.55f, 1.0f, 1.0f) : glm::vec4(0.7f, 0.72f, 0.76f, 1.0f);
    look.iconSize = 1.6f;
    platform::GameObject& unit = gameObject();
    AddUnitPresentation(unit, look);

    platform::GameObject& bar = world().CreateObject("HealthBar", &unit.transform());
    bar.transform().SetLocalPosition({0.0f, kBarAltitude, 0.0f});
    auto& back = bar.AddComponent<platform::MeshRenderer>(
        platform::PrimitiveShape::Box, glm::vec4(0.05f, 0.05f, 0.06f, 0.9f),
        glm::vec3(kBarWidth + 0.08f, kBarHeight + 0.06f, 0.06f));
    back.lit = false;
    auto& fill = bar.AddComponent<platform::MeshRenderer>(
        platform::PrimitiveShape::Box, glm::vec4(1.0f), glm::vec3(kBarWidth, kBarHeight, 0.1f));
    fill.lit = false;
    _fill = &fill;
    _bar = &bar;
    if (auto* view = GetComponent<Views::Minion::VYR_MinionHealthBar_View>()) view->bar = &fill;
    Listen(minion->OnHealthChanged(), [this, minion](std::int32_t) {
        ShowHealth(minion->MaxHitPoint() > 0 ? static_cast<float>(minion->HitPoint()) /
                                                   static_cast<float>(minion->MaxHitPoint())
                                             : 0.0f);
    });
}

void MinionPresentation::LateUpdate() {
    if (platform::GameObject* bar = _bar.Get())
        bar->transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void MinionPresentation::ShowHealth(float fraction) {
    platform::MeshRenderer* fill = _fill.Get();
    if (!fill) return;
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    fill->size.x = kBarWidth * fraction;
    fill->center.x = -0.5f * kBarWidth * (1.0f - fraction);
}

}  // namespace VYR::Content
