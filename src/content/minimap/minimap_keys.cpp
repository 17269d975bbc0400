/*
 * Binds the two keys while the component is enabled and turns each press into a call on the zoom
 * or ping controller it refers to. An empty reference makes its key do nothing.
 */
#include "content/minimap/minimap_keys.h"

#include "platform/input/input_system.h"
#include "platform/scene/world.h"

namespace VYR::Content {

void MinimapKeys::OnEnable() {
    auto* input = world().GetService<platform::InputSystem>();
    if (!input) return;
    platform::InputAction& zoomKey =
        keys_.AddAction("toggleMinimap", platform::InputActionType::Button);
    // The action map is a member and outlives a disable, so a later enable must not bind the key a
    // second time.
    if (zoomKey.BindingCount() == 0) zoomKey.AddBinding(kMinimapZoomKey);
    Listen(zoomKey.started, [this](const platform::InputActionContext&) { ToggleZoom(); });
    platform::InputAction& pingKey =
        keys_.AddAction("pingOwnPosition", platform::InputActionType::Button);
    if (pingKey.BindingCount() == 0) pingKey.AddBinding(kOwnPositionPingKey);
    Listen(pingKey.started, [this](const platform::InputActionContext&) {
        if (auto* p = ping.Get()) p->ExecutePlayerPositionPing();
    });
    keys_.Enable(*input);
}

void MinimapKeys::OnDisable() {
    keys_.Disable();
}

void MinimapKeys::ToggleZoom() {
    // The zoomed state is read from the actor the zoom controller refers to; without either of
    // them the press is dropped.
    auto* z = zoom.Get();
    const auto* actor = z ? z->_actor.Get() : nullptr;
    if (!actor) return;
    // Zoomed, EnlargeMinimap clears IsEnlarged as it zooms out, so the next M zooms plainly.
    if (actor->IsZoomed())
        z->EnlargeMinimap();
    else
        z->ZoomIn();
}

}  // namespace VYR::Content
