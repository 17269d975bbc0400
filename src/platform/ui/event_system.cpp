/*
 * Turns pointer calls, given by id and position, into handler calls on UI objects. Inject runs a
 * call at once, or queues it if another is still running, so handlers never nest. Press hit-tests
 * and fixes the press and drag targets, Move updates hover and drag against them, and Release
 * sends the closing events and clears them; the PointerState of that id carries this between
 * calls. Ids from 0 up are touches, whose state ends at release, while negative ids keep theirs
 * and can hover unpressed.
 */
#include "platform/ui/event_system.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_handlers.h"
#include "platform/ui/execute_events.h"
#include "platform/ui/selectable.h"

namespace platform::ui {

struct EventSystem::PointerState {
    PointerEventData data;
    std::vector<Ref<GameObject>> hovered;  // objects that received enter, deepest first
    bool down = false;
    bool forget = false;  // a lifted touch: removed when the injection ends
};

// A call that arrived while another was running. Only Down reads button, and Cancel reads neither
// it nor position.
struct EventSystem::PendingCall {
    enum class Kind { Down, Move, Up, Cancel } kind;
    int pointerId;
    glm::vec2 position;
    PointerButton button;
};

namespace {
bool IsTouch(int pointerId) {
    return pointerId >= 0;
}

}  // namespace

EventSystem::EventSystem(World& world) : world_(&world) {
    // Canvases enabled before this object existed found no EventSystem to register with, so they
    // are gathered here.
    for (Canvas* c : world.FindComponents<Canvas>()) RegisterCanvas(*c);
}

// Defined here because destroying the owned pointer states needs the full PointerState type.
EventSystem::~EventSystem() = default;

void EventSystem::Frame(World&, float) {
    touches_.EndFrame();
    std::erase_if(canvases_, [](const Ref<Canvas>& c) { return !c; });
}

glm::vec2 EventSystem::ScreenSize() const {
    return glm::vec2(ScreenSizeOf(*world_));
}

void EventSystem::SetScreenSize(glm::vec2 pixels) {
    // NaN fails the comparisons and infinity the isfinite test; the cap at 1e6 keeps the
    // conversion to int in range.
    if (pixels.x > 0.0f && pixels.y > 0.0f && std::isfinite(pixels.x) && std::isfinite(pixels.y))
        ScreenOf(*world_).SetSize(glm::ivec2(glm::round(glm::min(pixels, glm::vec2(1e6f)))));
}

void EventSystem::SetDragThreshold(float pixels) {
    if (pixels >= 0.0f && std::isfinite(pixels)) dragThreshold_ = pixels;
}

void EventSystem::RegisterCanvas(Canvas& canvas) {
    for (const Ref<Canvas>& c : canvases_)
        if (c.Get() == &canvas) return;
    canvases_.push_back(Ref<Canvas>(&canvas));
}

void EventSystem::UnregisterCanvas(Canvas& canvas) {
    std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return c.Get() == &canvas; });
}

// --- pointer state

EventSystem::PointerState* EventSystem::FindState(int pointerId) const {
    for (const auto& s : pointers_)
        if (s->data.pointerId == pointerId && !s->forget) return s.get();
    return nullptr;
}

EventSystem::PointerState& EventSystem::StateFor(int pointerId) {
    if (PointerState* s = FindState(pointerId)) return *s;
    // Held by unique_ptr so that references to a state stay valid when the vector grows.
    pointers_.push_back(std::make_unique<PointerState>());
    pointers_.back()->data.pointerId = pointerId;
    return *pointers_.back();
}

const PointerEventData* EventSystem::Pointer(int pointerId) const {
    const PointerState* s = FindState(pointerId);
    return s ? &s->data : nullptr;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const PointerState* s = FindState(pointerId);
    return s && s->data.pointerCurrentRaycast.Object() != nullptr;
}

// Keeps one object from serving two pointers: with two fingers on one button, the second gets no
// press target, so just the first can click.
bool EventSystem::IsCapturedByOther(const GameObject* object, const PointerState& self) const {
    if (!object) return false;
    for (const auto& s : pointers_) {
        if (s.get() == &self || !s->down || s->forget) continue;
        if (s->data.pointerPress.Get() == object || s->data.pointerDrag.Get() == object)
            return true;
    }
    return false;
}

// --- injection

template <class Fn>
void EventSystem::Inject(PendingCall call, Fn&& run) {
    // Queues the arguments, not run, whose captured references are gone once the caller returns.
    if (depth_ > 0) {
        pending_.push_back(call);
        return;
    }
    ++depth_;
    run();
    --depth_;
    // Erased only now, since run may still use a state after marking it.
    std::erase_if(pointers_, [](const auto& s) { return s->forget; });
    RunPending();
}

void EventSystem::RunPending() {
    while (!pending_.empty()) {
        // Copied and removed before it runs: the call goes through Inject, which comes back here
        // and drains the rest. Calls made by its handlers join the end, so arrival order holds.
        const PendingCall call = pending_.front();
        pending_.erase(pending_.begin());
        switch (call.kind) {
            case PendingCall::Kind::Down:
                PointerDown(call.pointerId, call.position, call.button);
                break;
            case PendingCall::Kind::Move:
                PointerMove(call.pointerId, call.position);
                break;
            case PendingCall::Kind::Up:
                PointerUp(call.pointerId, call.position);
                break;
            case PendingCall::Kind::Cancel:
                PointerCancel(call.pointerId);
                break;
        }
    }
}

void EventSystem::PointerDown(int pointerId, glm::vec2 position, PointerButton button) {
    Inject({PendingCall::Kind::Down, pointerId, position, button}, [&] {
        PointerState& s = StateFor(pointerId);
        if (s.down) {  // a second press without a release: end the first one cleanly
            if (IsTouch(pointerId))
                touches_.End(pointerId, s.data.position, true, world_->Time().time);
            Release(s, false);
            // Release marks a touch as forgotten; left set, the state would be erased right after
            // the new press.
            s.forget = false;
        }
        Press(s, position, button);
    });
}

void EventSystem::PointerMove(int pointerId, glm::vec2 position) {
    Inject({PendingCall::Kind::Move, pointerId, position, PointerButton::Left}, [&] {
        PointerState* s = FindState(pointerId);
        if (!s && IsTouch(pointerId)) return;  // a touch that is not down does not exist
        Move(s ? *s : StateFor(pointerId), position);
    });
}

void EventSystem::PointerUp(int pointerId, glm::vec2 position) {
    Inject({PendingCall::Kind::Up, pointerId, position, PointerButton::Left}, [&] {
        PointerState* s = FindState(pointerId);
        if (!s || !s->down) return;
        // Brings hover and dragging up to the release point first, so a release far enough away
        // can still begin a drag, which Release then ends.
        if (position != s->data.position) Move(*s, position);
        if (IsTouch(pointerId)) touches_.End(pointerId, position, false, world_->Time().time);
        Release(*s, true);
    });
}

void EventSystem::PointerCancel(int pointerId) {
    Inject({PendingCall::Kind::Cancel, pointerId, {}, PointerButton::Left}, [&] {
        PointerState* s = FindState(pointerId);
        if (!s || !s->down) return;
        if (IsTouch(pointerId))
            touches_.End(pointerId, s->data.position, true, world_->Time().time);
        // Up and end-drag are still sent, so handlers can undo their press; only the click is held
        // back.
        Release(*s, false);
    });
}

// --- processing

void EventSystem::RaycastTop(glm::vec2 screen, RaycastResult& out) {
    Raycast(screen, hitScratch_);
    out = hitScratch_.empty() ? RaycastResult{} : hitScratch_.front();
}

// Compares the objects hovered before with the chain from over up to the root. Going from B to its
// sibling C under P sends exit to B and enter to C, and nothing to P, which is in both.
void EventSystem::UpdateHover(PointerState& s, GameObject* over) {
    // Handlers never re-enter this (nested injections are queued), so the scratch lists are
    // free; they hold Refs because a handler may destroy objects of the chain.
    PointerEventData& d = s.data;
    std::vector<Ref<GameObject>>& chain = chainScratch_;
    chain.clear();
    for (Transform* t = over ? &over->transform() : nullptr; t; t = t->Parent())
        chain.emplace_back(&t->gameObject());
    auto inChain = [&](const GameObject* o) {
        return std::any_of(chain.begin(), chain.end(),
                           [&](const Ref<GameObject>& c) { return c.Get() == o; });
    };

    // Exits: hovered objects no longer in the chain (destroyed ones are just dropped).
    std::vector<Ref<GameObject>>& previous = hoverScratch_;
    previous.clear();
    previous.swap(s.hovered);
    for (const Ref<GameObject>& h : previous) {
        GameObject* o = h.Get();
        if (!o || inChain(o)) continue;
        Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& x) { x.OnPointerExit(d); });
    }
    // Enters, deepest first; the hovered list is rebuilt in chain order.
    d.pointerEnter = Ref<GameObject>(over);
    for (const Ref<GameObject>& c : chain) {
        GameObject* o = c.Get();
        if (!o) continue;
        const bool wasHovered = std::any_of(previous.begin(), previous.end(),
                                            [&](const Ref<GameObject>& p) { return p.Get() == o; });
        // Not recorded as hovered either, so a later move tries again once the other pointer has
        // let go.
        if (!wasHovered && IsCapturedByOther(o, s)) continue;
        s.hovered.push_back(c);
        if (!wasHovered)
            Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& x) { x.OnPointerEnter(d); });
    }
}

void EventSystem::UpdateSelection(GameObject* over) {
    for (Transform* t = over ? &over->transform() : nullptr; t; t = t->Parent()) {
        auto* sel = t->gameObject().GetComponent<Selectable>();
        if (sel && sel->IsActiveAndEnabled()) {
            // The nearest active Selectable decides: if it is not interactable the selection is
            // cleared, and no outer one is tried.
            SetSelectedGameObject(sel->IsInteractable() ? &t->gameObject() : nullptr);
            return;
        }
    }
    SetSelectedGameObject(nullptr);
}

void EventSystem::Press(PointerState& s, glm::vec2 position, PointerButton button) {
    PointerEventData& d = s.data;
    if (IsTouch(d.pointerId)) touches_.Begin(d.pointerId, position, world_->Time().time);
    d.delta = glm::vec2(0.0f);
    d.position = position;
    d.pressPosition = position;
    d.button = button;
    d.eligibleForClick = true;
    d.dragging = false;
    d.useDragThreshold = true;
    RaycastTop(position, d.pointerCurrentRaycast);
    d.pointerPressRaycast = d.pointerCurrentRaycast;
    const Canvas* canvas = d.pointerCurrentRaycast.canvas.Get();
    d.pressEventCamera = Ref<UiCamera>(canvas ? canvas->WorldCamera() : nullptr);
    d.enterEventCamera = d.pressEventCamera;
    s.down = true;

    // Kept as a Ref because handlers run from here on may destroy the hit object.
    const Ref<GameObject> over = d.pointerCurrentRaycast.gameObject;
    UpdateHover(s, over.Get());
    UpdateSelection(over.Get());

    GameObject* press = FindHandlerInParents<IPointerDownHandler>(over.Get());
    if (!press) press = FindHandlerInParents<IPointerClickHandler>(over.Get());
    if (!press) press = FindHandlerInParents<IPointerUpHandler>(over.Get());
    GameObject* drag = FindHandlerInParents<IDragHandler>(over.Get());
    if (IsCapturedByOther(press, s)) press = nullptr;
    if (IsCapturedByOther(drag, s)) drag = nullptr;
    d.pointerPress = Ref<GameObject>(press);
    d.rawPointerPress = over;
    d.pointerDrag = Ref<GameObject>(drag);

    Execute<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    // The drag target is read again from its Ref, since OnPointerDown may have destroyed it.
    Execute<IInitializePotentialDragHandler>(
        d.pointerDrag.Get(),
        [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
}

void EventSystem::Move(PointerState& s, glm::vec2 position) {
    PointerEventData& d = s.data;
    d.delta = position - d.position;
    d.position = position;
    if (s.down && IsTouch(d.pointerId)) touches_.Move(d.pointerId, position);
    RaycastTop(position, d.pointerCurrentRaycast);
    const Canvas* canvas = d.pointerCurrentRaycast.canvas.Get();
    d.enterEventCamera = Ref<UiCamera>(canvas ? canvas->WorldCamera() : nullptr);
    UpdateHover(s, d.pointerCurrentRaycast.Object());
    if (s.down) ProcessDrag(s);
}

void EventSystem::ProcessDrag(PointerState& s) {
    PointerEventData& d = s.data;
    GameObject* drag = d.pointerDrag.Get();
    if (!drag) return;
    if (!d.dragging) {
        // Measured from the press point, not the last move: with a threshold of 10, steps of 6 and
        // 5 along one line start the drag at the second, at 11.
        if (d.useDragThreshold && glm::distance(d.position, d.pressPosition) < dragThreshold_)
            return;
        // Applies when, say, a button inside a draggable area is dragged: the button gets its up
        // event and loses the click. If both targets are the same object, it keeps the press and
        // can still be clicked after the drag.
        if (GameObject* press = d.pointerPress.Get(); press && press != drag) {
            Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
            d.eligibleForClick = false;
            d.pointerPress = nullptr;
            d.rawPointerPress = nullptr;
        }
        d.dragging = true;
        Execute<IBeginDragHandler>(d.pointerDrag.Get(),
                                   [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
    }
    if (d.IsPointerMoving())
        Execute<IDragHandler>(d.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(d); });
}

void EventSystem::Release(PointerState& s, bool click) {
    PointerEventData& d = s.data;
    RaycastTop(d.position, d.pointerCurrentRaycast);  // the UI may have changed under the pointer
    // If the up handler destroys the object, this Ref turns null and no click follows.
    const Ref<GameObject> press = d.pointerPress;
    Execute<IPointerUpHandler>(press.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    // The click handler found under the pointer now must be the pressed object, so pressing one
    // child of a button and releasing on another still clicks.
    if (click && d.eligibleForClick && press &&
        FindHandlerInParents<IPointerClickHandler>(d.pointerCurrentRaycast.Object()) == press.Get())
        Execute<IPointerClickHandler>(press.Get(),
                                      [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    if (d.dragging)
        Execute<IEndDragHandler>(d.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
    d.pointerDrag = nullptr;
    d.dragging = false;
    d.eligibleForClick = false;
    s.down = false;
    if (IsTouch(d.pointerId)) {
        // A lifted finger hovers nothing, so the objects it entered get their exit; a mouse keeps
        // its hover.
        UpdateHover(s, nullptr);
        d.pointerCurrentRaycast = RaycastResult{};
        s.forget = true;
    }
}

}  // namespace platform::ui
