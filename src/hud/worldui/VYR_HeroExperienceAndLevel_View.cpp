/*
 * Keeps a hero's experience bar and level number current. The signals serve only as a cue: their
 * values are ignored and the model is read again, so the first display and later updates share the
 * same two methods.
 */
#include "hud/worldui/VYR_HeroExperienceAndLevel_View.h"

#include <string>

namespace VYR::Views::WorldUI {

void VYR_HeroExperienceAndLevel_View::EnableView(::IExperienceGainer& modelData) {
    Listen(modelData.OnExperienceChanged(), [this](float) { ShowExperience(); });
    // The level comes from the hero itself, not the experience interface; without a hero the
    // number's text is left alone.
    if (Actor::Hero::VYR_Hero_Actor* hero = Hero())
        Listen(hero->OnLevelChanged(), [this](std::int32_t) { ShowLevel(); });
    ShowExperience();
    ShowLevel();
}

void VYR_HeroExperienceAndLevel_View::ShowExperience() {
    const ::IExperienceGainer* model = _modelData.Get();
    if (platform::ui::Image* bar = _experienceBarFillerImage.Get(); bar && model)
        bar->SetFillAmount(model->ExperienceNormalized());
}

void VYR_HeroExperienceAndLevel_View::ShowLevel() {
    const Actor::Hero::VYR_Hero_Actor* hero = Hero();
    if (platform::ui::Text* text = _levelNumberText.Get(); text && hero)
        text->SetText(std::to_string(hero->CurrentLevel()));
}

}  // namespace VYR::Views::WorldUI
