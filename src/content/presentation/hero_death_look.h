// How a dead hero looks until it respawns: its figure falls and lies, which is the animator's
// "DEAD" pose and nothing of its own (figure_animation.h; the same pose whoever sets "DEAD", this
// look or the death view, the two in one frame starting it once), and what marks a living unit
// hides: the ground ring and the minimap icon, since a dead hero is nowhere on the map (its panel
// hides by its own rule, hud/worldui). OnIsAlive(true), the respawn, stands it up ("RESPAWN") and
// shows them again.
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
