// An on/off switch, optionally in a group where at most one is on.
//
// Clicking flips it while interactable. In a group, turning one on turns the others off; if
// the group does not allow switching off, the last toggle on stays on.
#pragma once

#include <vector>

#include "platform/events/event.h"
#include "platform/refs/ref.h"
#include "platform/ui/selectable.h"

namespace platform::ui {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
  public:
    ~Toggle() override;

    bool IsOn() const { return isOn_; }
    /// Raises onValueChanged(value) if it changed.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    ToggleGroup* Group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* group);

    Event<bool> onValueChanged;

    void OnPointerClick(PointerEventData& data) override;

  private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

class ToggleGroup : public Component {
  public:
    bool AllowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool allow) { allowSwitchOff_ = allow; }
    bool AnyTogglesOn() const;
    /// The toggles of this group that are on (live ones only).
    std::vector<Toggle*> ActiveToggles() const;

  private:
    friend class Toggle;
    void Add(Toggle& t);
    void Remove(Toggle& t);
    /// Turns every other toggle off (with notification).
    void NotifyToggleOn(Toggle& on, bool notify);

    bool allowSwitchOff_ = false;
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace platform::ui
