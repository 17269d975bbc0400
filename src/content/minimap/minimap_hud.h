// The minimap on the match HUD, on its own screen-overlay canvas (1280 x 720 reference, scaled
// with the screen's height like the rest of the HUD), in the top-right corner:
//
//   "MinimapHud"          the canvas, with VYR_Minimap_Actor and VYR_MinimapZoom_Controller
//     "MinimapPanel"      the minimap camera's picture, 220 units square, its pivot at its
//                         lower-left corner; carries VYR_CameraViewDrag_Controller (with the
//                         drag input beside it) and VYR_MinimapPing_Controller. Zoomed it grows
//                         1.5 times in the corner; enlarged 3 times, upright along the right edge
//     "CameraViewSquare"  the square at the finger while a drag moves the view
//     "PingMenu"          the four ping buttons around the finger (hidden while closed)
//     "EnlargedMapPlace"  where the enlarged panel's lower-left corner goes
//     the buttons left of the panel, under the title band: "MinimapZoomIn" (zooms),
//     "MinimapEnlarge" (enlarges), "MinimapPingButton" (pings the own position);
//     "MinimapZoomOut" ("Close") beside the zoomed panel's lower-left corner, shown only while
//     zoomed
//   "MinimapDragPoint"    the world object the match camera follows during a drag
//   "MinimapKeys"         M toggles the zoomed minimap, G pings the own position
// Pings show their notice "Too Many Pings!" in the middle of the screen, above the panel.
#pragma once

#include <memory>

#include "content/minimap/minimap_camera.h"
#include "factories/hero/SO_LoadingData.h"
#include "minimap/VYR_CameraViewDrag_Controller.h"
#include "minimap/VYR_MinimapPing_Controller.h"
#include "minimap/VYR_MinimapPing_View.h"
#include "minimap/VYR_MinimapZoom_Controller.h"
#include "minimap/VYR_Minimap_Actor.h"
#include "platform/refs/ref.h"
#include "platform/render/camera.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"

namespace VYR::Content {

inline constexpr const char* kMinimapHudCanvas = "MinimapHud";
inline constexpr const char* kMinimapPanel = "MinimapPanel";
/// Side of the panel, canvas units, and its distance from the screen's top and right edges.
inline constexpr float kMinimapSide = 220.0f;
inline constexpr float kMinimapInset = 20.0f;

struct MinimapObjects {
    platform::Ref<platform::ui::Canvas> canvas;
    platform::Ref<platform::Camera> camera;
    platform::Ref<MOBAGame::Minimap::VYR_Minimap_Actor> actor;
    platform::Ref<MOBAGame::Minimap::VYR_MinimapZoom_Controller> zoom;
    platform::Ref<MOBAGame::Minimap::VYR_CameraViewDrag_Controller> drag;
    platform::Ref<MOBAGame::Minimap::VYR_MinimapPing_Controller> ping;
    platform::Ref<MOBAGame::Minimap::VYR_MinimapPing_View> pingView;
    platform::Ref<platform::ui::RectTransform> panel;
    platform::Ref<platform::ui::RectTransform> pingMenu;
    platform::Ref<platform::ui::RectTransform> viewSquare;
    platform::Ref<platform::GameObject> dragPoint;
};

/// The minimap: its camera over the map of `view`, the HUD panel and its controls, the keys.
MinimapObjects BuildMinimap(platform::World& world, std::shared_ptr<SO_LoadingData> loadingData,
                            const MinimapView& view, int sortingOrder = 0);

}  // namespace VYR::Content
