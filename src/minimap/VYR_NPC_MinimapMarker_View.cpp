/*
 * Settles a marker's colour, icon visibility and icon angle once, then hands over to a per-frame
 * routine that reapplies position and rotations until the component is disabled. The team switch
 * leaves its angle in `_straightOrientation`, which the routine reads as it begins, so the routine
 * is started last.
 */
#include "minimap/VYR_NPC_MinimapMarker_View.h"

#include "minimap/MinimapMarkerPlacement.h"
#include "platform/scene/game_object.h"

namespace VYR::MOBAGame::Minimap {

void VYR_NPC_MinimapMarker_View::Start() {
    glm::vec4 color = _neutralColor;
    bool iconShown = false;
    switch (_team) {
        case ::Team::HELL:
            color = _hellColor;
            _straightOrientation = _hellOrientation;
            break;
        case ::Team::HEAVEN:
            color = _heavenColor;
            _straightOrientation = _heavenOrientation;
            break;
        // The icon angle depends on who is looking, not on the unit; without loading data the
        // viewer counts as HELL.
        case ::Team::NEUTRAL: {
            const ::Team local = _localLoadingData ? _localLoadingData->SelectedTeam : ::Team::HELL;
            _straightOrientation = TeamOrientation(local, _heavenOrientation, _hellOrientation);
            iconShown = true;
            break;
        }
    }
    if (platform::SpriteRenderer* dot = _color.Get()) dot->color = color;
    if (platform::GameObject* icon = _icon.Get()) icon->SetActive(iconShown);
    _routine = StartRoutine(platform::Segment::Frame, _Follow());
}

void VYR_NPC_MinimapMarker_View::OnDisable() {
    _routine.Stop();
}

platform::Routine VYR_NPC_MinimapMarker_View::_Follow() {
    // Converted once, so a later change to `_straightOrientation` does not reach a routine already
    // running.
    const glm::quat iconTurn = EulerRotation(_straightOrientation);
    for (;;) {
        const platform::Transform* parent = transform().Parent();
        // With no parent there is no unit to follow, and the routine ends for good.
        if (!parent) co_return;
        PlaceMarker(transform(), *parent, _markerHeight);
        if (platform::GameObject* marker = _marker.Get())
            marker->transform().SetRotation(parent->Rotation());
        if (platform::GameObject* icon = _icon.Get()) icon->transform().SetRotation(iconTurn);
        co_await platform::NextTick{};
    }
}

}  // namespace VYR::MOBAGame::Minimap
