// What a pointer event handler learns about the pointer (a finger or the mouse).
#pragma once

#include <glm/glm.hpp>

#include "platform/refs/ref.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui_camera.h"

namespace platform::ui {

class Canvas;
class Graphic;

enum class PointerButton { Left, Right, Middle };

/// One graphic under a screen point.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    Ref<Canvas> canvas;
    /// Position in the draw order over all canvases (higher is drawn later, on top).
    int depth = -1;
    GameObject* Object() const { return gameObject.Get(); }
};

struct PointerEventData {
    /// Touches: the finger id (>= 0). The mouse: EventSystem::kMousePointerId.
    int pointerId = 0;
    /// Screen pixels, origin lower-left, y up.
    glm::vec2 position{0.0f};
    /// Movement since the previous event of this pointer, pixels.
    glm::vec2 delta{0.0f};
    /// Where the current press began, pixels.
    glm::vec2 pressPosition{0.0f};
    PointerButton button = PointerButton::Left;

    /// Deepest object under the pointer (hovered).
    Ref<GameObject> pointerEnter;
    /// The object that received the press (the down handler, or else the click handler, in
    /// the parents of the object hit); cleared when a drag of another object begins.
    Ref<GameObject> pointerPress;
    /// The object hit by the press, whether or not it handles it.
    Ref<GameObject> rawPointerPress;
    /// The object receiving drag events of this press.
    Ref<GameObject> pointerDrag;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    /// Camera of the canvas hit by the press / under the pointer (null for overlay canvases);
    /// pass it to RectTransform::ScreenPointToLocalPoint.
    Ref<UiCamera> pressEventCamera;
    Ref<UiCamera> enterEventCamera;

    /// Release over the pressed object clicks it.
    bool eligibleForClick = false;
    bool dragging = false;
    /// Drags begin only after the drag threshold; a handler of OnInitializePotentialDrag may
    /// clear it to get drag events from the first movement.
    bool useDragThreshold = true;

    bool IsPointerMoving() const { return delta.x != 0.0f || delta.y != 0.0f; }
};

}  // namespace platform::ui
