// A tower's minimap marker (on a child of the tower): the tower's team colour and an icon
// upright for the local player's view, set once before the first frame (towers do not move).
#pragma once

#include <memory>

#include "factories/hero/SO_LoadingData.h"
#include "platform/refs/ref.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

namespace VYR::MOBAGame::Minimap {

class VYR_Tower_MinimapMarker_View : public platform::Component {
  public:
    std::shared_ptr<SO_LoadingData> _localLoadingData;
    platform::Ref<platform::GameObject> _marker;
    platform::Ref<platform::SpriteRenderer> _teamColor;
    /// The icon object (turned by the orientations) and its sprite.
    platform::Ref<platform::GameObject> _icon;
    platform::Ref<platform::SpriteRenderer> _iconImage;
    glm::vec4 _heavenColor{0.35f, 0.6f, 1.0f, 1.0f};
    glm::vec4 _hellColor{1.0f, 0.35f, 0.25f, 1.0f};
    glm::vec3 _heavenOrientation{90.0f, 180.0f, 0.0f};
    glm::vec3 _hellOrientation{90.0f, 0.0f, 0.0f};
    /// Not read: a tower's marker is placed where its scene data puts it.
    float _markerHeight = -3.0f;

  protected:
    void Start() override;
};

}  // namespace VYR::MOBAGame::Minimap
