// Adae's warp stance, in the physics step: its hum (_audioClips[0] on _audioSource), its aura
// (_particles[0]), "ABILITY_3" (a pending "DISENGAGE" cleared first) and two pose clones of her
// at the warp destinations, turned like her. The clones are made from _adaePoseClone on the
// first cast and shown again on each later one. They are made under the two destination
// objects, which follow her, so they stand where the warps would land on every cast. After
// _stanceDuration the aura stops, the stance is cancelled and her own sound source stops.
// Cancelling the stance (also Stop): "DISENGAGE", the clones hidden, the aura stopped.
#pragma once

#include "actors/abilities/adae/VYR_Adae_C3_Actor.h"
#include "hud/abilityviews/VYR_Abs_HeroAbility_View.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object_template.h"

namespace VYR::Views::Abilities {

class VYR_Adae_C3_View : public VYR_Abs_HeroAbility_View<Actors::Abilities::VYR_Adae_C3_Actor> {
  public:
    platform::Ref<platform::AudioSource> _audioSource;
    platform::ObjectTemplate _adaePoseClone;
    /// Authored for the warps' views; not read here.
    platform::ObjectTemplate _adaeBlinkPoseClone;
    platform::Ref<platform::GameObject> _leftClone;
    platform::Ref<platform::GameObject> _rigthClone;
    bool _hasClone = false;

    void RunView(bool isRunning) override;

  private:
    platform::Routine _StanceCoroutine();
    void ShowClones();
    void CancelStance();
};

}  // namespace VYR::Views::Abilities
