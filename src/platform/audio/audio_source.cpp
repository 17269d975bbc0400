/*
 * Derives whether a clip is playing from the world's simulated time, the start time and the clip's
 * length, so nothing has to run when it ends.
 */
#include "platform/audio/audio_source.h"

#include "platform/scene/world.h"

namespace platform {

void AudioSource::SetClip(AudioClip clip) {
    // Compared by name only: a same-named clip with another length keeps playing to the new
    // length.
    if (clip.name != clip_.name) playing_ = false;
    clip_ = std::move(clip);
}

void AudioSource::Play() {
    if (!clip_) return;
    playing_ = true;
    startedAt_ = world().Time().Now();
    ++playCount_;
    lastPlayed_ = clip_.name;
}

bool AudioSource::PlayIfSilent(const AudioClip& clip) {
    if (IsPlaying()) return false;
    SetClip(clip);
    Play();
    return true;
}

bool AudioSource::IsPlaying() const {
    return playing_ && world().Time().Now() - startedAt_ < static_cast<double>(clip_.length);
}

}  // namespace platform
