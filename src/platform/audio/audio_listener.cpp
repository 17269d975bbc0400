/*
 * Skips the update, without calling `focus`, when the world has no AudioService; an unset or empty
 * `focus` falls back to the object's position.
 */
#include "platform/audio/audio_listener.h"

#include "platform/audio/audio_service.h"
#include "platform/scene/transform.h"

namespace platform {

void AudioListener::LateUpdate() {
    AudioService* audio = AudioService::Of(world());
    if (!audio) return;
    std::optional<glm::vec3> at = focus ? focus() : std::nullopt;
    audio->SetListener({at.value_or(transform().Position()), transform().Right()});
}

}  // namespace platform
