/*
 * Makes and shapes float sample buffers from waves and envelopes computed per sample. Silence
 * sizes a buffer, AddTone mixes notes into it without growing it, and Normalize and FadeEdges
 * rescale it in place. Only Noise and LowPass carry state between samples, so their output depends
 * on the calls made before.
 */
#include "platform/audio/synth_tools.h"

#include <algorithm>
#include <cmath>

namespace platform::synth {

float Noise::Next() {
    // A zero state would stay zero through these shifts, which is why the constructor replaces a
    // zero seed.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
}

void LowPass::SetCutoff(float cutoff, int sampleRate) {
    const float x = kTwoPi * std::max(cutoff, 1.0f) / static_cast<float>(sampleRate);
    // A 1000 Hz cutoff at 44100 gives x = 0.142 and a_ = 0.125; y_ is left alone, so the cutoff
    // can change mid-stream without resetting the output.
    a_ = std::clamp(x / (1.0f + x), 0.0f, 1.0f);
}

float Pluck(float t, float attack, float decay) {
    if (t < 0.0f) return 0.0f;
    // A zero attack never gets here, so there is no division by zero; at t == attack the
    // exponential starts at 1 and joins the ramp.
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

float Gate(float t, float length, float attack, float release) {
    if (t < 0.0f || t > length) return 0.0f;
    const float rise = attack > 0.0f ? std::min(1.0f, t / attack) : 1.0f;
    const float fall = release > 0.0f ? std::min(1.0f, (length - t) / release) : 1.0f;
    // Taking the smaller ramp lets them overlap in a short note: length, attack and release of 0.1
    // peak at 0.5.
    return std::min(rise, fall);
}

float Sine(double phase) {
    return static_cast<float>(std::sin(phase * 6.283185307179586));
}

float Triangle(double phase) {
    // Subtracting the floor keeps f in the 0 to 1 range for negative phases too.
    const double f = phase - std::floor(phase);
    return static_cast<float>(f < 0.5 ? 4.0 * f - 1.0 : 3.0 - 4.0 * f);
}

float SoftSaw(double phase) {
    return 0.6f * Sine(phase) + 0.25f * Sine(2.0 * phase) + 0.12f * Sine(3.0 * phase) +
           0.05f * Sine(4.0 * phase);
}

float NoteHz(float note) {
    return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f);
}

std::vector<float> Silence(float seconds, int sampleRate) {
    return std::vector<float>(static_cast<std::size_t>(std::max(0.0f, seconds) * sampleRate), 0.0f);
}

void Normalize(std::vector<float>& samples, float peak) {
    float top = 0.0f;
    for (float s : samples) top = std::max(top, std::abs(s));
    if (top <= 0.0f) return;
    const float k = peak / top;
    for (float& s : samples) s *= k;
}

void FadeEdges(std::vector<float>& samples, int sampleRate, float fadeInMs, float fadeOutMs) {
    const std::size_t n = samples.size();
    const auto in = std::min(n, static_cast<std::size_t>(fadeInMs * 0.001f * sampleRate));
    // Capped at the clip's length; in a clip shorter than both fades together, the overlapping
    // samples are scaled by both.
    const auto out = std::min(n, static_cast<std::size_t>(fadeOutMs * 0.001f * sampleRate));
    for (std::size_t i = 0; i < in; ++i) samples[i] *= static_cast<float>(i) / in;
    for (std::size_t i = 0; i < out; ++i) samples[n - 1 - i] *= static_cast<float>(i) / out;
}

void AddTone(std::vector<float>& out, int sampleRate, float start, float hz, float length,
             float gain, float attack, float decay) {
    const auto first = static_cast<std::size_t>(std::max(0.0f, start) * sampleRate);
    const auto count = static_cast<std::size_t>(length * sampleRate);
    // A note running past the buffer is cut there, before its release has finished.
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
        const float t = static_cast<float>(i) / sampleRate;
        const float release = std::min(1.0f, (length - t) / 0.02f);  // no click at the end
        out[first + i] +=
            gain * Pluck(t, attack, decay) * release * Sine(static_cast<double>(hz) * t);
    }
}

}  // namespace platform::synth
