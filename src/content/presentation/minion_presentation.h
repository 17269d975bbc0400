// How a minion looks in the window, added by its object template when the world's units are
// presented: the unit renderers of unit_presentation.h in its team's colour once the factory has
// given it a team (before its first frame), and a world-space health bar above it whose fill
// shrinks with its hit points and which VYR_MinionHealthBar_View colours by team.
//
//   melee   a stout body with a steel head and a shield-like facing box
//   caster  a slimmer, taller body with a glowing violet head
#pragma once

#include "actors/minion/EMinionType.h"
#include "platform/refs/ref.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/component.h"

namespace VYR::Content {

class MinionPresentation : public platform::Component {
  public:
    explicit MinionPresentation(Actor::Minion::EMinionType type) : _type(type) {}

  protected:
    void Start() override;
    /// Keeps the bar level and square to the world, whichever way the minion faces.
    void LateUpdate() override;

  private:
    void ShowHealth(float fraction);

    Actor::Minion::EMinionType _type;
    platform::Ref<platform::MeshRenderer> _fill;
    platform::Ref<platform::GameObject> _bar;
};

}  // namespace VYR::Content
