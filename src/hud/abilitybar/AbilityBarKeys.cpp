/*
 * Turns keyboard keys into presses and releases of ability buttons. OnEnable gives each key an
 * input action whose start runs Press and whose cancel runs Release. Press records the chosen
 * target in the key, and Update and Release act on that record, so a target that becomes shown
 * during the hold does not take over. The list of keys must be filled before enabling, since the
 * actions are made from the entries present then.
 */
#include "hud/abilitybar/AbilityBarKeys.h"

#include <glm/geometric.hpp>

#include "actors/hero/VYR_Hero_Actor.h"
#include "input/player_actions.h"
#include "platform/input/control_path.h"
#include "platform/input/input_system.h"

namespace VYR::Hud {

namespace {
std::string AimPath() {
    return platform::control_paths::VirtualStick(Input::kAbilityTargetting);
}
}  // namespace

// A gap of one pixel or less counts as no direction, which also keeps the division away from zero.
// A hero at (100, 100) and a pointer at (103, 104) give (3, 4) / 5 = (0.6, 0.8).
glm::vec2 AbilityBarKeys::PointerAim(glm::vec2 hero, glm::vec2 pointer) {
    const glm::vec2 d = pointer - hero;
    const float length = glm::length(d);
    return length > 1.0f ? d / length : glm::vec2(0.0f);
}

glm::vec2 AbilityBarKeys::Aim(const VYR_AbilityButton& button) const {
    const auto* model = button.AbilityActorModel();
    const auto* hero = model ? model->HeroActor() : nullptr;
    const auto* input = world().GetService<platform::InputSystem>();
    const platform::Camera* view = camera.Get();
    if (!view)
        if (platform::GameObject* o = world().FindWithTag(platform::Camera::kMainCameraTag))
            view = o->GetComponent<platform::Camera>();
    if (!hero || !input || !view || !input->FindControl(platform::control_paths::kMousePosition))
        return {0.0f, 0.0f};
    const glm::vec3 at = view->WorldToScreenPoint(hero->Transform().Position());
    // At a depth of zero or less the hero is not in front of the camera, and the projected x and y
    // give no usable direction.
    if (at.z <= 0.0f) return {0.0f, 0.0f};
    return PointerAim(glm::vec2(at), input->ReadControl(platform::control_paths::kMousePosition));
}

std::optional<std::size_t> AbilityBarKeys::Pick(const Key& key) {
    for (std::size_t i = 0; i < key.targets.size(); ++i) {
        const Target& t = key.targets[i];
        const VYR_AbilityButton* b = t.button.Get();
        if (!b || !b->AbilityActorModel()) continue;
        // An overlay target is judged by its own object, not by the button under it; an overlay
        // that was set but no longer exists leaves this null and is skipped.
        const platform::GameObject* shown =
            t.overlay ? (t.overlay.Get() ? &t.overlay->gameObject() : nullptr) : &b->gameObject();
        if (shown && shown->ActiveInHierarchy()) return i;
    }
    return std::nullopt;
}

void AbilityBarKeys::Press(Key& key) {
    key.held = true;
    const std::optional<std::size_t> picked = Pick(key);
    // The size of the target list marks a press that found nothing; held is still true, so Release
    // runs and returns early.
    key.pressed = picked.value_or(key.targets.size());
    VYR_AbilityButton* button = picked ? key.targets[*picked].button.Get() : nullptr;
    auto* input = world().GetService<platform::InputSystem>();
    if (!button || !input || key.targets[*picked].overlay) return;  // an overlay: on release
    button->RequestAbilityPress();
    const std::string& slot = key.targets[*picked].slotControlPath;
    if (!slot.empty()) input->WriteButton(slot, true);
}

void AbilityBarKeys::Release(Key& key) {
    key.held = false;
    if (key.pressed >= key.targets.size()) return;  // nothing was pressed
    const Target& target = key.targets[key.pressed];
    if (target.overlay) {
        if (platform::ui::Button* overlay = target.overlay.Get();
            overlay && overlay->gameObject().ActiveInHierarchy())
            overlay->Press();
        return;
    }
    VYR_AbilityButton* button = target.button.Get();
    auto* input = world().GetService<platform::InputSystem>();
    if (!button || !input) return;
    // The final aim is written before the slot's button goes up and the release is requested, and
    // zeroed only afterwards, so it is in place for both.
    input->WriteControl(AimPath(), Aim(*button));
    if (!target.slotControlPath.empty()) input->WriteButton(target.slotControlPath, false);
    button->RequestAbilityRelease();
    input->WriteControl(AimPath(), glm::vec2(0.0f));
}

void AbilityBarKeys::OnEnable() {
    auto* input = world().GetService<platform::InputSystem>();
    if (!input) return;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        platform::InputAction& action =
            _actions.AddAction(keys[i].controlPath, platform::InputActionType::Button);
        if (action.BindingCount() == 0) action.AddBinding(keys[i].controlPath);
        // The index is captured instead of a reference, since a change to the list could move its
        // elements.
        Listen(action.started, [this, i](const platform::InputActionContext&) {
            if (i < keys.size() && !keys[i].held) Press(keys[i]);
        });
        Listen(action.canceled, [this, i](const platform::InputActionContext&) {
            if (i < keys.size() && keys[i].held) Release(keys[i]);
        });
    }
    _actions.Enable(*input);
}

void AbilityBarKeys::Update() {
    auto* input = world().GetService<platform::InputSystem>();
    if (!input) return;
    for (const Key& key : keys)
        if (key.held && key.pressed < key.targets.size() && !key.targets[key.pressed].overlay)
            if (const VYR_AbilityButton* button = key.targets[key.pressed].button.Get())
                input->WriteControl(AimPath(), Aim(*button));
}

void AbilityBarKeys::OnDisable() {
    _actions.Disable();  // cancels the held keys' actions, which releases their buttons
    // Release clears held, so a key already released through its canceled action is not released
    // twice.
    for (Key& key : keys)
        if (key.held) Release(key);
}

}  // namespace VYR::Hud
