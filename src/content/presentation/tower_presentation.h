// How a tower or nexus looks in the window, added by its object template when the world's units
// are presented: a stone column (a broad drum for the nexus) in its team's colour with a glowing
// crown, and its floating panel (world_ui.h), whose health bar VYR_TowerHealthBar_View colours by
// team; the panel shows only while the tower is targetable and alive. The range disc takes the
// colour its range view chose.
#pragma once

#include "actors/tower/VYR_Tower_Actor.h"
#include "platform/refs/ref.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/component.h"

namespace VYR::Content {

class TowerPresentation : public platform::Component {
  public:
    TowerPresentation(bool nexus, platform::MeshRenderer* rangeDisc)
        : _nexus(nexus), _disc(rangeDisc) {}

  protected:
    void Start() override;
    void LateUpdate() override;

  private:
    bool _nexus;
    platform::Ref<Actors::Tower::VYR_Tower_Actor> _tower;
    platform::Ref<platform::MeshRenderer> _disc;
};

}  // namespace VYR::Content
