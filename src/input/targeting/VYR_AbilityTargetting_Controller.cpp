/*
 * Turns the player's aim into the facing of a ground indicator and, for the area variant, into a
 * marker position. The base class follows the ability's targeting state and handles the range
 * display; each derived OnEnable calls it first, then adds its own reaction to the aim action. The
 * directional indicator polls the aim from a physics-step routine, while the area one works
 * straight from each performed notification. Both send the aim through AimDirection and FaceAlong,
 * so the HEAVEN flip happens in one place.
 */
#include "input/targeting/VYR_AbilityTargetting_Controller.h"

#include <glm/geometric.hpp>

#include "actors/hero/VYR_Hero_Actor.h"
#include "input/player_actions.h"
#include "input/targeting/VYR_AbilityTargetting_AreaTarget.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace VYR::Input {

namespace {
void SetShown(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (platform::GameObject* o = object.Get()) o->SetActive(shown);
}
}  // namespace

// A model or hero that does not resolve counts as not HEAVEN, so the aim passes unflipped. An aim
// of (0.6, 0.8) gives (0.6, 0, 0.8), or (-0.6, 0, -0.8) for a HEAVEN hero.
glm::vec3 VYR_Abs_AbilityTargetting::AimDirection(glm::vec2 aim) const {
    const auto* model = _actor.Get();
    const auto* hero = model ? model->HeroActor() : nullptr;
    if (hero && hero->Team() == ::Team::HEAVEN) aim = -aim;
    return {aim.x, 0.0f, aim.y};
}

void VYR_Abs_AbilityTargetting::FaceAlong(glm::vec3 direction) {
    // A zero vector cannot be normalised, so a centred stick keeps the last facing.
    if (glm::dot(direction, direction) <= 0.0f) return;
    transform().SetRotation(platform::LookRotation(glm::normalize(direction)));
}

platform::InputAction* VYR_Abs_AbilityTargetting::AimAction() const {
    const platform::PlayerInput* input = _playerInput.Get();
    return input ? input->FindAction(kAbilityTargetting) : nullptr;
}

void VYR_Abs_AbilityTargetting::Start() {
    SetShown(_rangeDisplay, false);
    const auto* model = _actor.Get();
    platform::GameObject* range = _rangeDisplay.Get();
    if (_scaled || !model || !range) return;
    // The factor multiplies the current scale, so a second pass would compound it: with a range of
    // 5, an x scale of 1 becomes 10, and would become 100 if scaled again.
    _scaled = true;
    const float factor = 2.0f * model->AbilityRange();
    glm::vec3 scale = range->transform().LocalScale();
    scale.x *= factor;
    scale.z *= factor;
    range->transform().SetLocalScale(scale);
}

void VYR_Abs_AbilityTargetting::OnEnable() {
    auto* model = _actor.Get();
    if (!model) return;
    Listen(model->OnTargetting(), [this](EAbilityUsageState state) {
        if (state == EAbilityUsageState::TARGETTING) {
            const auto* m = _actor.Get();
            if (const auto* hero = m ? m->HeroActor() : nullptr) {
                const glm::vec3 forward = hero->transform().Forward();
                FaceAlong({forward.x, 0.0f, forward.z});
            }
            SetShown(_rangeDisplay, true);
        } else {
            SetShown(_rangeDisplay, false);
        }
    });
}

void VYR_AbilityTargetting_Controller::OnEnable() {
    VYR_Abs_AbilityTargetting::OnEnable();
    platform::InputAction* aim = AimAction();
    if (!aim) return;
    // The action can perform many times in one press; the running check keeps a single routine,
    // which reads later aim values itself.
    Listen(aim->performed, [this](const platform::InputActionContext&) {
        if (!_targetingHandle.IsRunning())
            _targetingHandle = StartRoutine(platform::Segment::Physics, _Targetting());
    });
    // _Targetting loops without an exit of its own, so the cancel has to stop it.
    Listen(aim->canceled, [this](const platform::InputActionContext&) { _targetingHandle.Stop(); });
}

platform::Routine VYR_AbilityTargetting_Controller::_Targetting() {
    for (;;) {
        if (const platform::InputAction* aim = AimAction())
            FaceAlong(AimDirection(aim->ReadValue<glm::vec2>()));
        co_await platform::NextTick{};
    }
}

void VYR_AbilityTargetting_AreaTarget::OnEnable() {
    VYR_Abs_AbilityTargetting::OnEnable();
    if (auto* model = _actor.Get())
        Listen(model->OnTargetting(), [this](EAbilityUsageState state) {
            // _lastRecordedPosition is not cleared, so TargetPosition still gives the previous
            // press's marker until the next aim.
            if (state == EAbilityUsageState::TARGETTING) _aimedPosition.reset();
        });
    if (platform::InputAction* aim = AimAction())
        Listen(aim->performed,
               [this](const platform::InputActionContext& c) { Aim(c.ReadValue<glm::vec2>()); });
}

void VYR_AbilityTargetting_AreaTarget::Aim(glm::vec2 aim) {
    // The turn must come before the marker is read: the marker is a child of the indicator, so its
    // world position depends on this rotation.
    FaceAlong(AimDirection(aim));
    platform::GameObject* marker = _targetDisplay.Get();
    if (!marker) return;
    glm::vec3 local = marker->transform().LocalPosition();
    // An aim of (0.3, 0.4) has length 0.5 and puts the marker at local y -0.25.
    local.y = -0.5f * glm::length(aim);
    marker->transform().SetLocalPosition(local);
    _lastRecordedPosition = marker->transform().Position();
    // A zero aim still moves the marker back and updates _lastRecordedPosition, but the last real
    // aim stays in _aimedPosition.
    if (glm::dot(aim, aim) > 0.0f) _aimedPosition = _lastRecordedPosition;
}

}  // namespace VYR::Input
