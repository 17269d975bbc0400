// Adae's stance: "ABILITY_2" (the pending "DISENGAGE", "ABILITY_2_SUB_1" and "ABILITY_2_SUB_2"
// cleared first) and a shield, a copy of _particles[0] that follows her shield bone (its
// position less _shieldParticleOffset, its rotation) every physics step for _stanceDuration
// seconds and then goes. The one view whose routine ends with its ability: Stop ends the
// routine, removes the shield, sets "DISENGAGE" and stops _audioSource.
#pragma once

#include <glm/glm.hpp>

#include "actors/abilities/adae/VYR_Adae_C2_Actor.h"
#include "hud/abilityviews/VYR_Abs_HeroAbility_View.h"
#include "platform/scene/transform.h"

namespace VYR::Views::Abilities {

class VYR_Adae_C2_View : public VYR_Abs_HeroAbility_View<Actors::Abilities::VYR_Adae_C2_Actor> {
  public:
    platform::Ref<platform::AudioSource> _audioSource;
    /// The shield's bone: the figure's shield part.
    platform::Ref<platform::GameObject> _shieldBone;
    glm::vec3 _shieldParticleOffset{0.0f};
    /// The shield shown now (null between stances).
    platform::Ref<platform::GameObject> shieldParticle;

    void RunView(bool isRunning) override;

  private:
    platform::Routine _StanceCoroutine();
    void RemoveShield();
};

}  // namespace VYR::Views::Abilities
