/*
 * Mixes offline on the caller's thread; a frame count of zero or less yields an empty buffer that
 * still counts.
 */
#include "platform/audio/audio_device.h"

#include "platform/audio/mixer.h"

namespace platform {

std::vector<float> NullAudioDevice::Render(int frames) {
    std::vector<float> out(2 * static_cast<std::size_t>(frames > 0 ? frames : 0));
    if (frames > 0) mixer_->Mix(out.data(), frames);
    ++buffers_;
    return out;
}

}  // namespace platform
