// The loaded clips, by name: each synthesized on its first use (or all at once with LoadAll)
// and kept for the bank's life at a fixed address, so the mixer can read a clip's samples from
// the audio thread while the game goes on loading others.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/sound_clip.h"

namespace platform {

class ClipBank {
  public:
    explicit ClipBank(int sampleRate) : sampleRate_(sampleRate) {}

    /// The clip called `name`, synthesized now if it was not yet; null for a name that is not
    /// one of ours (warned once per name).
    const SoundClip* Find(std::string_view name);
    /// Synthesizes every clip of clip_names.h (before a match, so none is made mid-fight).
    void LoadAll();
    int SampleRate() const { return sampleRate_; }
    std::size_t LoadedCount() const;

  private:
    int sampleRate_;
    /// Null entries remember names that are not ours.
    std::map<std::string, std::unique_ptr<const SoundClip>, std::less<>> clips_;
};

}  // namespace platform
