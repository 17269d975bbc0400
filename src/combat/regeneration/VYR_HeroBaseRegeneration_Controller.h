// Fast refill in the hero's own base area (HeavenBaseArea 12 for HEAVEN, HellBaseArea 13 for any
// other team, fixed before the first frame): on entering it, at once and then every
// RegenIntervalAtBase (1 s), HitPoint += MaxHitPoint / 2 unless full and Resource +=
// MaxResource / 2 unless the IsFullResource flag is set; leaving the area stops it.
//
// A dead hero is skipped: a hero that dies in its base stays dead until its respawn timer (the
// routine keeps running, so ticks resume once the hero is alive again in the base).
// Reaches the hero model through IDamageable, IAbilityRessourceUser, INavigationUser and IToken.
#pragma once

#include <cstdint>

#include "actors/hero/VYR_Hero_Actor.h"
#include "core/controllers/VYR_Abs_Actor_Controller.h"
#include "core/types/MapArea.h"
#include "platform/routines/routine.h"

namespace VYR::Controllers::Regeneration {

class VYR_HeroBaseRegeneration_Controller
    : public VYR_Abs_Actor_Controller<Actor::Hero::VYR_Hero_Actor> {
  public:
    /// The navigation-area index of the hero's own base.
    std::uint32_t BaseLayer() const { return _layer; }
    bool IsRegenerating() const { return _regeneration.IsRunning(); }

    void HandleNavigationLayer(std::uint32_t layer);

  protected:
    void OnEnable() override;
    void Start() override;

  private:
    platform::Routine _RegenerationCoroutine();

    std::uint32_t _layer = MapArea::HellBaseArea;
    platform::RoutineHandle _regeneration;
};

}  // namespace VYR::Controllers::Regeneration
