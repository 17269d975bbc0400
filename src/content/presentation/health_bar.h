// A world-space health bar above a unit (a hero, a minion): a dark back and a fill that shrinks
// towards the screen's left with the unit's hit points, turned to face the main camera whichever
// way the unit faces (square to the world when there is no camera). Added by the unit's
// presentation; the fill starts in the unit's team colour (a view may recolour it).
//
//   <unit>
//     HealthBar    MeshRenderer: the back
//       Fill       MeshRenderer: the fill (Fill())
#pragma once

#include "core/interfaces/ITargettable.h"
#include "platform/refs/ref.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/component.h"

namespace VYR::Content {

struct HealthBarLook {
    float width = 1.1f;
    float height = 0.14f;
    float altitude = 1.9f;  ///< above the unit's pivot
};

class UnitHealthBar : public platform::Component {
  public:
    explicit UnitHealthBar(HealthBarLook look = {}) : _look(look) {}

    /// Builds the bar over `unit`, following `model`'s hit points.
    void Build(platform::GameObject& unit, Actor::ITargettable& model);
    platform::MeshRenderer* Fill() const { return _fill.Get(); }
    /// The bar's object (its owner may hide it, as a tower does while it cannot be hit).
    platform::GameObject* Bar() const { return _bar.Get(); }
    /// The share of the bar filled, 0 to 1.
    float Shown() const { return _shown; }

  protected:
    void OnEnable() override;
    void LateUpdate() override;

  private:
    void Follow();
    void ShowHealth();

    HealthBarLook _look;
    platform::Ref<Actor::ITargettable> _model;
    platform::Ref<platform::MeshRenderer> _fill;
    platform::Ref<platform::GameObject> _bar;
    float _shown = 1.0f;
};

}  // namespace VYR::Content
