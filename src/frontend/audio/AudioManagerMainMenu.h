// The main menu's sound: PlayStartGameAudio plays the AudioSource on its own object (the
// "start_game" flourish when built by AddMainMenuAudio).
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

namespace VYR::Frontend {

class AudioManagerMainMenu : public platform::Component {
  public:
    void PlayStartGameAudio();
};

/// Gives `object` an AudioSource with the "start_game" clip and the manager.
AudioManagerMainMenu& AddMainMenuAudio(platform::GameObject& object);

}  // namespace VYR::Frontend
