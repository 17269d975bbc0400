/*
 * Awake looks for a sound source only where none was assigned; without one the marker stays silent
 * but is still removed on time.
 */
#include "minimap/VYR_MobaPing.h"

#include "platform/scene/world.h"

namespace VYR::MOBAGame::Minimap {

void VYR_MobaPing::Awake() {
    if (!_audioSource) SetAudioSource(GetComponent<platform::AudioSource>());
}

void VYR_MobaPing::Start() {
    if (platform::AudioSource* source = _audioSource.Get()) {
        source->SetClip(pingAudioClip);
        source->Play();
    }
    world().Destroy(gameObject(), pingVisibilityDuration);
}

}  // namespace VYR::MOBAGame::Minimap
