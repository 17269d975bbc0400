/*
 * Fires an ability's trigger, then a delayed one that ends the preview.
 */
#include "frontend/selection/AnimatorControllerHeroSelection.h"

namespace VYR::Frontend {

void AnimatorControllerHeroSelection::AbilityController(const std::string& ability) {
    platform::Animator* animator = _characterAnimatior.Get();
    if (!animator) return;
    animator->SetTrigger(ability);
    Invoke(
        [this] {
            // Looked up again, since the animator may have gone during the delay.
            if (platform::Animator* a = _characterAnimatior.Get()) a->SetTrigger(kDisengageTrigger);
        },
        kPreviewSeconds);
}

}  // namespace VYR::Frontend
