// The two music loops, composed here: four bars each, rendered into a buffer of exactly the
// loop's length with every note's tail wrapped round to the start, so the loop has no seam.
//   music_main:   90 bpm, C - Am - F - G; a soft pad, a walking bass, a slow triangle arpeggio.
//   music_battle: 132 bpm, Am - F - C - G; the same instruments driven harder, a kick on every
//                 beat, a snare on two and four, shaken hats, and a short lead motif.
#include <array>
#include <cmath>

#include "platform/audio/clip_names.h"
#include "platform/audio/clip_synthesis.h"
#include "platform/audio/synth_tools.h"

namespace platform::synth {
namespace {

struct Song {
    float bpm;
    std::array<std::array<float, 3>, 4> chords;  ///< MIDI notes of each bar's triad
};

class LoopBuffer {
  public:
    LoopBuffer(float seconds, int rate) : rate_(rate), out_(Silence(seconds, rate)) {}
    void Add(float start, float length, auto&& voice) {
        const auto first = static_cast<std::size_t>(start * rate_);
        const auto count = static_cast<std::size_t>(length * rate_);
        for (std::size_t i = 0; i < count; ++i)
            out_[(first + i) % out_.size()] += voice(static_cast<float>(i) / rate_);
    }
    std::vector<float> Take() { return std::move(out_); }

  private:
    int rate_;
    std::vector<float> out_;
};

void Pad(LoopBuffer& loop, float start, float length, const std::array<float, 3>& chord,
         float gain) {
    for (float note : chord) {
        const float hz = NoteHz(note);
        loop.Add(start, length + 0.6f, [=](float t) {
            return gain * Gate(t, length + 0.6f, 0.4f, 0.8f) *
                   (0.7f * Sine(static_cast<double>(hz) * t) +
                    0.3f * Sine(static_cast<double>(hz * 1.003f) * t));
        });
    }
}

void Pluck(LoopBuffer& loop, float start, float note, float length, float gain, float decay,
           bool triangle) {
    const float hz = NoteHz(note);
    loop.Add(start, length, [=](float t) {
        const double phase = static_cast<double>(hz) * t;
        return gain * synth::Pluck(t, 0.005f, decay) * Gate(t, length, 0.0f, 0.03f) *
               (triangle ? Triangle(phase) : Sine(phase));
    });
}

void Drum(LoopBuffer& loop, float start, float from, float to, float decay, float gain) {
    loop.Add(start, 0.35f, [=](float t) {
        const double phase = from * t + (to - from) * 0.5 * t * t / 0.35;
        return gain * synth::Pluck(t, 0.001f, decay) * Sine(phase);
    });
}

void NoiseHit(LoopBuffer& loop, float start, float decay, float gain, float cutoff, int rate,
              std::uint32_t seed) {
    Noise n(seed);
    LowPass lp(cutoff, rate);
    loop.Add(start, decay * 6.0f, [=](float t) mutable {
        const float x = n.Next();
        return gain * synth::Pluck(t, 0.001f, decay) * (x - lp.Run(x));  // the high part only
    });
}

std::vector<float> MainLoop(int rate) {
    const Song song{90.0f, {{{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}}}};
    const float beat = 60.0f / song.bpm;
    LoopBuffer loop(16 * beat, rate);
    for (int bar = 0; bar < 4; ++bar) {
        const auto& chord = song.chords[bar];
        const float t0 = bar * 4 * beat;
        Pad(loop, t0, 4 * beat, chord, 0.09f);
        for (int b = 0; b < 4; ++b)  // root, root, fifth, root an octave down
            Pluck(loop, t0 + b * beat, chord[0] - (b == 2 ? 17 : 24), beat * 0.9f, 0.35f, 0.5f,
                  false);
        for (int e = 0; e < 8; ++e)  // up and down the chord in eighths
            Pluck(loop, t0 + e * beat * 0.5f, chord[std::array{0, 1, 2, 1}[e % 4]] + 12,
                  beat * 0.5f, 0.12f, 0.25f, true);
    }
    return loop.Take();
}

std::vector<float> BattleLoop(int rate) {
    const Song song{132.0f, {{{57, 60, 64}, {53, 57, 60}, {48, 52, 55}, {55, 59, 62}}}};
    const float beat = 60.0f / song.bpm;
    LoopBuffer loop(16 * beat, rate);
    constexpr std::array<float, 8> kMotif{0, 2, 1, 2, 0, 2, 1, 0};  // chord steps, eighths
    for (int bar = 0; bar < 4; ++bar) {
        const auto& chord = song.chords[bar];
        const float t0 = bar * 4 * beat;
        Pad(loop, t0, 4 * beat, chord, 0.06f);
        for (int e = 0; e < 8; ++e) {
            const float t = t0 + e * beat * 0.5f;
            Pluck(loop, t, chord[0] - 24, beat * 0.45f, 0.3f, 0.15f, true);
            NoiseHit(loop, t, 0.02f, e % 2 ? 0.05f : 0.08f, 6000.0f, rate, 90 + e);
            if (bar % 2 == 1 || e < 4)
                Pluck(loop, t, chord[static_cast<int>(kMotif[e])] + 12, beat * 0.45f, 0.13f, 0.18f,
                      false);
        }
        for (int b = 0; b < 4; ++b) {
            Drum(loop, t0 + b * beat, 120.0f, 45.0f, 0.09f, 0.5f);
            if (b % 2 == 1) NoiseHit(loop, t0 + b * beat, 0.06f, 0.25f, 1200.0f, rate, 80 + b);
        }
    }
    return loop.Take();
}

}  // namespace

bool MakeMusic(std::string_view name, int rate, SoundClip& clip) {
    if (name != clips::kMusicMain && name != clips::kMusicBattle) return false;
    clip.samples = name == clips::kMusicMain ? MainLoop(rate) : BattleLoop(rate);
    clip.loops = true;
    clip.bus = AudioBus::Music;
    clip.positioned = false;
    Normalize(clip.samples, 0.5f);
    return true;
}

}  // namespace platform::synth
