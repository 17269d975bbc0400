/*
 * Polls the shared lists each frame and turns one ally's health into a bar fill. A missing
 * reference or a name that does not match only skips the frame, whereas a slot outside the lists
 * disables the component.
 */
#include "hud/panels/team/VYR_Team_Member_Health_View.h"

#include <algorithm>

#include "platform/log/log.h"

namespace VYR::Hud {

void VYR_Team_Member_Health_View::Update() {
    platform::ui::Image* bar = _teamMemberHealh.Get();
    if (!bar || !heroDamageAbleTemplate ||
        gameObject().Name().find(_allyThumbnailName) == std::string::npos)
        return;
    const auto slot = static_cast<std::size_t>(_allyThumbnailIndex);
    const auto& current = heroDamageAbleTemplate->_heroCurrentHealth;
    const auto& max = heroDamageAbleTemplate->_heroMaxHealth;
    // Both lists are checked because nothing here keeps them the same length.
    if (_allyThumbnailIndex < 0 || slot >= current.size() || slot >= max.size()) {
        // A configuration error of the data asset: said once, then the thumbnail stays.
        platform::Log::Error(gameObject().Name() + ": thumbnail slot " +
                             std::to_string(_allyThumbnailIndex) +
                             " is past the team-member data's slots");
        SetEnabled(false);
        return;
    }
    // 150 of 600 gives 0.25, and a current value above the maximum is cut to 1. Testing the
    // maximum first avoids a division by zero.
    const float fill =
        max[slot] > 0
            ? std::clamp(static_cast<float>(current[slot]) / static_cast<float>(max[slot]), 0.0f,
                         1.0f)
            : 0.0f;
    if (fill != bar->FillAmount()) bar->SetFillAmount(fill);
}

}  // namespace VYR::Hud
