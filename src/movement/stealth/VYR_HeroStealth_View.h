// How a hero in a bush looks. On every OnStealthChanged of its hero (while enabled), the hero's
// mesh renderers get the transparency of the state — _transparencyInBushValue in a bush,
// _transparencyDefaultValue outside — as their "_Opacity1" material property and their drawn
// opacity, and the stealth icon is shown while stealthed.
//
// Who looks matters: the window shows the match from one side (ViewerSide). For that side's own
// heroes a bush only fades them; for the other side's a stealthed hero disappears — its meshes
// drawn at opacity 0 and its other renderers (ground ring, minimap icon) hidden — and the icon
// is not shown. With no viewer side (headless) every hero is treated as the viewer's own.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "actors/hero/VYR_Hero_Actor.h"
#include "core/controllers/VYR_Abs_Actor_Controller.h"
#include "core/types/Enums.h"
#include "platform/refs/ref.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/game_object.h"

namespace platform {
class SpriteRenderer;
}

namespace VYR::Views::Stealth {

class VYR_HeroStealth_View
    : public Controllers::VYR_Abs_Actor_Controller<Actor::Hero::VYR_Hero_Actor> {
  public:
    static constexpr std::string_view materialOpacityName = "_Opacity1";

    /// The hero's meshes; when left empty, every mesh renderer under the hero when it wakes.
    std::vector<platform::Ref<platform::MeshRenderer>> _meshRenderers;
    platform::Ref<platform::GameObject> _stealthIcon;
    float _transparencyInBushValue = 0.5f;
    float _transparencyDefaultValue = 1.0f;
    /// The side the window shows the match from (none: every hero is the viewer's own).
    std::optional<::Team> ViewerSide;

    /// The value last applied.
    float Transparency() const { return _transparency; }
    /// Hidden from the viewer (an enemy in a bush).
    bool IsHiddenFromViewer() const { return _hidden; }

  protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

  private:
    void OnStealthChanged(bool isStealth);
    void SetOthersHidden(bool hidden);

    float _transparency = 1.0f;
    bool _hidden = false;
    /// The renderers this view turned off to hide the hero (only those it turns on again).
    std::vector<platform::Ref<platform::SpriteRenderer>> _hiddenSprites;
};

}  // namespace VYR::Views::Stealth
