// The ability bar's refusal notice ("Abilty Not Learnt Yet"): fully shown when its animator
// enters "Fade", then fading out over kSeconds; invisible otherwise.
#pragma once

#include "platform/animation/animator.h"
#include "platform/refs/ref.h"
#include "platform/scene/component.h"
#include "platform/ui/text.h"

namespace VYR::Hud {

class NoticeFade final : public platform::Component {
  public:
    static constexpr float kSeconds = 1.6f;
    platform::Ref<platform::Animator> animator;
    platform::Ref<platform::ui::Text> text;

  protected:
    void LateUpdate() override;
};

}  // namespace VYR::Hud
