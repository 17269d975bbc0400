// A drop-down: a list of options of which one (Value()) is chosen and shown in a caption.
//
// Clicking it while interactable opens its list: a full-canvas blocker and one button per
// option, built as the last children of its root canvas, so they are drawn and hit on top.
// Clicking an option chooses it and closes the list; clicking the blocker closes it. The list
// also closes when the drop-down is disabled or destroyed.
#pragma once

#include <string>
#include <vector>

#include "platform/events/event.h"
#include "platform/refs/ref.h"
#include "platform/ui/selectable.h"

namespace platform::ui {

class Text;

struct DropdownOption {
    std::string text;
    std::string sprite;
};

class Dropdown : public Selectable, public IPointerClickHandler {
  public:
    const std::vector<DropdownOption>& Options() const { return options_; }
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<DropdownOption>& options);
    /// Removes every option; the value becomes 0 without notification.
    void ClearOptions();

    /// Index of the chosen option (0 when there are none).
    int Value() const { return value_; }
    /// Clamped to the options; raises onValueChanged(index) if it changed.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);

    /// The label showing the chosen option's text.
    Text* CaptionText() const { return caption_.Get(); }
    void SetCaptionText(Text* text);
    void RefreshShownValue();

    /// Height of one option in the open list, canvas units (> 0).
    float ItemHeight() const { return itemHeight_; }
    void SetItemHeight(float h);

    bool IsExpanded() const { return static_cast<bool>(list_); }
    void Show();
    void Hide();
    /// The open list's object (null while closed).
    GameObject* ListObject() const { return list_.Get(); }

    Event<int> onValueChanged;

    void OnPointerClick(PointerEventData& data) override;

  protected:
    void OnDisable() override;

  private:
    void Set(int index, bool notify);
    void BuildList(GameObject& canvasObject, RectTransform& canvasRect);

    std::vector<DropdownOption> options_;
    int value_ = 0;
    Ref<Text> caption_;
    float itemHeight_ = 30.0f;
    Ref<GameObject> list_;
    Ref<GameObject> blocker_;
    SubscriptionBag listSubscriptions_;
};

}  // namespace platform::ui
