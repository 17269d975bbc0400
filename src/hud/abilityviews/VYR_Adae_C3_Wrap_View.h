// One of Adae's two warps, the jump to a clone: "DISENGAGE", the warp sound (_audioClips[0] on
// the view's own source), the arrival flash (_particles[0]) where she stands now, and where she
// stood before the jump (the model's PreviousPosition) a blink pose of her, made from
// _adaeBlinkPoseClone and gone after 0.5 s, with the departure flash (_particles[1]). Stop
// shows nothing. _adaePoseClone is authored and not read.
#pragma once

#include "actors/abilities/adae/VYR_Adae_C3_Wrap_Actor.h"
#include "hud/abilityviews/VYR_Abs_HeroAbility_View.h"
#include "platform/scene/object_template.h"

namespace VYR::Views::Abilities {

class VYR_Adae_C3_Wrap_View
    : public VYR_Abs_HeroAbility_View<Actors::Abilities::VYR_Adae_C3_Wrap_Actor> {
  public:
    static constexpr float kBlinkPoseSeconds = 0.5f;

    platform::Ref<platform::AudioSource> _audioSource;
    platform::ObjectTemplate _adaePoseClone;
    platform::ObjectTemplate _adaeBlinkPoseClone;

    void RunView(bool isRunning) override;
};

}  // namespace VYR::Views::Abilities
