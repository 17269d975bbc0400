// The small instruments our clips are built from: oscillators, envelopes, a one-pole filter and
// a seeded noise source. Everything is a pure function of its arguments, so a clip comes out the
// same on every run and machine (up to the platform's float maths).
#pragma once

#include <cstdint>
#include <vector>

namespace platform::synth {

inline constexpr float kTwoPi = 6.28318530718f;

/// Noise in [-1, 1] from a fixed seed (xorshift32): the same sequence every run.
class Noise {
  public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
    float Next();

  private:
    std::uint32_t state_;
};

/// A one-pole low-pass filter; `cutoff` in Hz.
class LowPass {
  public:
    LowPass(float cutoff, int sampleRate) { SetCutoff(cutoff, sampleRate); }
    void SetCutoff(float cutoff, int sampleRate);
    float Run(float x) {
        y_ += a_ * (x - y_);
        return y_;
    }

  private:
    float a_ = 1.0f;
    float y_ = 0.0f;
};

/// Attack-decay envelope: rises linearly over `attack` seconds, then falls exponentially with
/// time constant `decay` seconds. 0 before t = 0.
float Pluck(float t, float attack, float decay);
/// Attack-hold-release envelope over a note of `length` seconds: linear rise, flat, linear fall.
float Gate(float t, float length, float attack, float release);

/// Band-limited enough waves for short cues: phase in cycles.
float Sine(double phase);
float Triangle(double phase);
/// A soft saw: the first few harmonics only, so it never sounds harsh.
float SoftSaw(double phase);

/// Frequency of a MIDI note number (69 = A4 = 440 Hz).
float NoteHz(float note);

/// A buffer of `seconds` of silence at `sampleRate`.
std::vector<float> Silence(float seconds, int sampleRate);
/// Scales `samples` so their peak is `peak` (no-op on silence).
void Normalize(std::vector<float>& samples, float peak);
/// Short linear fades at both ends (milliseconds), so a clip never clicks in or out.
void FadeEdges(std::vector<float>& samples, int sampleRate, float fadeInMs, float fadeOutMs);
/// Adds a sine note with a pluck envelope into `out` from `start` seconds.
void AddTone(std::vector<float>& out, int sampleRate, float start, float hz, float length,
             float gain, float attack, float decay);

}  // namespace platform::synth
