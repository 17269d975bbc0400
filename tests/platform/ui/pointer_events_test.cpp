/*
 * Feeds presses, moves and releases by pointer id into the event system and compares the exact
 * order of the callbacks that UI elements receive. Probe components on the elements record each
 * callback under the element's name, and Take returns what was recorded since it was last called.
 * Pointer 0 and upwards act as fingers, while the mouse has its own id and hovers without a press.
 * The cases cover clicks, drags, hover, selection, several fingers at once, and handlers that
 * destroy objects or inject further input.
 */
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "ui_fixture.h"

using namespace uitest;

namespace {

// Presses, drags and hover together: what a joystick region or a long-press button sees.
class FullProbe : public ProbeBase,
                  public IPointerDownHandler,
                  public IPointerUpHandler,
                  public IPointerClickHandler,
                  public IPointerEnterHandler,
                  public IPointerExitHandler,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IEndDragHandler {
  public:
    void OnPointerDown(PointerEventData& d) override { Record(Tagged("down", d)); }
    void OnPointerUp(PointerEventData& d) override { Record(Tagged("up", d)); }
    void OnPointerClick(PointerEventData& d) override { Record(Tagged("click", d)); }
    void OnPointerEnter(PointerEventData& d) override { Record(Tagged("enter", d)); }
    void OnPointerExit(PointerEventData& d) override { Record(Tagged("exit", d)); }
    void OnBeginDrag(PointerEventData& d) override { Record(Tagged("beginDrag", d)); }
    void OnDrag(PointerEventData& d) override { Record(Tagged("drag", d)); }
    void OnEndDrag(PointerEventData& d) override { Record(Tagged("endDrag", d)); }

  private:
    // Appends the pointer id, for example "down#0", so that the events of two fingers stay
    // distinguishable in one trace.
    static std::string Tagged(const char* what, const PointerEventData& d) {
        std::string s(what);
        s += '#';
        s += std::to_string(d.pointerId);
        return s;
    }
};

}  // namespace

using PointerEventsTest = UiFixture;

TEST_F(PointerEventsTest, TapClicksAndTouchEntersOnPressExitsAfterRelease) {
    Probe<FullProbe>(Element("A", {100, 100}, {100, 100}));
    events.PointerDown(0, {150, 150});
    events.PointerUp(0, {150, 150});
    // A finger has no position before it touches, so enter comes with the press and exit with the
    // release, after the click.
    EXPECT_EQ(Take(), (Trace{"A:enter#0", "A:down#0", "A:up#0", "A:click#0", "A:exit#0"}));
    EXPECT_EQ(events.Pointer(0), nullptr);  // a lifted touch is forgotten
}

TEST_F(PointerEventsTest, ReleaseElsewhereGoesToThePressedObjectWithoutClick) {
    Probe<FullProbe>(Element("A", {100, 100}, {100, 100}));
    Probe<HoverProbe>(Element("Zone", {300, 100}, {100, 100}));
    events.PointerDown(0, {150, 150});
    events.PointerMove(0, {155, 150});  // within the drag threshold: no drag yet
    // 200 px from the press, so the drag begins here. The hover change to the zone is reported
    // before it, while the later up and endDrag still go to A. No click follows, because the
    // release is not over A.
    events.PointerMove(0, {350, 150});
    events.PointerUp(0, {350, 150});
    // The zone's exit comes after the pressed object's up: a release over a cancel area is
    // still seen as over it.
    EXPECT_EQ(Take(), (Trace{"A:enter#0", "A:down#0", "A:exit#0", "Zone:enter", "A:beginDrag#0",
                             "A:drag#0", "A:up#0", "A:endDrag#0", "Zone:exit"}));
}

TEST_F(PointerEventsTest, DragBeginsAtTheThresholdAndReportsDeltas) {
    DragProbe& drag = Probe<DragProbe>(Element("Stick", {0, 0}, {400, 400}));
    ASSERT_EQ(events.DragThreshold(), EventSystem::kDefaultDragThreshold);
    events.PointerDown(3, {100, 100});
    events.PointerMove(3, {106, 100});
    events.PointerMove(3, {106, 107});  // 9.2 px from the press: still below 10
    EXPECT_TRUE(Take().empty());
    events.PointerMove(3, {110, 100});  // exactly 10 px
    events.PointerMove(3, {110, 100});  // no movement: no drag event
    events.PointerMove(3, {130, 90});
    events.PointerUp(3, {130, 90});
    EXPECT_EQ(Take(), (Trace{"Stick:beginDrag", "Stick:drag", "Stick:drag", "Stick:endDrag"}));
    // The first delta is measured from the previous move, not from the press: (110, 100) - (106,
    // 107) = (4, -7). The second is (130, 90) - (110, 100) = (20, -10).
    EXPECT_EQ(drag.deltas, (std::vector<glm::vec2>{{4, -7}, {20, -10}}));

    // With no threshold a single pixel is enough to begin a drag.
    events.SetDragThreshold(0.0f);
    events.PointerDown(3, {100, 100});
    events.PointerMove(3, {101, 100});
    EXPECT_EQ(Take(), (Trace{"Stick:beginDrag", "Stick:drag"}));
}

// A press and a drag can belong to different objects. When the panel's drag begins, the item gets
// its up at once and loses its click, so scrolling by a button does not trigger it.
TEST_F(PointerEventsTest, DraggingAParentTakesThePressFromTheChildButton) {
    RectTransform& panel = Element("Panel", {0, 0}, {500, 500});
    Probe<DragProbe>(panel);
    RectTransform& item = Element("Item", {100, 100}, {100, 50}, &panel.gameObject());
    Probe<DownUpProbe>(item);
    Probe<ClickProbe>(item);

    events.PointerDown(0, {120, 120});
    events.PointerUp(0, {120, 120});
    EXPECT_EQ(Take(), (Trace{"Item:down", "Item:up", "Item:click"}));

    events.PointerDown(0, {120, 120});
    // 20 px passes the threshold, so this one move produces the item's up, the panel's beginDrag
    // and its first drag.
    events.PointerMove(0, {140, 120});
    events.PointerMove(0, {150, 120});
    events.PointerUp(0, {150, 120});
    EXPECT_EQ(Take(), (Trace{"Item:down", "Item:up", "Panel:beginDrag", "Panel:drag", "Panel:drag",
                             "Panel:endDrag"}));
}

TEST_F(PointerEventsTest, EventsBubbleToTheNearestHandlerButEnterExitEveryLevel) {
    RectTransform& button = Element("Button", {100, 100}, {200, 100});
    Probe<ClickProbe>(button);
    Probe<HoverProbe>(button);
    RectTransform& label = Element("Label", {110, 110}, {50, 20}, &button.gameObject());
    Probe<HoverProbe>(label);
    events.PointerDown(0, {120, 115});  // on the label, which handles no click
    events.PointerUp(0, {120, 115});
    // The click goes to the nearest ancestor that handles it, once. Enter and exit reach both
    // levels, the inner one first.
    EXPECT_EQ(Take(),
              (Trace{"Label:enter", "Button:enter", "Button:click", "Label:exit", "Button:exit"}));
}

TEST_F(PointerEventsTest, MouseHoversBetweenPressesAndAcrossSiblings) {
    RectTransform& panel = Element("Panel", {0, 0}, {600, 300});
    Probe<HoverProbe>(panel);
    Probe<HoverProbe>(Element("A", {0, 0}, {100, 100}, &panel.gameObject()));
    Probe<HoverProbe>(Element("B", {200, 0}, {100, 100}, &panel.gameObject()));
    const int mouse = EventSystem::kMousePointerId;
    events.PointerMove(mouse, {50, 50});
    events.PointerMove(mouse, {60, 50});
    // Going from A to B stays inside the panel, so the panel gets neither exit nor enter.
    events.PointerMove(mouse, {250, 50});
    events.PointerDown(mouse, {250, 50});
    // Releasing the mouse causes no exit, unlike lifting a finger: the pointer still exists and
    // hovers over B.
    events.PointerUp(mouse, {250, 50});
    EXPECT_TRUE(events.IsPointerOverGameObject(mouse));
    events.PointerMove(mouse, {900, 450});
    EXPECT_EQ(Take(),
              (Trace{"A:enter", "Panel:enter", "A:exit", "B:enter", "B:exit", "Panel:exit"}));
    EXPECT_FALSE(events.IsPointerOverGameObject(mouse));
}

// Interleaves a drag by finger 0 with a tap by finger 1; neither may disturb the other's press,
// drag or click.
TEST_F(PointerEventsTest, TwoFingersOnTwoControlsAreIndependent) {
    Probe<FullProbe>(Element("Joystick", {0, 0}, {300, 300}));
    Button& button = Element("Attack", {700, 0}, {100, 100}).gameObject().AddComponent<Button>();
    Probe<ClickProbe>(*button.rectTransform());
    int clicks = 0;
    auto sub = button.onClick.Subscribe([&] { ++clicks; });

    events.PointerDown(0, {100, 100});
    events.PointerMove(0, {150, 100});
    events.PointerDown(1, {750, 50});
    events.PointerMove(0, {160, 100});
    events.PointerUp(1, {750, 50});
    events.PointerMove(0, {170, 100});
    events.PointerUp(0, {170, 100});
    EXPECT_EQ(clicks, 1);
    // The joystick still gets its click after being dragged, because the pressed and the dragged
    // object are the same and the release is over it.
    EXPECT_EQ(Take(), (Trace{"Joystick:enter#0", "Joystick:down#0", "Joystick:beginDrag#0",
                             "Joystick:drag#0", "Joystick:drag#0", "Attack:click",
                             "Joystick:drag#0", "Joystick:up#0", "Joystick:click#0",
                             "Joystick:endDrag#0", "Joystick:exit#0"}));
}

TEST_F(PointerEventsTest, AControlHeldByOneFingerIgnoresAnother) {
    Probe<FullProbe>(Element("Joystick", {0, 0}, {300, 300}));
    events.PointerDown(0, {100, 100});
    // Discards the first finger's enter and down, so the next check sees just what the second
    // finger causes.
    Take();
    events.PointerDown(1, {200, 200});  // lands on the held joystick
    events.PointerMove(1, {250, 250});
    events.PointerUp(1, {250, 250});
    EXPECT_TRUE(Take().empty());
    // Finger 0 still holds the joystick for both press and drag after finger 1 has come and gone.
    EXPECT_EQ(events.Pointer(0)->pointerPress.Get(), events.Pointer(0)->pointerDrag.Get());
    events.PointerMove(0, {130, 100});
    events.PointerUp(0, {130, 100});
    EXPECT_EQ(Take(), (Trace{"Joystick:beginDrag#0", "Joystick:drag#0", "Joystick:up#0",
                             "Joystick:click#0", "Joystick:endDrag#0", "Joystick:exit#0"}));
    events.PointerDown(1, {200, 200});  // free again
    EXPECT_EQ(Take(), (Trace{"Joystick:enter#1", "Joystick:down#1"}));
}

TEST_F(PointerEventsTest, ObjectDestroyedMidDragStopsReceivingEvents) {
    RectTransform& stick = Element("Stick", {0, 0}, {300, 300});
    Probe<FullProbe>(stick);
    Probe<FullProbe>(Element("Other", {500, 0}, {100, 100}));
    events.PointerDown(0, {100, 100});
    events.PointerMove(0, {150, 100});
    events.PointerDown(1, {550, 50});
    Take();
    // Removed while finger 0 is dragging it; the step carries out the deferred destruction. The
    // stick then receives no up or endDrag, and the moves that follow must cope with a vanished
    // target.
    world.Destroy(stick.gameObject());
    world.Step(1.0f / 60.0f);
    events.PointerMove(0, {200, 100});
    events.PointerMove(0, {520, 50});
    events.PointerUp(0, {520, 50});
    events.PointerUp(1, {550, 50});
    // Finger 0 enters "Other" once it is over it, but it cannot press it while finger 1 holds it.
    EXPECT_EQ(Take(), (Trace{"Other:up#1", "Other:click#1", "Other:exit#1"}));
}

TEST_F(PointerEventsTest, HandlerDestroyingTheWholeUiAtOnceIsSafe) {
    RectTransform& a = Element("A", {0, 0}, {100, 100});
    Probe<FullProbe>(a);
    Button& quit = a.gameObject().AddComponent<Button>();
    const int scene = canvas.gameObject().SceneId();
    // Runs in the middle of the release sequence and removes the canvas together with the pressed
    // object.
    auto sub = quit.onClick.Subscribe([&] { world.DestroyScene(scene); });  // like leaving a scene
    events.PointerDown(0, {50, 50});
    events.PointerMove(0, {70, 50});
    events.PointerUp(0, {70, 50});
    // Ends at the click: endDrag and exit would come next, but their target is gone.
    EXPECT_EQ(Take(),
              (Trace{"A:enter#0", "A:down#0", "A:beginDrag#0", "A:drag#0", "A:up#0", "A:click#0"}));
    EXPECT_TRUE(HitNames({50, 50}).empty());
}

TEST_F(PointerEventsTest, PressSelectsTheNearestInteractableSelectable) {
    RectTransform& r = Element("Quality", {0, 0}, {200, 100});
    Button& button = r.gameObject().AddComponent<Button>();
    // Fills the button, so the press lands on the label and selection has to climb to the button.
    RectTransform& label = CreateUiObject(world, "Label", r.gameObject());
    StretchToParent(label);
    label.gameObject().AddComponent<Text>();
    Element("Backdrop", {400, 0}, {100, 100});

    events.PointerDown(0, {50, 50});  // the label, inside the button
    events.PointerUp(0, {50, 50});
    EXPECT_EQ(events.CurrentSelectedGameObject(), &r.gameObject());  // stays selected after release
    events.PointerDown(0, {450, 50});
    // A press on something without a selectable ancestor clears the selection, and does so on the
    // way down, before the release.
    EXPECT_EQ(events.CurrentSelectedGameObject(), nullptr);
    events.PointerUp(0, {450, 50});
    button.SetInteractable(false);
    events.PointerDown(0, {50, 50});
    // A button that is not interactable is passed over, so the selection stays empty.
    EXPECT_EQ(events.CurrentSelectedGameObject(), nullptr);
}

TEST_F(PointerEventsTest, InjectionFromAHandlerRunsAfterTheCurrentOne) {
    class ReleaseOnDown : public ProbeBase, public IPointerDownHandler, public IPointerUpHandler {
      public:
        EventSystem* events = nullptr;
        void OnPointerDown(PointerEventData& d) override {
            Record("down");
            // Called while the down event is still being delivered, so it is queued: "down done"
            // is recorded before "up".
            events->PointerUp(d.pointerId, d.position);
            Record("down done");
        }
        void OnPointerUp(PointerEventData&) override { Record("up"); }
    };
    ReleaseOnDown& p = Probe<ReleaseOnDown>(Element("A", {0, 0}, {100, 100}));
    p.events = &events;
    events.PointerDown(0, {10, 10});
    EXPECT_EQ(Take(), (Trace{"A:down", "A:down done", "A:up"}));
    // The queued release has been handled by the time the outer PointerDown returns.
    EXPECT_EQ(events.Pointer(0), nullptr);
}

TEST_F(PointerEventsTest, CancelReleasesWithoutClick) {
    Probe<FullProbe>(Element("A", {0, 0}, {100, 100}));
    events.PointerDown(0, {10, 10});
    events.PointerCancel(0);
    // The finger is still over A, where a normal release would click; a cancel delivers up and
    // exit but leaves the click out.
    EXPECT_EQ(Take(), (Trace{"A:enter#0", "A:down#0", "A:up#0", "A:exit#0"}));
}
