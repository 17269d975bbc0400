/*
 * Keeps the pip image in step with the level of the button's ability model. Binding happens at
 * once on enable if the button already has a model, and again whenever the button raises
 * OnButtonReady. Each bind applies the current level itself, because the subscription delivers
 * only later changes.
 */
#include "hud/abilitybar/VYR_AbilityLevelIndicator_View.h"

#include "platform/log/assert.h"

namespace VYR::Hud {

void VYR_AbilityLevelIndicator_View::Awake() {
    if (platform::ui::Image* image = _image.Get()) image->SetColor(_transparent);
}

void VYR_AbilityLevelIndicator_View::OnEnable() {
    VYR_AbilityButton* button = _button.Get();
    if (!button) return;
    Listen(button->OnButtonReady, [this] { Bind(); });
    if (button->AbilityActorModel()) Bind();
}

void VYR_AbilityLevelIndicator_View::OnDisable() {
    _levelSubscription.Clear();
}

void VYR_AbilityLevelIndicator_View::Bind() {
    // Dropping the old subscription first keeps a repeated bind from applying every level change
    // twice.
    _levelSubscription.Clear();
    VYR_AbilityButton* button = _button.Get();
    auto* model = button ? button->AbilityActorModel() : nullptr;
    if (!model) return;
    _levelSubscription.Add(
        model->OnLevelUp().Subscribe([this](std::int32_t level) { ApplyLevel(level); }));
    ApplyLevel(model->CurrentLevel());
}

void VYR_AbilityLevelIndicator_View::ApplyLevel(std::int32_t level) {
    platform::ui::Image* image = _image.Get();
    if (!image || level <= 0 || _sprites.empty()) return;
    const auto index = static_cast<std::size_t>(level - 1);
    VYR_ASSERT(index < _sprites.size(), "level pips of \"" + gameObject().Name() +
                                            "\" have no sprite for level " + std::to_string(level));
    image->SetColor(_color);
    // With three sprites, level 2 shows index 1, while level 5 asks for index 4 and is held at
    // index 2.
    image->SetSprite(_sprites[std::min(index, _sprites.size() - 1)]);
}

}  // namespace VYR::Hud
