/*
 * Keeps the own hero panel in step with the local hero through events. Enabling follows the
 * loading data, which leads to Bind; Bind subscribes to the hero's changes and then writes the
 * whole panel once. After that each event calls the one writer for its part, and the writers read
 * the hero afresh from the loading data instead of keeping a pointer to it. Disabling drops both
 * the loading subscription and the hero's.
 */
#include "hud/panels/hero/OwnHeroPanelView.h"

#include <algorithm>
#include <string>

#include "hud/panels/hero/Portrait.h"
#include "hud/texts/HudTexts.h"

namespace VYR::Hud {

namespace {
// The filled part of a bar, from 0 to 1: 540 of 620 gives about 0.87. A max of 0 or less gives an
// empty bar instead of a division by zero, and a value above its max gives a full one.
float Share(std::int32_t value, std::int32_t max) {
    return max > 0 ? std::clamp(static_cast<float>(value) / static_cast<float>(max), 0.0f, 1.0f)
                   : 0.0f;
}
void Fill(const platform::Ref<platform::ui::Image>& bar, float share) {
    if (platform::ui::Image* b = bar.Get()) b->SetFillAmount(share);
}
}  // namespace

std::string OwnHeroPanelView::PairText(std::int32_t value, std::int32_t max) {
    return std::to_string(value) + " / " + std::to_string(max);
}

void OwnHeroPanelView::OnEnable() {
    // Follow does nothing without loading data, so Bind and the writers, which are reached through
    // it, use loadingData without a check.
    _heroLoaded.Follow(loadingData, [this] { Bind(); });
}

void OwnHeroPanelView::OnDisable() {
    _heroLoaded.Reset();
    _hero.clear();
}

void OwnHeroPanelView::Bind() {
    // Bind can run again when another hero is announced; without this the earlier hero's events
    // would go on writing here. It comes before the null check, so the old subscriptions go even
    // if there is no actor.
    _hero.clear();
    Actor::Hero::VYR_Hero_Actor* hero = loadingData->LocalPlayerActor();
    if (!hero) return;
    // The event's value is ignored: the writer needs value and max together, so it reads both from
    // the hero.
    _hero.push_back(hero->OnHealthChanged().Subscribe([this](std::int32_t) { WriteHealth(); }));
    _hero.push_back(hero->OnMaxHealthChanged().Subscribe([this](std::int32_t) { WriteHealth(); }));
    _hero.push_back(hero->OnResourceChanged().Subscribe([this](std::int32_t) { WriteMana(); }));
    _hero.push_back(hero->OnMaxResourceChanged().Subscribe([this](std::int32_t) { WriteMana(); }));
    _hero.push_back(hero->OnLevelChanged().Subscribe([this](std::int32_t) { WriteLevel(); }));
    _hero.push_back(hero->OnExperienceChanged().Subscribe([this](float) { WriteExperience(); }));
    _hero.push_back(
        hero->OnExperienceToNextLevelChanged().Subscribe([this] { WriteExperience(); }));
    if (platform::ui::Image* image = portrait.Get())
        ShowPortrait(world(), *image, portraitInitial.Get(), hero->Icon(), hero->ActorName(),
                     hero->Team());
    WriteText(name, hero->ActorName());
    if (platform::ui::Text* t = name.Get()) t->SetColor(TeamColour(hero->Team()));
    // Events report just later changes, so the current state has to be written once here.
    WriteHealth();
    WriteMana();
    WriteLevel();
    WriteExperience();
}

void OwnHeroPanelView::WriteHealth() const {
    const auto* hero = loadingData->LocalPlayerActor();
    if (!hero) return;
    Fill(healthFill, Share(hero->HitPoint(), hero->MaxHitPoint()));
    WriteText(healthText, PairText(hero->HitPoint(), hero->MaxHitPoint()));
}

void OwnHeroPanelView::WriteMana() const {
    const auto* hero = loadingData->LocalPlayerActor();
    if (!hero) return;
    Fill(manaFill, Share(hero->Resource(), hero->MaxResource()));
    WriteText(manaText, PairText(hero->Resource(), hero->MaxResource()));
}

void OwnHeroPanelView::WriteLevel() const {
    const auto* hero = loadingData->LocalPlayerActor();
    if (platform::ui::LocalizedText* t = level.Get(); t && hero)
        t->SetArguments({std::to_string(hero->CurrentLevel())});
}

void OwnHeroPanelView::WriteExperience() const {
    // The hero gives this as one number, so it goes to the bar without Share.
    if (const auto* hero = loadingData->LocalPlayerActor())
        Fill(experienceFill, hero->ExperienceNormalized());
}

}  // namespace VYR::Hud
