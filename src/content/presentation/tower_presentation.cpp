/*
 * Dresses a tower or nexus once at start, then recolours its range disc each frame. Start looks up
 * the actor and builds the body before the panel, passing both the same height. LateUpdate works
 * through the actor reference that Start stored, so an object without a tower actor is left alone.
 */
#include "content/presentation/tower_presentation.h"

#include "actors/tower/VYR_Tower_Actor.h"
#include "content/presentation/unit_presentation.h"
#include "content/presentation/world_ui.h"
#include "lanes/views/VYR_TowerHealthBar_View.h"
#include "lanes/views/VYR_TowerRange_View.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace VYR::Content {

namespace {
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
    AddUnitPresentation(gameObject(), look);

    platform::ui::Image& fill = PresentTowerWorldUi(gameObject(), *tower, look.height, _nexus);
    if (auto* view = GetComponent<Views::Tower::VYR_TowerHealthBar_View>()) view->bar = &fill;
}

void TowerPresentation::LateUpdate() {
    const Actors::Tower::VYR_Tower_Actor* tower = _tower.Get();
    if (!tower) return;
    if (platform::MeshRenderer* disc = _disc.Get()) {
        // The range view's choice is read back from the material's emission entry, with a blue
        // fallback passed along.
        glm::vec4 c = disc->material.GetColor(Views::Tower::VYR_TowerRange_View::kEmission,
                                              glm::vec4(0.3f, 0.55f, 1.0f, 1.0f));
        // Only red, green and blue carry over; the fixed alpha keeps the disc faint.
        c.a = kDiscAlpha;
        disc->material.color = c;
    }
}

}  // namespace VYR::Content
