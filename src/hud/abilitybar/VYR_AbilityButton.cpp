/*
 * Connects one bar button to an ability model in both directions: input becomes property changes
 * on the model, and the model's events drive the cooldown image, the level-up button and the
 * sub-ability objects. InitAbility binds a model and OnEnable attaches the listeners; either may
 * come first, because both go through SubscribeModel. A press starts targeting, and the release
 * launches, refuses or cancels depending on _skipAction, the level and LaunchRefusal. Parts and
 * model are looked up through their Refs at each use, and a missing part only drops its own
 * effect.
 */
#include "hud/abilitybar/VYR_AbilityButton.h"

#include "actors/hero/VYR_Hero_Actor.h"
#include "hud/texts/HudTexts.h"
#include "platform/scene/game_object.h"

namespace VYR::Hud {

namespace {
constexpr const char* kRunningState = "Running";
constexpr const char* kIdleState = "Idle";

void SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
    if (platform::GameObject* o = object.Get()) o->SetActive(active);
}
}  // namespace

void VYR_AbilityButton::Configure(Parts parts) {
    _parts = std::move(parts);
    // The listeners hang on the parts, so an enabled button runs through OnDisable and OnEnable to
    // attach to the new ones; a disabled button does so at its next OnEnable.
    if (IsActiveAndEnabled()) {
        OnDisable();
        OnEnable();
    }
}

void VYR_AbilityButton::SetAbilityActorModel(Ability* model) {
    if (_abilityActorModel.Get() != model) _abilityActorModel = platform::Ref<Ability>(model);
}

// A null ability leaves the current binding as it is. OnButtonReady comes last because its
// listeners, such as AbilityButtonCaption::Refresh, read the model back from this button.
void VYR_AbilityButton::InitAbility(Ability* ability) {
    if (!ability) return;
    SetAbilityActorModel(ability);
    ability->SetIsInitialized(true);
    if (platform::ui::Image* icon = _parts.abilityIconImage.Get();
        icon && !ability->Icon().empty()) {
        icon->SetSprite(ability->Icon());
        icon->gameObject().SetActive(true);
    }
    SubscribeModel();
    RefreshLevelUpButton();
    if (platform::ui::Image* overlay = _parts.overlayImage.Get();
        overlay && ability->HasOverlayAbility())
        overlay->SetSprite(ability->OverlayAbilityIcon());
    ShowDisableImage();
    OnButtonReady.Raise();
}

void VYR_AbilityButton::SubscribeModel() {
    // Both InitAbility and OnEnable come through here, so the bag is emptied first; otherwise each
    // pass would add a second set of handlers, and an old model would still drive this button.
    _modelSubscriptions.Clear();
    Ability* model = AbilityActorModel();
    // While the button is disabled the bag stays empty; OnEnable calls this again and subscribes
    // to whatever model is bound by then.
    if (!model || !IsActiveAndEnabled()) return;
    _modelSubscriptions.Add(model->OnCooldown().Subscribe([this](bool v) { OnCooldown(v); }));
    _modelSubscriptions.Add(model->OnShowSubAbilities().Subscribe([this](bool v) {
        SetActive(_parts.subAbility1, v);
        SetActive(_parts.subAbility2, v);
    }));
    _modelSubscriptions.Add(model->OnIsRunning().Subscribe([this](bool v) { OnIsRunning(v); }));
    if (Actor::Hero::VYR_Hero_Actor* hero = model->HeroActor())
        _modelSubscriptions.Add(hero->OnAbilityPointsChanged().Subscribe(
            [this](std::int32_t points) { UpdateLevelUpButton(points); }));
    if (model->HasOverlayAbility())
        _modelSubscriptions.Add(model->OnShowOverlayAbility().Subscribe(
            [this](bool v) { SetActive(_parts.overlaySubAbility, v); }));
}

void VYR_AbilityButton::OnEnable() {
    if (VYR_CancelAbilityCast_Button* cancel = _parts.cancelCastButton.Get())
        Listen(cancel->OnCastCancel, [this](bool skip) { SetSkipAction(skip); });
    if (platform::ui::Button* overlay = _parts.overlayButton.Get())
        Listen(overlay->onClick, [this] {
            if (Ability* model = AbilityActorModel()) model->SetIsOverlayAbilityLaunched(true);
        });
    if (platform::ui::Button* levelUp = _parts.levelUpButton.Get())
        Listen(levelUp->onClick, [this] { LevelUp(); });
    SubscribeModel();
    // A hidden button hears no point changes: it catches up when it is shown again.
    RefreshLevelUpButton();
}

void VYR_AbilityButton::OnDisable() {
    _modelSubscriptions.Clear();
}

void VYR_AbilityButton::ShowCancelArea(bool show) {
    if (VYR_CancelAbilityCast_Button* cancel = _parts.cancelCastButton.Get())
        cancel->gameObject().SetActive(show);
}

void VYR_AbilityButton::RequestAbilityPress() {
    Ability* model = AbilityActorModel();
    if (!model) return;
    // The cancel area is there only while a cast is being aimed; showing it clears a skip left
    // by an earlier long hold.
    ShowCancelArea(true);
    model->SetAbilityUsageState(EAbilityUsageState::TARGETTING);
}

void VYR_AbilityButton::RequestAbilityRelease() {
    Ability* model = AbilityActorModel();
    if (!model) return;
    // Copied before the cancel area is hidden, because OnCastCancel writes _skipAction: the
    // decision is the one that held at the moment of release, whatever hiding the area sets off.
    const bool skip = _skipAction;
    ShowCancelArea(false);
    if (!skip && model->CurrentLevel() != 0) {
        // The ability's own rule refuses it now (a warp into a wall): said, nothing launched.
        if (const std::string_view refusal = model->LaunchRefusal(); !refusal.empty()) {
            ShowNotice(refusal);
            model->SetAbilityUsageState(EAbilityUsageState::WAITING);
            return;
        }
        // Before the launch: the cast's own cooldown start clears it again.
        if (_marksCurrentAbility)
            if (auto* bar = Controllers::Abilities::AbilitiesInputsLocator::Find(world()))
                bar->SetCurrentAbility(model);
        model->SetIsLaunched(true);
        // Looked up again because handlers of the launch may have changed or emptied the
        // reference; if it is empty, the state change is skipped.
        if ((model = AbilityActorModel())) model->SetAbilityUsageState(EAbilityUsageState::WAITING);
        return;
    }
    RequestAbilityCastCancel();
}

void VYR_AbilityButton::ShowNotice(std::string_view text) {
    if (platform::ui::Text* notice = _parts.abilityNotReadyDescription.Get()) {
        notice->SetText(std::string(text));
        // Starting at time 0 restarts a notice that is still fading, so a second refusal shows at
        // full strength again.
        if (platform::Animator* animator = _parts.abilityNotReadyAnimator.Get())
            animator->Play(kNoticeState, 0, 0.0f);
    }
}

void VYR_AbilityButton::RequestAbilityCastCancel() {
    ShowNotice(HudText(world(), kNotLearntText));
    if (Ability* model = AbilityActorModel())
        model->SetAbilityUsageState(EAbilityUsageState::WAITING);
}

void VYR_AbilityButton::LevelUp() {
    Ability* model = AbilityActorModel();
    Actor::Hero::VYR_Hero_Actor* hero = model ? model->HeroActor() : nullptr;
    // A level costs a point: without one (or without a hero to pay it) nothing happens.
    if (!hero || hero->AbilityPoints() <= 0 || model->IsMaxLevel()) return;
    // The level goes up before the point is paid, so a handler of the point change sees the new
    // level. Going from 2 to 3 of 3 with two points, one point is left, yet UpdateLevelUpButton
    // finds the maximum reached and hides the button.
    model->SetCurrentLevel(model->CurrentLevel() + 1);
    hero->SetAbilityPoints(hero->AbilityPoints() - 1);
    if (model->CurrentLevel() > 0) SetActive(_parts.abilityDisableImage, false);
}

void VYR_AbilityButton::RefreshLevelUpButton() {
    const Ability* model = AbilityActorModel();
    const Actor::Hero::VYR_Hero_Actor* hero = model ? model->HeroActor() : nullptr;
    // Without a hero the points count as 0, which hides the button; without a model
    // UpdateLevelUpButton returns early and leaves its visibility alone.
    UpdateLevelUpButton(hero ? hero->AbilityPoints() : 0);
}

void VYR_AbilityButton::UpdateLevelUpButton(std::int32_t abilityPoints) {
    platform::ui::Button* button = _parts.levelUpButton.Get();
    Ability* model = AbilityActorModel();
    if (!button || !model) return;
    button->gameObject().SetActive(abilityPoints > 0 && !model->IsMaxLevel());
}

void VYR_AbilityButton::ShowDisableImage() {
    if (Ability* model = AbilityActorModel())
        SetActive(_parts.abilityDisableImage, model->CurrentLevel() == 0);
}

void VYR_AbilityButton::OnCooldown(bool isOnCooldown) {
    // Only the start of a cooldown matters here: the routine polls IsOnCooldown itself and tidies
    // up when it ends.
    if (isOnCooldown) StartRoutine(platform::Segment::Physics, _CooldownDisplay());
}

void VYR_AbilityButton::PlayRunning(bool running) {
    platform::Animator* animation = _parts.coolDownAnimation.Get();
    if (running) {
        if (animation) animation->Play(kRunningState);
        return;
    }
    // Going idle also puts the default colour back, so the cooldown sweep of a toggle is drawn in
    // that colour and not in the running one.
    if (animation) animation->Play(kIdleState);
    if (platform::ui::Image* image = _parts.coolDownImage.Get())
        image->SetColor(_parts.cooldownButtonDefaultColor);
}

void VYR_AbilityButton::OnIsRunning(bool running) {
    Ability* model = AbilityActorModel();
    // For the other ability types the cooldown image belongs to the sweep alone, so their running
    // state must not touch it.
    if (!model || model->Type() != EHeroAbilityType::TOGGLE) return;
    if (running)
        if (platform::ui::Image* image = _parts.coolDownImage.Get())
            image->gameObject().SetActive(true);
    PlayRunning(running);
}

// Runs one pass per physics step until the cooldown ends or the model is gone. The model and parts
// are fetched anew on each pass, since a pointer kept across the co_await could outlive its object
// or belong to an earlier binding.
platform::Routine VYR_AbilityButton::_CooldownDisplay() {
    for (;;) {
        Ability* model = AbilityActorModel();
        if (!model || !model->IsOnCooldown()) break;
        const bool toggle = model->Type() == EHeroAbilityType::TOGGLE;
        if (toggle) PlayRunning(false);
        if (platform::ui::Button* face = _parts.abilityButton.Get()) face->SetInteractable(false);
        if (platform::ui::Image* image = _parts.coolDownImage.Get()) {
            image->gameObject().SetActive(true);
            const float cooldown = model->Cooldown();
            // The fill grows as the countdown shrinks: with 6 s left of 8 s it is 1 - 6/8 = 0.25.
            // A cooldown of 0 shows a full image instead of dividing by zero.
            image->SetFillAmount(cooldown > 0.0f ? 1.0f - model->CooldownCountdown() / cooldown
                                                 : 1.0f);
        }
        co_await platform::NextTick{};
    }
    Ability* model = AbilityActorModel();
    platform::ui::Image* image = _parts.coolDownImage.Get();
    // A toggle shares this image between its sweep and its running mark, so it stays visible if
    // the ability is still running; for other types it is hidden.
    if (model && model->Type() == EHeroAbilityType::TOGGLE) {
        const bool running = model->IsRunning();
        if (image) image->gameObject().SetActive(running);
        PlayRunning(running);
    } else if (image) {
        image->gameObject().SetActive(false);
    }
    // Reached on both ways out of the loop, so the face is given back even when the model
    // disappeared during the cooldown.
    if (platform::ui::Button* face = _parts.abilityButton.Get()) face->SetInteractable(true);
}

}  // namespace VYR::Hud
