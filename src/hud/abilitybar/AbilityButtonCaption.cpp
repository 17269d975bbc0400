/*
 * Fills a button's name and level labels from the ability model bound to it, on enable and again
 * whenever the button raises OnButtonReady, while a separate subscription follows level-ups. Each
 * frame the labels' visibility is matched to the covering object.
 */
#include "hud/abilitybar/AbilityButtonCaption.h"

namespace VYR::Hud {

std::string AbilityButtonCaption::LevelLabel(std::int32_t level, std::int32_t maxLevel) {
    if (maxLevel <= 1) return "";
    return "Lv " + std::to_string(level) + "/" + std::to_string(maxLevel);
}

void AbilityButtonCaption::OnEnable() {
    if (Hud::VYR_AbilityButton* b = button.Get()) Listen(b->OnButtonReady, [this] { Refresh(); });
    Refresh();
}

void AbilityButtonCaption::LateUpdate() {
    const platform::GameObject* cover = coveredBy.Get();
    const bool shown = !(cover && cover->ActiveInHierarchy());
    for (const auto* label : {&name, &level})
        if (platform::ui::Text* text = label->Get();
            text && text->gameObject().ActiveSelf() != shown)
            text->gameObject().SetActive(shown);
}

void AbilityButtonCaption::Refresh() {
    // Cleared before the early return, so after a rebinding or unbinding the previous model's
    // level-ups no longer write here.
    _levelSubscription.Clear();
    const Hud::VYR_AbilityButton* b = button.Get();
    auto* model = b ? b->AbilityActorModel() : nullptr;
    if (!model) return;
    if (platform::ui::Text* label = name.Get()) label->SetText(model->AbilityName());
    if (platform::ui::Text* label = level.Get())
        label->SetText(LevelLabel(model->CurrentLevel(), model->MaxLevel()));
    _levelSubscription.Add(model->OnLevelUp().Subscribe([this](std::int32_t lv) {
        const Hud::VYR_AbilityButton* b2 = button.Get();
        // The maximum is read from the model bound at the time of the event, not from a captured
        // pointer.
        const auto* m = b2 ? b2->AbilityActorModel() : nullptr;
        if (platform::ui::Text* label = level.Get(); label && m)
            label->SetText(LevelLabel(lv, m->MaxLevel()));
    }));
}

}  // namespace VYR::Hud
