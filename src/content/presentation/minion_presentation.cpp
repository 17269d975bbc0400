/*
 * Gives a minion its body and floating panel when it starts. The look is worked out from the type
 * fixed at construction and the team read from the actor, and the panel is placed by the look's
 * height.
 */
#include "content/presentation/minion_presentation.h"

#include "actors/minion/VYR_Minion_Actor.h"
#include "content/presentation/unit_presentation.h"
#include "content/presentation/world_ui.h"
#include "lanes/views/VYR_MinionHealthBar_View.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace VYR::Content {

UnitLook MinionLook(Actor::Minion::EMinionType type, ::Team team) {
    // A type other than CASTER gets the melee measurements.
    const bool caster = type == Actor::Minion::EMinionType::CASTER;
    UnitLook look;
    look.team = team;
    look.height = caster ? 1.5f : 1.3f;
    look.radius = caster ? 0.3f : 0.42f;
    look.accent =
        caster ? glm::vec4(0.85f, 0.55f, 1.0f, 1.0f) : glm::vec4(0.7f, 0.72f, 0.76f, 1.0f);
    return look;
}

void MinionPresentation::Start() {
    auto* minion = GetComponent<Actor::Minion::VYR_Minion_Actor>();
    if (!minion) return;
    platform::GameObject& unit = gameObject();
    const UnitLook look = MinionLook(_type, minion->Team());
    AddUnitPresentation(unit, look);

    platform::ui::Image& fill = PresentMinionWorldUi(unit, *minion, look.height);
    // The health bar view is optional; when present it is handed the panel's fill image to drive.
    if (auto* view = GetComponent<Views::Minion::VYR_MinionHealthBar_View>()) view->bar = &fill;
}

}  // namespace VYR::Content
