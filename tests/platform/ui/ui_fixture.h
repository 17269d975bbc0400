// Shared pieces of the UI tests: a world with an EventSystem and an overlay canvas, elements
// placed in screen pixels, and probe components that record the events they receive.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_handlers.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_camera.h"
#include "platform/ui/ui_factory.h"

namespace uitest {

using namespace platform;
using namespace platform::ui;

using Trace = std::vector<std::string>;

// Base of the recording components. Several probes can share one trace, which then shows the order
// of events across objects.
class ProbeBase : public Component {
  public:
    // Not owned. While it is null, Record does nothing, so a probe that was added without a trace
    // stays silent.
    Trace* trace = nullptr;
    // Entries read as object name, colon, event, for example "Button:down".
    void Record(const std::string& what) {
        if (trace) trace->push_back(gameObject().Name() + ":" + what);
    }
};

// Handles press and release but not the click, so a test can put the click handler on a different
// object.
class DownUpProbe : public ProbeBase, public IPointerDownHandler, public IPointerUpHandler {
  public:
    void OnPointerDown(PointerEventData&) override { Record("down"); }
    void OnPointerUp(PointerEventData&) override { Record("up"); }
};

class ClickProbe : public ProbeBase, public IPointerClickHandler {
  public:
    void OnPointerClick(PointerEventData&) override { Record("click"); }
};

class HoverProbe : public ProbeBase, public IPointerEnterHandler, public IPointerExitHandler {
  public:
    void OnPointerEnter(PointerEventData&) override { Record("enter"); }
    void OnPointerExit(PointerEventData&) override { Record("exit"); }
};

class DragProbe : public ProbeBase,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IEndDragHandler {
  public:
    // One entry per drag event, in step with the "drag" records. Taking the trace does not clear
    // it.
    std::vector<glm::vec2> deltas;
    void OnBeginDrag(PointerEventData&) override { Record("beginDrag"); }
    void OnDrag(PointerEventData& d) override {
        Record("drag");
        deltas.push_back(d.delta);
    }
    void OnEndDrag(PointerEventData&) override { Record("endDrag"); }
};

/// Orthographic camera looking along +z; screen (640, 360) is world (0, 0); 100 px per unit.
class FakeCamera : public Component, public UiCamera {
  public:
    // The rays are parallel and start at z = 0. Screen (790, 385) gives the origin (1.5, 0.25, 0).
    // The mapping is fixed and does not follow the event system's screen size.
    bool ScreenPointToRay(glm::vec2 s, glm::vec3& origin, glm::vec3& direction) const override {
        origin = glm::vec3((s - glm::vec2(640.0f, 360.0f)) / 100.0f, 0.0f);
        direction = glm::vec3(0.0f, 0.0f, 1.0f);
        return true;
    }
    // Inverse of the ray mapping in x and y. World z is passed through as the depth.
    glm::vec3 WorldToScreenPoint(const glm::vec3& w) const override {
        return glm::vec3(glm::vec2(640.0f, 360.0f) + glm::vec2(w) * 100.0f, w.z);
    }
};

// Members are initialised in the order they are declared, and that order matters: the event system
// and the canvas are both created in the world, which must exist first.
struct UiFixture : ::testing::Test {
    World world;
    // A reference to the service that was added to the world, as the canvas below is to its
    // component, so both are valid only as long as the world is.
    EventSystem& events = world.AddService<EventSystem>(world);
    Canvas& canvas = CreateCanvas(world, "Canvas");
    Trace trace;

    // Gives the tests a known screen, with the canvas centre at (500, 250).
    UiFixture() { events.SetScreenSize(glm::vec2(1000.0f, 500.0f)); }

    /// An element covering the screen rectangle [min, min + size) of `parent` (default: the
    /// canvas), with an Image as raycast target.
    RectTransform& Element(const std::string& name, glm::vec2 min, glm::vec2 size,
                           GameObject* parent = nullptr) {
        GameObject& p = parent ? *parent : canvas.gameObject();
        RectTransform& r = CreateUiObject(world, name, p);
        r.SetAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
        r.SetPivot(glm::vec2(0.0f));
        r.SetSizeDelta(size);
        r.SetAnchoredPosition(glm::vec2(0.0f));
        // The pivot is the lower-left corner, so placing it in screen space puts that corner at
        // min whatever the parent's own offset is. This replaces the zero anchored position set
        // just above.
        r.SetPosition(glm::vec3(min, 0.0f));
        r.gameObject().AddComponent<Image>();
        return r;
    }

    template <class P>
    P& Probe(RectTransform& r) {
        P& p = r.gameObject().template AddComponent<P>();
        // Without this the new probe would drop its records.
        p.trace = &trace;
        return p;
    }

    // Returns the records so far and leaves the trace empty, so the next check sees just what
    // happened since.
    Trace Take() { return std::exchange(trace, {}); }

    // Names in the order the raycast returns them, front-most first. Empty when nothing is hit.
    std::vector<std::string> HitNames(glm::vec2 p) {
        std::vector<RaycastResult> hits;
        events.Raycast(p, hits);
        std::vector<std::string> names;
        for (const RaycastResult& h : hits) names.push_back(h.Object()->Name());
        return names;
    }
};

}  // namespace uitest
