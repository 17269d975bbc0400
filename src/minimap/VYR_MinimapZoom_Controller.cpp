/*
 * Buttons only write the zoom state to the model; the panel itself moves in Place, which runs when
 * the model raises OnZoom. Any other writer of IsZoomed, such as the end of a ping, therefore
 * resizes the panel too.
 */
#include "minimap/VYR_MinimapZoom_Controller.h"

namespace VYR::MOBAGame::Minimap {

void VYR_MinimapZoom_Controller::ZoomIn() {
    if (VYR_Minimap_Actor* actor = _actor.Get()) actor->SetIsZoomed(true);
}

void VYR_MinimapZoom_Controller::ZoomOut() {
    if (VYR_Minimap_Actor* actor = _actor.Get()) actor->SetIsZoomed(false);
}

void VYR_MinimapZoom_Controller::EnlargeMinimap() {
    VYR_Minimap_Actor* actor = _actor.Get();
    if (!actor) return;
    if (actor->IsZoomed()) {
        actor->SetIsEnlarged(false);
        ZoomOut();
    } else {
        // Must come before ZoomIn: Place reads IsEnlarged while OnZoom runs, and setting the flag
        // afterwards raises no event to correct the placement.
        actor->SetIsEnlarged(true);
        ZoomIn();
    }
}

void VYR_MinimapZoom_Controller::OnEnable() {
    if (VYR_Minimap_Actor* actor = _actor.Get())
        Listen(actor->OnZoom(), [this](bool zoomed) { Place(zoomed); });
}

void VYR_MinimapZoom_Controller::Place(bool zoomed) {
    VYR_Minimap_Actor* actor = _actor.Get();
    platform::ui::RectTransform* panel = actor ? actor->MinimapRectTransform().Get() : nullptr;
    if (!panel) return;
    if (!zoomed) {
        panel->SetLocalScale(actor->DefaultScale());
        panel->SetAnchoredPosition(actor->DefaultAnchoredPosition());
        return;
    }
    const platform::ui::RectTransform* reference = actor->_enlargedMapPositionReference.Get();
    // Enlarged without a position reference falls back to the ordinary zoomed placement.
    if (actor->IsEnlarged() && reference) {
        panel->SetLocalScale(actor->ZoomedToTheRightScale());
        panel->SetPosition(reference->Position());
    } else {
        panel->SetLocalScale(actor->ZoomedScale());
        panel->SetAnchoredPosition(actor->ZoomedAnchoredPosition());
    }
}

}  // namespace VYR::MOBAGame::Minimap
