// The recall: a channel of recallToBaseDuration seconds that teleports the hero to its side's
// spawn point. The channel (physics step) breaks when the hero moves, takes or lands a hit
// (OnCombatStateChanged(true)), casts an ability that cancels recalls (OnRecallCancel), or is
// interrupted by another ability (CancelAbility). Broken or complete, the recall is usable again
// at once; its cooldown countdown (per frame) only shows the channel's progress.
//
// Initialize (the model's OnInitialize) hooks the two hero events and makes the first cooldown
// entry the channel's length; a recall never initialized (an AI hero without set-up) keeps its
// authored cooldown and breaks only on movement and interruption. The hooks are tied to the
// controller's enabled state and come back with it once initialized.
//
// A countdown ending a little before the channel (the two run in different segments) makes the
// recall look usable; casting it again then does not start a second channel beside the first.
// The spawn point is the one the hero holds, else a free one of its side; with none left the
// hero stays where it is (rather than being sent to the middle of the map).
#pragma once

#include <memory>

#include "abilities/VYR_Abs_Hero_ActiveAbility_Controller.h"
#include "actors/abilities/generic/VYR_Generic_Recall_Actor.h"
#include "factories/spawning/VYR_SO_HeroSpawnPositionsMap.h"

namespace VYR::Controllers::Abilities {

class VYR_Generic_Recall_Controller
    : public VYR_Abs_Hero_ActiveAbility_Controller<Actors::Abilities::VYR_Generic_Recall_Actor> {
  public:
    std::shared_ptr<Maps::VYR_SO_HeroSpawnPositionsMap> _heroSpawnPositionMap;
    /// Seconds of channel done.
    float recallTimer = 0.0f;

    void Initialize() override;
    void TriggerAbility() override;
    void CancelAbility() override { ResetRecallTimer(false); }
    /// Breaks a running channel (the argument is ignored).
    void ResetRecallTimer(bool state);
    /// Breaks a running channel when the hero enters combat (a hit taken or landed).
    void CancelRecallOnGetHit(bool inCombat) {
        if (inCombat) ResetRecallTimer(inCombat);
    }

  protected:
    void OnEnable() override;
    void StartCooldown(bool isOnCooldown) override;
    platform::Routine _CooldownCoroutine() override;
    platform::Routine _AbilityMainCoroutine() override;

  private:
    void HookHero();
};

}  // namespace VYR::Controllers::Abilities
