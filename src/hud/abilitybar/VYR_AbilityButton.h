// One button of the ability bar, bound to one ability model of the local hero. It never casts:
// it sets the model's properties and the controller beside the model reacts.
//
//   InitAbility(model)   binds; IsInitialized = true; icon; subscriptions; level-up button;
//                        disabled overlay while level 0; OnButtonReady
//   level-up button      shown exactly while the hero has a point and the ability is below its
//                        maximum (read again whenever the button is shown: a hidden sub-ability
//                        or secondary form hears no point changes)
//   pointer down         RequestAbilityPress: AbilityUsageState = TARGETTING
//   pointer up           RequestAbilityRelease: learnt and no skip → IsLaunched, then WAITING;
//                        otherwise RequestAbilityCastCancel; a learnt ability whose model
//                        gives a LaunchRefusal shows that text instead, then WAITING, no launch
//   (a launch from a hero-ability or spell button also makes it the bar's CurrentAbility)
//   cast cancel          notice "Abilty Not Learnt Yet" (its "Fade" replayed), then WAITING
//   cancel area          shown from the press to the release; its OnCastCancel(b) sets
//                        SkipAction = b
//   level-up click       CurrentLevel + 1 and one ability point spent (not at max level, and
//                        nothing without a point)
//   OnCooldown(true)     a physics-step sweep: face not interactable, fill 1 - countdown/cooldown
//   OnIsRunning          TOGGLE abilities: the cooldown image marks a running toggle
//   OnShowSubAbilities   shows / hides SubAbility1 and SubAbility2
//   OnShowOverlayAbility shows / hides OverlaySubAbility (its click: IsOverlayAbilityLaunched)
// The aim itself is not read here: the slot's on-screen stick writes "abilityTargetting" and
// the hero's VYR_Hero_AbilityInput_Controller turns it into the launch direction.
#pragma once

#include <glm/vec4.hpp>
#include <memory>

#include "actors/abilities/VYR_Abs_HeroAbility_Actor.h"
#include "actors/abilities/VYR_SO_AbilityInput.h"
#include "hud/abilitybar/AbilityBarTexts.h"
#include "hud/abilitybar/VYR_CancelAbilityCast_Button.h"
#include "input/abilities/IAbilitiesInputsWrapper.h"
#include "platform/animation/animator.h"
#include "platform/events/event.h"
#include "platform/refs/ref.h"
#include "platform/scene/component.h"
#include "platform/ui/button.h"
#include "platform/ui/event_handlers.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace VYR::Hud {

class VYR_AbilityButton final : public platform::Component,
                                public platform::ui::IPointerDownHandler,
                                public platform::ui::IPointerUpHandler {
  public:
    using Ability = Actors::Abilities::VYR_Abs_HeroAbility_Actor;

    /// The "hud" table's key of the notice ("Abilty Not Learnt Yet").
    static constexpr const char* kNotLearntText = AbilityBarTexts::kNotLearnt;
    static constexpr const char* kNoticeState = "Fade";

    platform::Event<> OnButtonReady;

    // --- authored (scene data)
    struct Parts {
        std::shared_ptr<const VYR_SO_AbilityInput> inputType;
        platform::Ref<platform::ui::Button> abilityButton;
        platform::Ref<platform::ui::Image> abilityIconImage;
        platform::Ref<platform::GameObject> abilityDisableImage;
        platform::Ref<platform::ui::Image> coolDownImage;
        platform::Ref<platform::Animator> coolDownAnimation;
        platform::Ref<platform::ui::Text> abilityNotReadyDescription;
        platform::Ref<platform::Animator> abilityNotReadyAnimator;
        platform::Ref<platform::ui::Button> levelUpButton;
        platform::Ref<VYR_CancelAbilityCast_Button> cancelCastButton;
        platform::Ref<platform::GameObject> subAbility1;
        platform::Ref<platform::GameObject> subAbility2;
        platform::Ref<platform::GameObject> overlaySubAbility;
        platform::Ref<platform::ui::Button> overlayButton;
        platform::Ref<platform::ui::Image> overlayImage;
        glm::vec4 cooldownButtonDefaultColor{1.0f};
    };
    void Configure(Parts parts);
    const Parts& GetParts() const { return _parts; }

    Ability* AbilityActorModel() const { return _abilityActorModel.Get(); }
    void SetAbilityActorModel(Ability* model);
    bool SkipAction() const { return _skipAction; }
    void SetSkipAction(bool skip) {
        if (_skipAction != skip) _skipAction = skip;
    }
    const std::shared_ptr<const VYR_SO_AbilityInput>& InputType() const { return _parts.inputType; }

    /// Whether a launch from this button makes its ability the bar's CurrentAbility (hero
    /// abilities and spells do; the auto-attack does not, its loop checks that very value).
    bool MarksCurrentAbility() const { return _marksCurrentAbility; }
    void SetMarksCurrentAbility(bool marks) { _marksCurrentAbility = marks; }

    void InitAbility(Ability* ability);
    void RequestAbilityPress();
    void RequestAbilityRelease();
    void RequestAbilityCastCancel();
    /// The level-up button's click.
    void LevelUp();

    void OnPointerDown(platform::ui::PointerEventData&) override { RequestAbilityPress(); }
    void OnPointerUp(platform::ui::PointerEventData&) override { RequestAbilityRelease(); }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void SubscribeModel();
    /// The notice shows `text`, its "Fade" replayed from the start.
    void ShowNotice(std::string_view text);
    void ShowCancelArea(bool show);
    void UpdateLevelUpButton(std::int32_t abilityPoints);
    void RefreshLevelUpButton();
    void ShowDisableImage();
    void OnCooldown(bool isOnCooldown);
    void OnIsRunning(bool running);
    void PlayRunning(bool running);
    platform::Routine _CooldownDisplay();

    Parts _parts;
    platform::Ref<Ability> _abilityActorModel;
    bool _skipAction = false;
    bool _marksCurrentAbility = false;
    platform::SubscriptionBag _modelSubscriptions;
};

}  // namespace VYR::Hud
