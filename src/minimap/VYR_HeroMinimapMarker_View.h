// A hero's minimap marker (on a child of the hero): a ring in the team colour that turns with
// the hero, and the hero's icon, upright for the hero's team's view. The local player's hero
// (the parent tagged "Player") gets a marker 1.5 times larger. Every frame while enabled the
// marker follows the hero's ground position at `_markerHeight`.
#pragma once

#include <string>

#include "core/types/Enums.h"
#include "platform/refs/ref.h"
#include "platform/render/sprite_renderer.h"
#include "platform/routines/scheduler.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

namespace VYR::MOBAGame::Minimap {

class VYR_HeroMinimapMarker_View : public platform::Component {
  public:
    /// Scale of the local player's marker.
    static constexpr float kLocalPlayerScale = 1.5f;

    platform::Ref<platform::GameObject> _teamColorHolder;
    platform::Ref<platform::SpriteRenderer> _teamColor;
    /// The icon object (turned by the orientations) and its sprite.
    platform::Ref<platform::GameObject> _icon;
    platform::Ref<platform::SpriteRenderer> _iconImage;
    std::string _iconSprite = "circle";
    glm::vec3 _heavenOrientation{90.0f, 180.0f, 0.0f};
    glm::vec3 _hellOrientation{90.0f, 0.0f, 0.0f};
    float _markerHeight = -3.0f;

    const platform::GameObject* Parent() const { return _parent.Get(); }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    platform::Routine _Follow();
    /// Sprite sizes are world units (a transform's scale does not reach them): they follow the
    /// marker's scale here.
    void ScaleSprites(float factor);

    platform::Ref<platform::GameObject> _parent;
    ::Team _team = ::Team::NEUTRAL;
    platform::RoutineHandle _routine;
    float _appliedScale = 1.0f;
};

}  // namespace VYR::MOBAGame::Minimap
