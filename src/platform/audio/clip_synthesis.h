// Our sounds, made by synthesis when they are loaded: no recorded assets exist. Each clip of
// clip_names.h has one recipe (effect_recipes.cpp, music_recipes.cpp); the same name and sample
// rate give the same samples on every run.
#pragma once

#include <optional>
#include <string_view>

#include "platform/audio/sound_clip.h"

namespace platform {

/// The clip called `name` at `sampleRate` (8000..192000 Hz), or nullopt for a name that is not
/// one of ours.
std::optional<SoundClip> SynthesizeClip(std::string_view name, int sampleRate);

namespace synth {
/// The recipes by kind; each returns false for a name it does not make.
bool MakeEffect(std::string_view name, int sampleRate, SoundClip& clip);
bool MakeCue(std::string_view name, int sampleRate, SoundClip& clip);
bool MakeMusic(std::string_view name, int sampleRate, SoundClip& clip);
}  // namespace synth

}  // namespace platform
