// A long hold on an ability button shows its description instead of casting.
//   pointer down                   recording
//   every frame, in this order     held for _timeIntervalForUsage → active, and the button's
//                                  SkipAction = true (the release that follows cancels);
//                                  recording adds the frame time; the panel shows while active
//   pointer up / exit, drag start  disabled, the time back to 0 (aiming never opens the panel)
#pragma once

#include "hud/abilitybar/VYR_AbilityButton.h"
#include "platform/refs/ref.h"
#include "platform/scene/component.h"
#include "platform/ui/event_handlers.h"

namespace VYR::Hud {

enum class DisplayState { disabled = 0, active = 1, recording = 2 };

class InfoPopButton final : public platform::Component,
                            public platform::ui::IPointerDownHandler,
                            public platform::ui::IPointerUpHandler,
                            public platform::ui::IPointerExitHandler,
                            public platform::ui::IBeginDragHandler {
  public:
    // --- authored
    float _timeIntervalForUsage = 0.6f;
    platform::Ref<VYR_AbilityButton> _abilityButton;
    platform::Ref<platform::GameObject> _descriptionPanel;

    DisplayState State() const { return state; }
    float CurrentTime() const { return _currentTime; }

    void OnPointerDown(platform::ui::PointerEventData&) override {
        state = DisplayState::recording;
    }
    void OnPointerUp(platform::ui::PointerEventData&) override { Reset(); }
    void OnPointerExit(platform::ui::PointerEventData&) override { Reset(); }
    void OnBeginDrag(platform::ui::PointerEventData&) override { Reset(); }

  protected:
    void Update() override;

  private:
    void Reset() {
        state = DisplayState::disabled;
        _currentTime = 0.0f;
    }

    float _currentTime = 0.0f;
    bool once = false;
    DisplayState state = DisplayState::disabled;
};

}  // namespace VYR::Hud
