// Fast refill in the hero's own base area (HeavenBaseArea 12 for HEAVEN, HellBaseArea 13 for any
// other team, fixed before the first frame): on entering it, at once and then every
// RegenIntervalAtBase (1 s), HitPoint += MaxHitPoint / 2 unless full and Resource +=
// MaxResource / 2 unless the IsFullResource flag is set; leaving the area stops it.
//
// A dead hero is skipped: a hero that dies in its base stays dead until its respawn timer (the
// routine keeps running, so ticks resume once the hero is alive again in the base).
// Reaches the hero through IDamageable, IAbilityRessourceUser, INavigationUser and IToken.
#pragma once

#include <cstdint>

#include "core/interfaces/IAbilityRessourceUser.h"
#include "core/interfaces/IDamageable.h"
#include "core/interfaces/INavigationUser.h"
#include "core/interfaces/IToken.h"
#include "core/types/MapArea.h"
#include "platform/refs/ref.h"
#include "platform/routines/routine.h"
#include "platform/scene/component.h"

namespace VYR::Controllers::Regeneration {

class VYR_HeroBaseRegeneration_Controller : public platform::Component {
  public:
    void SetActor(platform::Component* hero);
    /// The navigation-area index of the hero's own base.
    std::uint32_t BaseLayer() const { return _layer; }
    bool IsRegenerating() const { return _regeneration.IsRunning(); }

    void HandleNavigationLayer(std::uint32_t layer);

  protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

  private:
    platform::Routine _RegenerationCoroutine();

    platform::Ref<platform::Component> _actorModel;
    std::uint32_t _layer = MapArea::HellBaseArea;
    platform::RoutineHandle _regeneration;
};

}  // namespace VYR::Controllers::Regeneration
