// The recall every hero has: "RECALL" (a pending "DISENGAGE" cleared first), its glow
// (_particles[0]) and hum (_audioClips[0] on _audioSource); Stop: "DISENGAGE", the hum stopped,
// the glow stopped and cleared at once (a cancelled recall leaves nothing behind).
#pragma once

#include "actors/abilities/generic/VYR_Generic_Recall_Actor.h"
#include "hud/abilityviews/VYR_Abs_HeroAbility_View.h"

namespace VYR::Views::Abilities {

class VYR_Generic_Recall_View
    : public VYR_Abs_HeroAbility_View<Actors::Abilities::VYR_Generic_Recall_Actor> {
  public:
    platform::Ref<platform::AudioSource> _audioSource;

    void RunView(bool isRunning) override;
};

}  // namespace VYR::Views::Abilities
