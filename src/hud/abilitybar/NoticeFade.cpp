/*
 * Recomputes the label's alpha each frame from the time spent in the notice state: 0.4 s gives 1 -
 * 0.4/1.6 = 0.75; without an animator it is 0.
 */
#include "hud/abilitybar/NoticeFade.h"

#include <algorithm>

#include "hud/abilitybar/VYR_AbilityButton.h"

namespace VYR::Hud {

void NoticeFade::LateUpdate() {
    platform::ui::Text* label = text.Get();
    const platform::Animator* a = animator.Get();
    if (!label) return;
    float alpha = 0.0f;
    if (a && a->CurrentStateName() == Hud::VYR_AbilityButton::kNoticeState)
        alpha = std::clamp(1.0f - a->StateTime() / kSeconds, 0.0f, 1.0f);
    glm::vec4 colour = label->Color();
    colour.a = alpha;
    label->SetColor(colour);
}

}  // namespace VYR::Hud
