/*
 * These tests drive buttons, toggles, sliders, dropdowns and on-screen buttons with simulated
 * pointers, then check both the widget's state and the notifications it raised. Each widget sits
 * on an element with a known screen rectangle, so a pointer position translates directly into a
 * part of the widget. Events take effect at once, which is why most checks need no frame step.
 * Notifications are collected in lists or counters, so missing, extra and misordered ones all show
 * up.
 */
#include "input/player_actions.h"
#include "platform/input/input_system.h"
#include "platform/input/player_input.h"
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/on_screen_button.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "ui_fixture.h"

using namespace uitest;

using WidgetsTest = UiFixture;

namespace {
// A press and release of finger 0 at one point, with no frame between them.
void Tap(EventSystem& events, glm::vec2 p) {
    events.PointerDown(0, p);
    events.PointerUp(0, p);
}
}  // namespace

TEST_F(WidgetsTest, ButtonClicksOnlyWhileInteractable) {
    Button& button = Element("Button", {0, 0}, {100, 100}).gameObject().AddComponent<Button>();
    int clicks = 0;
    auto sub = button.onClick.Subscribe([&] { ++clicks; });
    Tap(events, {50, 50});
    EXPECT_EQ(clicks, 1);
    // This blocks the pointer and the direct call to Press alike, so the count stays at 1 after
    // both.
    button.SetInteractable(false);
    Tap(events, {50, 50});
    button.Press();
    EXPECT_EQ(clicks, 1);
    button.SetInteractable(true);
    events.PointerDown(EventSystem::kMousePointerId, {50, 50}, PointerButton::Right);
    events.PointerUp(EventSystem::kMousePointerId, {50, 50});
    EXPECT_EQ(clicks, 1);  // only the primary button clicks
    // Between press and release the button reports being held and inside. The click is counted on
    // release.
    events.PointerDown(0, {50, 50});
    EXPECT_TRUE(button.IsPointerDown());
    EXPECT_TRUE(button.IsPointerInside());
    events.PointerUp(0, {50, 50});
    EXPECT_FALSE(button.IsPointerDown());
    EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetsTest, TogglesFlipAndAGroupKeepsOneOn) {
    // The group lives on a plain object outside the canvas: membership comes from SetGroup, not
    // from the hierarchy.
    GameObject& groupObject = world.CreateObject("Modes");
    ToggleGroup& group = groupObject.AddComponent<ToggleGroup>();
    Toggle& freeView = Element("Free", {0, 0}, {100, 50}).gameObject().AddComponent<Toggle>();
    Toggle& fixedView = Element("Fixed", {200, 0}, {100, 50}).gameObject().AddComponent<Toggle>();
    std::vector<std::string> changes;
    auto s1 = freeView.onValueChanged.Subscribe(
        [&](bool on) { changes.push_back(on ? "free on" : "free off"); });
    auto s2 = fixedView.onValueChanged.Subscribe(
        [&](bool on) { changes.push_back(on ? "fixed on" : "fixed off"); });

    Tap(events, {50, 25});
    EXPECT_TRUE(freeView.IsOn());
    Tap(events, {50, 25});  // alone it flips back off
    EXPECT_FALSE(freeView.IsOn());

    freeView.SetGroup(&group);
    fixedView.SetGroup(&group);
    // Setting the value in code notifies just as a tap does, which is the second "free on" in the
    // list below.
    freeView.SetIsOn(true);
    // Tapping the other member switches this one on and the first off, giving "free off" and then
    // "fixed on".
    Tap(events, {250, 25});
    EXPECT_TRUE(fixedView.IsOn());
    EXPECT_FALSE(freeView.IsOn());
    // A refused switch-off raises no notification either, so this tap leaves no entry in the list.
    Tap(events, {250, 25});  // the last one on stays on
    EXPECT_TRUE(fixedView.IsOn());
    // With this allowed, the same tap goes through and the group may end with no toggle on.
    group.SetAllowSwitchOff(true);
    Tap(events, {250, 25});
    EXPECT_FALSE(group.AnyTogglesOn());
    // The group turns the other toggle off before the new one reports.
    EXPECT_EQ(changes, (std::vector<std::string>{"free on", "free off", "free on", "free off",
                                                 "fixed on", "fixed off"}));
    // The state changes but the list keeps its six entries.
    fixedView.SetIsOnWithoutNotify(true);
    EXPECT_EQ(changes.size(), 6u);
}

TEST_F(WidgetsTest, SliderFollowsThePointerAlongItsDirection) {
    Slider& slider =
        Element("Sensitivity", {100, 100}, {200, 20}).gameObject().AddComponent<Slider>();
    slider.SetMinValue(0.0f);
    slider.SetMaxValue(10.0f);
    std::vector<float> values;
    auto sub = slider.onValueChanged.Subscribe([&](float v) { values.push_back(v); });

    // The slider spans x 100 to 300, so 150 is 50 / 200 = 0.25 of the way, or 2.5 on a range of 0
    // to 10.
    events.PointerDown(0, {150, 110});  // a quarter across
    EXPECT_FLOAT_EQ(slider.Value(), 2.5f);
    events.PointerMove(0, {152, 110});  // slider drags have no threshold
    EXPECT_FLOAT_EQ(slider.Value(), 2.6f);
    events.PointerMove(0, {900, 110});  // beyond the end: clamped
    EXPECT_FLOAT_EQ(slider.Value(), 10.0f);
    events.PointerUp(0, {900, 110});

    // Neither this nor the new direction raises a notification, because the value of 10 is already
    // whole and stays as it is.
    slider.SetWholeNumbers(true);
    slider.SetDirection(SliderDirection::RightToLeft);
    // (300 - 131) / 200 = 0.845 gives 8.45, which rounds to 8.
    events.PointerDown(0, {131, 110});  // 15.5% from the left: 84.5% from the right
    EXPECT_FLOAT_EQ(slider.Value(), 8.0f);
    events.PointerUp(0, {131, 110});
    // NaN is ignored: the value stays at 8 and no listener hears of it.
    slider.SetValue(NAN);
    slider.SetValue(8.2f);  // rounds to the same value: no notification
    EXPECT_FLOAT_EQ(slider.Value(), 8.0f);
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 0.8f);
    EXPECT_EQ(values, (std::vector<float>{2.5f, 2.6f, 10.0f, 8.0f}));

    slider.SetInteractable(false);
    // This would be 5% from the right end and so close to the minimum, but a slider that is not
    // interactable keeps its value.
    events.PointerDown(0, {290, 110});
    EXPECT_FLOAT_EQ(slider.Value(), 8.0f);
}

TEST_F(WidgetsTest, DropdownOpensAListChoosesAndCloses) {
    RectTransform& r = Element("Language", {100, 300}, {200, 40});
    Dropdown& dropdown = r.gameObject().AddComponent<Dropdown>();
    RectTransform& captionRect = CreateUiObject(world, "Caption", r.gameObject());
    Text& caption = captionRect.gameObject().AddComponent<Text>();
    // The caption is a child and so lies in front of the dropdown. As a raycast target it could
    // take the taps meant for it.
    caption.SetRaycastTarget(false);
    dropdown.SetCaptionText(&caption);
    dropdown.AddOptions(std::vector<std::string>{"English", "Français", "Deutsch"});
    // The first option is selected as soon as options exist, and the caption follows without any
    // choice being made.
    EXPECT_EQ(caption.GetText(), "English");
    std::vector<int> chosen;
    auto sub = dropdown.onValueChanged.Subscribe([&](int i) { chosen.push_back(i); });

    Tap(events, {150, 320});
    ASSERT_TRUE(dropdown.IsExpanded());
    const RectTransform& list = *dropdown.ListObject()->GetComponent<RectTransform>();
    // Three options of 30 make 90, so the list hangs from the dropdown's lower edge at 300 down to
    // 210.
    EXPECT_EQ(list.ScreenRect(), (Rect{{100, 210}, {200, 90}}));  // below, 30 per option
    EXPECT_EQ(list.transform().Children().size(), 3u);

    // Options run from the top down: 270 to 300, 240 to 270 and 210 to 240. A tap at y = 225 falls
    // in the last one.
    Tap(events, {150, 225});  // the third option
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(dropdown.Value(), 2);
    EXPECT_EQ(caption.GetText(), "Deutsch");
    EXPECT_TRUE(HitNames({150, 225}).empty());  // the list is gone at once

    Tap(events, {150, 320});
    Tap(events, {900, 50});  // outside: the blocker closes it without a change
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(chosen, (std::vector<int>{2}));

    dropdown.SetValue(7);  // clamped to the last option: no change
    // Clamped to the first option. That is a real change from index 2, so it is the one
    // notification these two calls raise.
    dropdown.SetValue(-1);
    EXPECT_EQ(chosen, (std::vector<int>{2, 0}));
    // After a frame the list's object can no longer be found in the world, not merely hidden from
    // hits.
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(world.Find("Dropdown List"), nullptr);
}

TEST_F(WidgetsTest, DropdownNearTheBottomOpensUpwardsAndClosesWhenHidden) {
    RectTransform& r = Element("Quality", {100, 20}, {200, 40});
    Dropdown& dropdown = r.gameObject().AddComponent<Dropdown>();
    dropdown.AddOptions(std::vector<std::string>{"Low", "Medium", "High"});
    // Just 20 pixels are free below the dropdown and the list needs 90, so it opens from the upper
    // edge at 60.
    dropdown.Show();
    ASSERT_TRUE(dropdown.IsExpanded());
    EXPECT_EQ(dropdown.ListObject()->GetComponent<RectTransform>()->ScreenRect(),
              (Rect{{100, 60}, {200, 90}}));
    // Hiding the dropdown must take the open list with it, or it would stay on screen with no
    // owner. (150, 100) was inside the list.
    r.gameObject().SetActive(false);
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_TRUE(HitNames({150, 100}).empty());
}

TEST_F(WidgetsTest, OnScreenButtonDrivesAButtonActionForItsOwnPointerOnly) {
    InputSystem& input = world.AddService<InputSystem>();
    PlayerInput& player = world.CreateObject("Hero").AddComponent<PlayerInput>();
    // The action is driven by the virtual control of the same name, which the on-screen button
    // below writes to.
    InputAction& slot = VYR::Input::AddButtonAction(player.Actions(), "ability1");
    OnScreenButton& button =
        Element("Ability1", {0, 0}, {100, 100}).gameObject().AddComponent<OnScreenButton>();
    button.SetControlPath("<VirtualButton>/ability1");
    int started = 0, canceled = 0;
    auto s1 = slot.started.Subscribe([&](auto&) { ++started; });
    auto s2 = slot.canceled.Subscribe([&](auto&) { ++canceled; });

    events.PointerDown(0, {50, 50});
    EXPECT_TRUE(slot.IsPressed());
    // The first finger owns the button until it lifts, so neither this press nor its release may
    // change the control.
    events.PointerDown(1, {60, 60});  // a second finger on the held button
    events.PointerUp(1, {60, 60});
    EXPECT_TRUE(slot.IsPressed());
    events.PointerUp(0, {50, 50});
    EXPECT_FALSE(slot.IsPressed());
    // Two fingers came and went, yet the action started and ended once.
    EXPECT_EQ(started, 1);
    EXPECT_EQ(canceled, 1);
    // The release also puts the control itself back to zero, so nothing that reads it later still
    // sees a press.
    EXPECT_EQ(input.ReadControl("<VirtualButton>/ability1"), glm::vec2(0.0f));
}
