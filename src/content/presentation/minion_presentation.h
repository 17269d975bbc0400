// How a minion looks in the window, added by its object template when the world's units are
// presented: the unit renderers of unit_presentation.h in its team's colour once the factory has
// given it a team (before its first frame), and its floating panel (world_ui.h), whose health
// bar VYR_MinionHealthBar_View colours by team.
//
//   melee   a stout body with a steel head and a shield-like facing box
//   caster  a slimmer, taller body with a glowing violet head
#pragma once

#include "actors/minion/EMinionType.h"
#include "content/presentation/unit_presentation.h"
#include "platform/refs/ref.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/component.h"

namespace VYR::Content {

/// The look of a minion of `type` on `team`'s side.
UnitLook MinionLook(Actor::Minion::EMinionType type, ::Team team);

class MinionPresentation : public platform::Component {
  public:
    explicit MinionPresentation(Actor::Minion::EMinionType type) : _type(type) {}

  protected:
    void Start() override;

  private:
    Actor::Minion::EMinionType _type;
};

}  // namespace VYR::Content
