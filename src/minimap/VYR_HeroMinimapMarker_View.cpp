/*
 * Enabling the marker reads its parent, sizes and colours the sprites for that hero, then starts a
 * routine that places and turns the marker every frame until it is disabled or the hero is gone.
 * Team and scale are read only on enabling, so a later change of either shows after the next
 * enable.
 */
#include "minimap/VYR_HeroMinimapMarker_View.h"

#include "core/interfaces/IToken.h"
#include "minimap/MinimapMarkerPlacement.h"
#include "platform/scene/game_object.h"

namespace VYR::MOBAGame::Minimap {

namespace {
constexpr const char* kPlayerTag = "Player";
constexpr glm::vec4 kHeavenBlue{0.25f, 0.55f, 1.0f, 1.0f};
constexpr glm::vec4 kHellRed{0.95f, 0.25f, 0.18f, 1.0f};
}  // namespace

void VYR_HeroMinimapMarker_View::OnEnable() {
    if (platform::SpriteRenderer* image = _iconImage.Get()) image->sprite = _iconSprite;
    platform::Transform* parent = transform().Parent();
    _parent = platform::Ref<platform::GameObject>(parent ? &parent->gameObject() : nullptr);
    if (!parent) return;
    const float scale = parent->gameObject().CompareTag(kPlayerTag) ? kLocalPlayerScale : 1.0f;
    transform().SetLocalScale(glm::vec3(scale));
    // Multiplies by the ratio to the scale already applied, so enabling again does not compound:
    // the local hero's first enable gives 1.5 / 1 = 1.5, the second 1.5 / 1.5 = 1.
    ScaleSprites(scale / _appliedScale);
    _appliedScale = scale;
    const auto* token = parent->gameObject().GetComponent<Actor::IToken>();
    _team = token ? token->Team() : ::Team::NEUTRAL;
    // A neutral hero, or a parent without a token, gets the blue ring.
    if (platform::SpriteRenderer* color = _teamColor.Get())
        color->color = _team == ::Team::HELL ? kHellRed : kHeavenBlue;
    _routine = StartRoutine(platform::Segment::Frame, _Follow());
}

void VYR_HeroMinimapMarker_View::OnDisable() {
    _routine.Stop();
}

void VYR_HeroMinimapMarker_View::ScaleSprites(float factor) {
    for (const auto* ref : {&_teamColor, &_iconImage})
        if (platform::SpriteRenderer* sprite = ref->Get()) sprite->size *= factor;
}

platform::Routine VYR_HeroMinimapMarker_View::_Follow() {
    const glm::quat iconTurn =
        EulerRotation(TeamOrientation(_team, _heavenOrientation, _hellOrientation));
    for (;;) {
        const platform::GameObject* parentObject = _parent.Get();
        if (!parentObject) co_return;
        const platform::Transform* parent = &parentObject->transform();
        PlaceMarker(transform(), *parent, _markerHeight);
        if (platform::GameObject* holder = _teamColorHolder.Get())
            holder->transform().SetRotation(parent->Rotation());
        // Set again each frame because the marker is the hero's child and would otherwise turn
        // with it.
        if (platform::GameObject* icon = _icon.Get()) icon->transform().SetRotation(iconTurn);
        co_await platform::NextTick{};
    }
}

}  // namespace VYR::MOBAGame::Minimap
