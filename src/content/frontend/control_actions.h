// What a front-end control does, as a component beside it: the action runs on each click,
// toggle change or slider move while the control's object is enabled (the subscription is
// the component's, released when it is disabled or destroyed).
#pragma once

#include <functional>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"

namespace VYR::Content {

class ClickAction : public platform::Component {
  public:
    std::function<void()> action;

  protected:
    void OnEnable() override {
        if (auto* b = GetComponent<platform::ui::Button>())
            Listen(b->onClick, [this] {
                if (action) action();
            });
    }
};

class ToggleAction : public platform::Component {
  public:
    std::function<void(bool)> action;

  protected:
    void OnEnable() override {
        if (auto* t = GetComponent<platform::ui::Toggle>())
            Listen(t->onValueChanged, [this](bool on) {
                if (action) action(on);
            });
    }
};

/// Adds the action to `control`'s object.
inline void OnClick(platform::ui::Button& button, std::function<void()> action) {
    button.gameObject().AddComponent<ClickAction>().action = std::move(action);
}
inline void OnToggle(platform::ui::Toggle& toggle, std::function<void(bool)> action) {
    toggle.gameObject().AddComponent<ToggleAction>().action = std::move(action);
}

}  // namespace VYR::Content
