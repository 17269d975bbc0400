// How a dead hero looks until it respawns: what marks a living unit hides, the ground ring and
// the minimap icon, since a dead hero is nowhere on the map; OnIsAlive(true), the respawn, shows
// them again. The figure's fall and rise are the hero's death and respawn views ("DEAD", then
// "MOVEMENT_BT"), and its panel hides by its own rule (hud/worldui).
#pragma once

#include <initializer_list>
#include <vector>

#include "core/interfaces/IDamageable.h"
#include "platform/refs/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

namespace VYR::Content {

class HeroDeathLook : public platform::Component {
  public:
    /// Follows `model`'s life; `markers` are the objects shown only while it lives.
    void Watch(Actor::IDamageable& model, std::initializer_list<platform::GameObject*> markers);

  protected:
    void OnEnable() override;

  private:
    void Follow();
    void Show(bool alive);

    platform::Ref<Actor::IDamageable> _model;
    std::vector<platform::Ref<platform::GameObject>> _markers;
};

}  // namespace VYR::Content
