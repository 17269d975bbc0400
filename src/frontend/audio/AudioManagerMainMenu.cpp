/*
 * Plays the start-game clip through an AudioSource looked up on the manager's own object at each
 * call, so AddMainMenuAudio puts both components on one object.
 */
#include "frontend/audio/AudioManagerMainMenu.h"

#include "platform/audio/audio_source.h"
#include "platform/audio/clip_names.h"

namespace VYR::Frontend {

void AudioManagerMainMenu::PlayStartGameAudio() {
    if (auto* source = GetComponent<platform::AudioSource>()) source->Play();
}

AudioManagerMainMenu& AddMainMenuAudio(platform::GameObject& object) {
    auto& source = object.AddComponent<platform::AudioSource>();
    source.SetClip(platform::Clip(platform::clips::kStartGame));
    return object.AddComponent<AudioManagerMainMenu>();
}

}  // namespace VYR::Frontend
