// The selection screen's ability previews: a preview button sets its animator trigger on the
// hero shown, and a second later "DISENGAGE" brings the hero back to its idle pose.
#pragma once

#include <string>

#include "platform/animation/animator.h"
#include "platform/refs/ref.h"
#include "platform/scene/component.h"

namespace VYR::Frontend {

class AnimatorControllerHeroSelection : public platform::Component {
  public:
    static constexpr const char* kDisengageTrigger = "DISENGAGE";
    static constexpr float kPreviewSeconds = 1.0f;

    platform::Ref<platform::Animator> _characterAnimatior;

    void AbilityController(const std::string& ability);
};

}  // namespace VYR::Frontend
