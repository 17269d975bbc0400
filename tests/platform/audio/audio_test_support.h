// Offline listening for the audio tests: a world with an AudioService on the null device, and
// the loudness of what the mixer writes.
#pragma once

#include <cmath>
#include <vector>

#include "platform/audio/audio_service.h"

namespace audio_test {

/// 10 ms at 48 kHz, the buffer of `vyr play`.
inline constexpr int kBuffer = 480;

struct Loudness {
    double left = 0.0;  ///< root mean square of each channel
    double right = 0.0;
    double Both() const { return std::sqrt(0.5 * (left * left + right * right)); }
};

inline Loudness Measure(const std::vector<float>& stereo) {
    double l = 0.0, r = 0.0;
    const std::size_t frames = stereo.size() / 2;
    for (std::size_t i = 0; i < frames; ++i) {
        l += stereo[2 * i] * stereo[2 * i];
        r += stereo[2 * i + 1] * stereo[2 * i + 1];
    }
    if (frames == 0) return {};
    return {std::sqrt(l / frames), std::sqrt(r / frames)};
}

/// What the speakers get over the next `buffers` buffers.
inline Loudness Listen(platform::AudioService& audio, int buffers = 4) {
    std::vector<float> all;
    for (int i = 0; i < buffers; ++i) {
        const std::vector<float> b = audio.Offline()->Render(kBuffer);
        all.insert(all.end(), b.begin(), b.end());
    }
    return Measure(all);
}

}  // namespace audio_test
