// The minimap marker of a minion or the river monster (on a child of the unit): a dot in the
// colour of `_team` (scene data), and for a NEUTRAL unit an icon, upright for the local player's
// view. From its first frame the marker follows the unit's ground position every frame; once
// disabled it stays where it is.
#pragma once

#include <memory>

#include "core/types/Enums.h"
#include "factories/hero/SO_LoadingData.h"
#include "platform/refs/ref.h"
#include "platform/render/sprite_renderer.h"
#include "platform/routines/scheduler.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

namespace VYR::MOBAGame::Minimap {

class VYR_NPC_MinimapMarker_View : public platform::Component {
  public:
    std::shared_ptr<SO_LoadingData> _localLoadingData;
    ::Team _team = ::Team::NEUTRAL;
    platform::Ref<platform::GameObject> _marker;
    platform::Ref<platform::SpriteRenderer> _color;
    /// The icon object (turned by `_straightOrientation`) and its sprite.
    platform::Ref<platform::GameObject> _icon;
    platform::Ref<platform::SpriteRenderer> _iconImage;
    glm::vec4 _neutralColor{0.3f, 0.85f, 0.75f, 1.0f};
    glm::vec4 _heavenColor{0.35f, 0.6f, 1.0f, 1.0f};
    glm::vec4 _hellColor{1.0f, 0.35f, 0.25f, 1.0f};
    glm::vec3 _heavenOrientation{90.0f, 180.0f, 0.0f};
    glm::vec3 _hellOrientation{90.0f, 0.0f, 0.0f};
    glm::vec3 _straightOrientation{90.0f, 0.0f, 0.0f};
    float _markerHeight = -3.0f;

  protected:
    void Start() override;
    void OnDisable() override;

  private:
    platform::Routine _Follow();

    platform::RoutineHandle _routine;
};

}  // namespace VYR::MOBAGame::Minimap
