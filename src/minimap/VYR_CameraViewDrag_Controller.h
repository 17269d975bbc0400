// Moves the match camera while the minimap panel is dragged (not while it is zoomed): on the
// first frame of a drag the rig's target becomes the drag point and its mode FixedCentered
// (camera/CameraRetarget.h holds the previous target and mode); every frame of the drag the drag
// point goes to the touched map point and the view square to the finger; when the finger lifts,
// the rig follows its previous target again in its previous mode (stored) and the square hides.
// The drag input (VYR_MinimapDragInput_Controller) is added beside it when it is created.
#pragma once

#include <optional>

#include "camera/CameraRetarget.h"
#include "minimap/VYR_Minimap_Actor.h"
#include "platform/refs/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"

namespace VYR::Camera {
class ICameraControlsWrapper;
}

namespace VYR::MOBAGame::Minimap {

class ICameraControlInputGetter;

class VYR_CameraViewDrag_Controller : public platform::Component {
  public:
    platform::Ref<VYR_Minimap_Actor> _actor;
    /// The object the camera follows during a drag.
    platform::Ref<platform::GameObject> minimapDragPoint;
    /// The marker drawn at the finger.
    platform::Ref<platform::ui::RectTransform> cameraViewSquare;

    /// Whether a drag holds the rig now.
    bool IsDragging() const { return _hold.has_value(); }

  protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

  private:
    Camera::ICameraControlsWrapper* CameraControlsWrapper() const;
    void EndDrag();

    ICameraControlInputGetter* cameraControlInputGetter = nullptr;
    /// The previous target (`cachedPlayer`) and mode (`savedCameraType`), while dragging.
    std::optional<Camera::CameraRetarget> _hold;
};

}  // namespace VYR::MOBAGame::Minimap
