// The recall heard: while the channel runs (the model's IsRunning), the AudioSource beside the
// model loops "recall_hum"; a completed or broken channel stops it at once. A view: it only
// listens to the model. Added by the match's sound (content/audio/match_audio.h) beside every
// hero's recall model, so an enemy recalling nearby is heard too.
#pragma once

#include "platform/scene/component.h"

namespace VYR::Views::Abilities {

class RecallHumView : public platform::Component {
  protected:
    void OnEnable() override;
};

}  // namespace VYR::Views::Abilities
