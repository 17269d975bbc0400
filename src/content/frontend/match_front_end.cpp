/*
 * Adds the front end's screens to a match, layered by the order passed to each: game over 40,
 * utilities 45, settings 50.
 */
#include "content/frontend/match_front_end.h"

#include "content/frontend/game_over_screen.h"
#include "content/frontend/settings_panel.h"
#include "content/frontend/utilities_hud.h"
#include "frontend/settings/SettingsChannel.h"
#include "frontend/utilities/EscapeKey.h"

namespace VYR::Content {

void AddMatchFrontEnd(platform::World& world, ::Team localTeam) {
    BuildGameOverScreen(world, localTeam, 40);
    Frontend::SettingsPanelOpener& settings = BuildSettingsPanel(world, 50);
    auto& escape = world.CreateObject("SettingsEscape").AddComponent<Frontend::EscapeKey>();
    // Opening goes through the channel, as any settings button does, while closing needs the
    // opener itself, hence the captured reference.
    escape.onPressed = [&world, &settings] {
        if (settings.IsOpen())
            settings.Close();
        else
            Frontend::SettingsChannel::OpenSettings(world)->Raise();
    };
    BuildPostProcessing(world);
    BuildUtilitiesHud(world, 45);
}

}  // namespace VYR::Content
