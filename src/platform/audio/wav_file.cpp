/*
 * Builds the whole WAV in memory, a 44-byte header followed by the samples, then passes it to
 * ReplaceFile and returns that Status.
 */
#include "platform/audio/wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/files/replace_file.h"

namespace platform {

namespace {

// Lowest byte first, whatever the machine's own order: 0x1234 in two bytes is 0x34, 0x12.
void Put(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

}  // namespace

Status WriteWavFile(const std::filesystem::path& path, const SoundClip& clip) {
    const auto data = static_cast<std::uint32_t>(clip.samples.size() * 2);
    const auto rate = static_cast<std::uint32_t>(clip.sampleRate);
    std::string out = "RIFF";
    // This size leaves out the first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8 for the
    // data header make 36.
    Put(out, 36 + data, 4);
    out += "WAVEfmt ";
    Put(out, 16, 4);  // format chunk size
    Put(out, 1, 2);   // PCM
    Put(out, 1, 2);   // mono
    Put(out, rate, 4);
    Put(out, rate * 2, 4);  // bytes per second
    Put(out, 2, 2);         // bytes per frame
    Put(out, 16, 2);        // bits per sample
    out += "data";
    Put(out, data, 4);
    for (float s : clip.samples) {
        // Clamping first keeps the rounded value within 16 bits; -1 becomes -32767.
        const auto v =
            static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        Put(out, static_cast<std::uint16_t>(v), 2);
    }
    return ReplaceFile(path, out);
}

}  // namespace platform
