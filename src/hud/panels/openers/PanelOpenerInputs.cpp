/*
 * Turns clicks and a held key into opening and closing a panel. Opening goes through the channel,
 * which the panel's opener hears; closing calls the opener directly.
 */
#include "hud/panels/openers/PanelOpenerInputs.h"

#include "platform/input/input_system.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"

namespace VYR::Hud {

void PanelToggleButton::Toggle() {
    // Without an opener, or with its panel hidden, a click falls through to the raise.
    if (VYR_Abs_OpenUI_Controller* o = opener.Get(); o && o->IsContentShown())
        o->HideContent();
    else if (channel)
        channel->Raise();
}

void PanelToggleButton::OnEnable() {
    if (auto* button = GetComponent<platform::ui::Button>())
        Listen(button->onClick, [this] { Toggle(); });
}

void HoldToOpenKey::OnEnable() {
    auto* input = world().GetService<platform::InputSystem>();
    if (!input || key.empty()) return;
    platform::InputAction& hold =
        keys_.AddAction("showPanelWhileHeld", platform::InputActionType::Button);
    // OnEnable runs again after each disable, so the key is added just while the action has no
    // binding.
    if (hold.BindingCount() == 0) hold.AddBinding(key);
    Listen(hold.started, [this](const platform::InputActionContext&) {
        if (channel) channel->Raise();
    });
    Listen(hold.canceled, [this](const platform::InputActionContext&) {
        if (VYR_Abs_OpenUI_Controller* o = opener.Get()) o->HideContent();
    });
    keys_.Enable(*input);
}

void HoldToOpenKey::OnDisable() {
    keys_.Disable();
}

}  // namespace VYR::Hud
