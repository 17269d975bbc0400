/*
 * Times a hold and switches the description panel to match the state.
 */
#include "hud/abilitybar/InfoPopButton.h"

#include "platform/scene/world.h"

namespace VYR::Hud {

void InfoPopButton::Update() {
    // Tested before the frame time is added, so a hold that reaches the limit in one update opens
    // the panel in the next.
    if (_currentTime >= _timeIntervalForUsage) {
        state = DisplayState::active;
        if (VYR_AbilityButton* button = _abilityButton.Get()) button->SetSkipAction(true);
    }
    if (state == DisplayState::recording) _currentTime += world().Time().deltaTime;
    const bool show = state == DisplayState::active;
    if (show) once = true;
    if (platform::GameObject* panel = _descriptionPanel.Get(); panel && panel->ActiveSelf() != show)
        panel->SetActive(show);
}

}  // namespace VYR::Hud
