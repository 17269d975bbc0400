// Finding a unit's floating panel in a world: the panels live under the "HealthBarCanvas", not
// under their units, so tests find them by the views that point at the unit.
#pragma once

#include "actors/hero/VYR_Hero_Actor.h"
#include "hud/worldui/ActorWorldUIViews.h"
#include "hud/worldui/HealthBarCanvas.h"
#include "hud/worldui/HealthBarViews.h"
#include "hud/worldui/UnitPanels.h"
#include "platform/render/camera.h"
#include "platform/scene/world.h"

namespace vyr_test {

/// The view of type V (a panel or bar view with `_actorModel`) over `unit`, or null.
template <class V, class TActor>
V* PanelViewOf(const platform::World& world, const TActor& unit) {
    for (V* view : world.FindComponents<V>())
        if (view->_actorModel.Get() == &unit) return view;
    return nullptr;
}

inline constexpr float kPanelFrame = 1.0f / 60.0f;

/// A small stage for the panels: the "HealthBarCanvas", a main camera 20 units behind the
/// origin looking at it, and a hero at the origin with 100 of 100 hit points.
struct PanelStage {
    platform::World world;
    platform::Camera* camera = nullptr;
    platform::GameObject* unit = nullptr;
    VYR::Actor::Hero::VYR_Hero_Actor* hero = nullptr;

    PanelStage() {
        VYR::Hud::BuildHealthBarCanvas(world);
        platform::GameObject& eye = world.CreateObject("Main Camera");
        eye.SetTag(platform::Camera::kMainCameraTag);
        eye.transform().SetPosition({0.0f, 8.0f, -20.0f});
        eye.transform().LookAt({0.0f, 1.0f, 0.0f});
        camera = &eye.AddComponent<platform::Camera>();
        unit = &world.CreateObject("Unit");
        hero = &unit->AddComponent<VYR::Actor::Hero::VYR_Hero_Actor>();
        hero->SetMaxHitPoint(100);
        hero->SetHitPoint(100);
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step(kPanelFrame);
    }
};

/// A hero panel (its panel and health bar views) over `hero` on `unit`; enabled unless
/// `enable` is false.
inline VYR::Hud::UnitPanel HeroPanelOn(platform::GameObject& unit,
                                       VYR::Actor::Hero::VYR_Hero_Actor& hero,
                                       const VYR::Hud::PanelLook& look = {}, bool enable = true) {
    VYR::Hud::UnitPanel panel = VYR::Hud::BuildUnitPanel(unit, look);
    VYR::Hud::AddPanelViews<VYR::Views::WorldUI::VYR_HeroWorldUI_View,
                            VYR::Views::WorldUI::VYR_HeroHealthBar_View>(panel, hero);
    if (enable) VYR::Hud::ActivatePanel(panel);
    return panel;
}

}  // namespace vyr_test
