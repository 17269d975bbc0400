/*
 * Synthesizes clips on demand and caches each outcome, failures included, so a name is tried only
 * once; LoadAll fills the same cache through Find.
 */
#include "platform/audio/clip_bank.h"

#include "platform/audio/clip_names.h"
#include "platform/audio/clip_synthesis.h"
#include "platform/log/log.h"

namespace platform {

const SoundClip* ClipBank::Find(std::string_view name) {
    if (const auto found = clips_.find(name); found != clips_.end()) return found->second.get();
    std::optional<SoundClip> made = SynthesizeClip(name, sampleRate_);
    if (!made)
        Log::Warning("audio: no clip called \"" + std::string(name) + "\"; it plays nothing");
    // An unknown name leaves a null entry here. Clips live on the heap, so returned pointers
    // survive later insertions.
    auto& slot = clips_[std::string(name)];
    if (made) slot = std::make_unique<const SoundClip>(std::move(*made));
    return slot.get();
}

void ClipBank::LoadAll() {
    for (std::string_view name : clips::kAll) Find(name);
}

std::size_t ClipBank::LoadedCount() const {
    std::size_t n = 0;
    for (const auto& [name, clip] : clips_) n += clip ? 1 : 0;
    return n;
}

}  // namespace platform
