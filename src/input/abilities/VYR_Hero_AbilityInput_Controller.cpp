/*
 * Combines stick aiming and ability slot buttons into one launch direction, handed to the hero
 * when a slot's action ends. The stick and slot listeners share _abilityDirection and
 * _isJoystickUsed, so the outcome depends on whether the stick moved before the release.
 */
#include "input/abilities/VYR_Hero_AbilityInput_Controller.h"

#include "input/player_actions.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace VYR::Input {

void VYR_Hero_AbilityInput_Controller::Awake() {
    _heroActor = platform::Ref<Actor::Hero::VYR_Hero_Actor>(
        gameObject().GetComponentInParent<Actor::Hero::VYR_Hero_Actor>());
    _playerInput = platform::Ref<platform::PlayerInput>(
        gameObject().GetComponentInParent<platform::PlayerInput>());
}

void VYR_Hero_AbilityInput_Controller::OnEnable() {
    platform::PlayerInput* input = _playerInput.Get();
    if (!input) return;
    if (platform::InputAction* aim = input->FindAction(kAbilityTargetting))
        Listen(aim->performed, [this](const platform::InputActionContext& c) {
            _isJoystickUsed = true;
            _abilityDirection = c.ReadValue<glm::vec2>();
        });
    for (const auto& slot : _inputSOs) {
        if (!slot) continue;
        platform::InputAction& action = AddButtonAction(input->Actions(), slot->InputName);
        Listen(action.started, [this](const platform::InputActionContext&) {
            _abilityDirection = {0.0f, 0.0f};
        });
        Listen(action.canceled, [this](const platform::InputActionContext&) {
            // After aiming at (0.6, 0.8) that vector is sent; a plain tap sends (0, 0).
            if (!_isJoystickUsed) _abilityDirection = {0.0f, 0.0f};
            if (Actor::Hero::VYR_Hero_Actor* hero = _heroActor.Get())
                hero->SetAbilityLaunchDirection(_abilityDirection);
            // Cleared only after the direction is sent, so the next tap does not count as aimed.
            _isJoystickUsed = false;
        });
    }
}

void VYR_Hero_AbilityInput_Controller::Start() {
    if (Actor::Hero::VYR_Hero_Actor* hero = _heroActor.Get()) {
        const glm::vec3 forward = hero->transform().Forward();
        // The ground plane is x and z, so forward.z becomes the second component and height is
        // dropped.
        hero->SetAbilityLaunchDirection({forward.x, forward.z});
    }
}

}  // namespace VYR::Input
