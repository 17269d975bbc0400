/*
 * Keeps playback state by the world's clock, whether or not an AudioService is there to make it
 * heard; `voice_` only links the source to its slot in the service.
 */
#include "platform/audio/audio_source.h"

#include "platform/scene/world.h"

namespace platform {

void AudioSource::SetClip(AudioClip clip) {
    // Only names are compared, so the same clip with a new length plays on under that length.
    if (clip.name != clip_.name) Stop();
    clip_ = std::move(clip);
}

void AudioSource::Play() {
    if (!clip_) return;
    Stop();
    playing_ = true;
    startedAt_ = world().Time().Now();
    ++playCount_;
    lastPlayed_ = clip_.name;
    clipLoops_ = false;
    if (AudioService* audio = AudioService::Of(world())) {
        if (const SoundClip* sound = audio->Clips().Find(clip_.name)) {
            clipLoops_ = sound->loops;
            // Must precede the service's Play: left at 0, a one-shot would count as finished at
            // once and the next Frame would release its voice.
            if (clip_.length <= 0.0f) clip_.length = sound->Seconds();
        }
        voice_ = audio->Play(*this);
    }
}

void AudioSource::Stop() {
    playing_ = false;
    if (!voice_) return;
    if (AudioService* audio = AudioService::Of(world())) audio->Stop(voice_);
    voice_ = {};
}

bool AudioSource::PlayIfSilent(const AudioClip& clip) {
    if (IsPlaying()) return false;
    SetClip(clip);
    Play();
    return true;
}

bool AudioSource::IsPlaying() const {
    if (!playing_) return false;
    return IsLooping() || world().Time().Now() - startedAt_ < static_cast<double>(clip_.length);
}

}  // namespace platform
