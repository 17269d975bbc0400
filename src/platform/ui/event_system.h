// The UI event system: hit-tests pointers against the canvases and delivers pointer events to
// handler components (event_handlers.h); keeps the current selection and the raw touches.
//
// Injection: device back ends and tests call PointerDown / PointerMove / PointerUp /
// PointerCancel; events are delivered synchronously inside the call (between frames, in the
// window). A call made from inside a handler is queued and runs when the outer call ends.
// Positions are screen pixels with the origin at the lower-left corner, y up.
//
// Pointers: ids >= 0 are touches (one per finger, any number at once; a touch hovers only
// while down, exits everything when lifted, and is listed in Touches()); negative ids, such as
// kMousePointerId, are mouse-like: they hover between presses and are not touches. Each pointer has
// its own press, drag and hover state, so every control reacts only to the pointer that pressed it.
//
// Per pointer, the events and their targets:
//   hit:      the topmost raycast target under the pointer (EventSystem::Raycast).
//   enter / exit: every object from the hit up through its parents that is newly under / no
//             longer under the pointer, deepest first; exits before enters.
//   down:     to the nearest object from the hit up that handles down (else click, else up):
//             it becomes the pointer's pressed object. The drag target is the nearest object
//             that handles drag; it gets OnInitializePotentialDrag at once.
//   drag:     when the pointer has moved DragThreshold() pixels from the press position (or at
//             once if the handler cleared useDragThreshold): OnBeginDrag, then OnDrag on each
//             movement. If the pressed object is not the drag target, it gets its up event
//             then and can no longer be clicked.
//   up:       to the pressed object, wherever the pointer is; then click, if the pressed
//             object is also the click handler over which it is released; then end drag;
//             then (touches) exits.
//   cancel:   as up, without the click.
// One pointer per control: an object that is the pressed object or drag target of one
// pointer is not pressed, dragged, entered or exited by another pointer while that press
// lasts (the other pointer's press on it is dropped; nothing under it receives it either).
// Selection: a press selects the nearest interactable Selectable from the hit up, or clears
// the selection if there is none. Objects destroyed or deactivated mid-press simply stop
// receiving events.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/refs/ref.h"
#include "platform/scene/world.h"
#include "platform/ui/pointer_event_data.h"
#include "platform/ui/touch_tracker.h"

namespace platform::ui {

class Canvas;
class Graphic;

/// Alpha (0..1) of a sprite at a 0..1 position (u right, v up); nullopt if unknown.
using SpriteAlphaLookup =
    std::function<std::optional<float>(std::string_view sprite, glm::vec2 uv)>;

class EventSystem : public WorldService {
  public:
    static constexpr int kMousePointerId = -1;
    /// Pixels a pointer must move from its press position before a drag begins.
    static constexpr float kDefaultDragThreshold = 10.0f;

    explicit EventSystem(World& world);
    ~EventSystem() override;
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    /// Runs after the other services, so touches keep their phase for the whole frame.
    int Order() const override { return 1000; }
    void Frame(World& world, float dt) override;

    // --- settings
    /// The world's screen size (its Screen service), pixels.
    glm::vec2 ScreenSize() const;
    /// Sets the world's screen size, pixels; ignored unless both are finite and > 0.
    void SetScreenSize(glm::vec2 pixels);
    float DragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float pixels);
    const SpriteAlphaLookup& SpriteAlpha() const { return spriteAlpha_; }
    void SetSpriteAlphaLookup(SpriteAlphaLookup lookup) { spriteAlpha_ = std::move(lookup); }
    TouchTracker& TouchSettings() { return touches_; }

    // --- injection
    void PointerDown(int pointerId, glm::vec2 position, PointerButton button = PointerButton::Left);
    void PointerMove(int pointerId, glm::vec2 position);
    void PointerUp(int pointerId, glm::vec2 position);
    void PointerCancel(int pointerId);

    // --- queries
    /// Raycast targets under a screen point, topmost first: canvases from the top (overlay
    /// above world space, then higher sorting order, then later created), and within a canvas
    /// the reverse of its draw order. A target is a Graphic that is active, enabled, has
    /// RaycastTarget(), contains the point and accepts it (an Image's alpha threshold).
    /// World-space canvases are hit only through their camera. Fills `out` (cleared first).
    void Raycast(glm::vec2 screen, std::vector<RaycastResult>& out);
    /// Root canvases that are active and enabled, bottom first (the drawing order).
    void CanvasesInDrawOrder(std::vector<Canvas*>& out) const;

    GameObject* CurrentSelectedGameObject() const { return selected_.Get(); }
    void SetSelectedGameObject(GameObject* object) { selected_ = Ref<GameObject>(object); }
    /// The pointer is down or hovering over some raycast target.
    bool IsPointerOverGameObject(int pointerId) const;
    /// State of a pointer that is down or hovering (null otherwise).
    const PointerEventData* Pointer(int pointerId) const;
    const std::vector<Touch>& Touches() const { return touches_.Touches(); }
    int TouchCount() const { return touches_.Count(); }

    // --- canvases register themselves while enabled
    void RegisterCanvas(Canvas& canvas);
    void UnregisterCanvas(Canvas& canvas);

  private:
    struct PointerState;
    struct PendingCall;

    PointerState& StateFor(int pointerId);
    PointerState* FindState(int pointerId) const;
    bool IsCapturedByOther(const GameObject* object, const PointerState& self) const;
    void RaycastTop(glm::vec2 screen, RaycastResult& out);
    void UpdateHover(PointerState& s, GameObject* over);
    void UpdateSelection(GameObject* over);
    void Press(PointerState& s, glm::vec2 position, PointerButton button);
    void Move(PointerState& s, glm::vec2 position);
    void ProcessDrag(PointerState& s);
    void Release(PointerState& s, bool click);
    template <class Fn>
    void Inject(PendingCall call, Fn&& run);
    void RunPending();

    World* world_;
    float dragThreshold_ = kDefaultDragThreshold;
    SpriteAlphaLookup spriteAlpha_;
    TouchTracker touches_;
    Ref<GameObject> selected_;
    std::vector<Ref<Canvas>> canvases_;
    std::vector<std::unique_ptr<PointerState>> pointers_;
    std::vector<PendingCall> pending_;
    int depth_ = 0;  // > 0 while an injection delivers events
    // Scratch buffers reused by every query, so steady-state input allocates nothing.
    std::vector<Canvas*> canvasScratch_;
    std::vector<Graphic*> graphicScratch_;
    std::vector<RaycastResult> hitScratch_;
    std::vector<int> depthScratch_;
    std::vector<Ref<GameObject>> chainScratch_;
    std::vector<Ref<GameObject>> hoverScratch_;
};

}  // namespace platform::ui
