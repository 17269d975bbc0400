/*
 * Takes the tower's side from the IToken component on the parent object and the viewer's side from
 * the loading data, then applies colour and rotations in a single pass with no routine.
 */
#include "minimap/VYR_Tower_MinimapMarker_View.h"

#include "core/interfaces/IToken.h"
#include "minimap/MinimapMarkerPlacement.h"
#include "platform/scene/game_object.h"

namespace VYR::MOBAGame::Minimap {

void VYR_Tower_MinimapMarker_View::Start() {
    const platform::Transform* parent = transform().Parent();
    const auto* token = parent ? parent->gameObject().GetComponent<Actor::IToken>() : nullptr;
    // A missing parent, a missing token or a team other than HEAVEN all end in the HELL colour.
    const bool heavenTower = token && token->Team() == ::Team::HEAVEN;
    if (platform::SpriteRenderer* color = _teamColor.Get())
        color->color = heavenTower ? _heavenColor : _hellColor;
    if (platform::GameObject* marker = _marker.Get(); marker && parent)
        marker->transform().SetRotation(parent->Rotation());
    const ::Team local = _localLoadingData ? _localLoadingData->SelectedTeam : ::Team::HELL;
    if (platform::GameObject* icon = _icon.Get())
        icon->transform().SetRotation(
            EulerRotation(TeamOrientation(local, _heavenOrientation, _hellOrientation)));
}

}  // namespace VYR::MOBAGame::Minimap
