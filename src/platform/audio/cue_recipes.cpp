// The tonal cues: progression (level-up, gold), the four pings, the interface click and the
// match announcements. Bell-like sines on a pentatonic footing, so two at once still agree.
#include <cmath>
#include <initializer_list>
#include <map>
#include <string>

#include "platform/audio/clip_names.h"
#include "platform/audio/clip_synthesis.h"
#include "platform/audio/synth_tools.h"

namespace platform::synth {
namespace {

struct Note {
    float start;  ///< seconds
    float midi;
    float length;
    float gain = 1.0f;
};

/// A bell: the note with a quieter octave and twelfth above it.
void Bell(std::vector<float>& out, int rate, const Note& n, float decay) {
    const float hz = NoteHz(n.midi);
    // The octave and twelfth get 0.3 and 0.1 of the gain and a shorter decay, so a note starts
    // bright and mellows towards its fundamental.
    AddTone(out, rate, n.start, hz, n.length, n.gain, 0.004f, decay);
    AddTone(out, rate, n.start, hz * 2.0f, n.length, 0.3f * n.gain, 0.002f, decay * 0.5f);
    AddTone(out, rate, n.start, hz * 3.0f, n.length, 0.1f * n.gain, 0.002f, decay * 0.3f);
}

// Notes are summed into one buffer, so they may overlap. Each table below keeps start plus length
// inside `seconds`: LevelUp's last note ends at 0.24 + 0.75 = 0.99 s of 1.0.
std::vector<float> Bells(int rate, float seconds, float decay, std::initializer_list<Note> notes) {
    std::vector<float> out = Silence(seconds, rate);
    for (const Note& n : notes) Bell(out, rate, n, decay);
    return out;
}

/// A horn: a soft saw under a slow attack, for the announcements.
void Horn(std::vector<float>& out, int rate, const Note& n) {
    const float hz = NoteHz(n.midi);
    // One filter per note, so no horn inherits the state left by the one before.
    LowPass lp(1400.0f, rate);
    const auto first = static_cast<std::size_t>(n.start * rate);
    // Stops at the end of the note or of the buffer, whichever comes first, so a note that
    // outlasts the clip is cut off.
    for (std::size_t i = 0; first + i < out.size() && i < n.length * rate; ++i) {
        const float t = static_cast<float>(i) / rate;
        // The vibrato is added to the phase, not the frequency, so it does not build up: 0.003 of
        // a cycle at 5 Hz bends the pitch by at most about 0.09 Hz.
        const double phase = static_cast<double>(hz) * t + 0.003 * Sine(5.0 * t);
        out[first + i] += n.gain * Gate(t, n.length, 0.04f, 0.18f) * lp.Run(SoftSaw(phase));
    }
}

std::vector<float> Horns(int rate, float seconds, std::initializer_list<Note> notes) {
    std::vector<float> out = Silence(seconds, rate);
    for (const Note& n : notes) Horn(out, rate, n);
    return out;
}

// MIDI 72, 76, 79 and 84 are C, E, G and the C above, 80 ms apart.
std::vector<float> LevelUp(int rate) {
    return Bells(rate, 1.0f, 0.25f,
                 {{0.0f, 72, 0.5f}, {0.08f, 76, 0.5f}, {0.16f, 79, 0.5f}, {0.24f, 84, 0.75f}});
}
std::vector<float> Gold(int rate) {
    return Bells(rate, 0.45f, 0.08f, {{0.0f, 91, 0.25f, 0.8f}, {0.07f, 96, 0.35f}});
}
std::vector<float> PingAttack(int rate) {
    return Bells(rate, 0.3f, 0.05f, {{0.0f, 88, 0.12f}, {0.11f, 88, 0.15f}});
}
// Falls a fourth (81 to 76), where PingOnMyWay rises a fifth (76 to 83) and PingAttack repeats one
// note, so the contour tells them apart.
std::vector<float> PingDefend(int rate) {
    return Bells(rate, 0.4f, 0.1f, {{0.0f, 81, 0.18f}, {0.14f, 76, 0.24f}});
}
std::vector<float> PingDanger(int rate) {
    std::vector<float> out = Silence(0.45f, rate);
    for (float start : {0.0f, 0.13f, 0.26f})
        for (std::size_t i = 0; i < static_cast<std::size_t>(0.09f * rate); ++i) {
            const float t = static_cast<float>(i) / rate;
            // The index is not checked against the buffer, so the times must fit: the last pulse
            // ends at 0.26 + 0.09 = 0.35 s of 0.45. Starts 0.13 s apart leave 40 ms of silence
            // between pulses.
            out[static_cast<std::size_t>(start * rate) + i] +=
                Gate(t, 0.09f, 0.005f, 0.03f) * Triangle(NoteHz(74) * t);
        }
    return out;
}
std::vector<float> PingOnMyWay(int rate) {
    return Bells(rate, 0.4f, 0.1f, {{0.0f, 76, 0.18f}, {0.12f, 83, 0.26f}});
}
std::vector<float> UiClick(int rate) {
    Noise n(71);
    std::vector<float> out = Silence(0.05f, rate);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / rate;
        out[i] = Pluck(t, 0.0005f, 0.006f) * (Sine(1900.0 * t) + 0.2f * n.Next());
    }
    return out;
}
std::vector<float> Welcome(int rate) {
    return Horns(rate, 1.8f,
                 {{0.0f, 67, 0.25f, 0.7f},
                  {0.22f, 72, 0.25f, 0.7f},
                  {0.44f, 76, 0.25f, 0.7f},
                  {0.66f, 79, 1.1f},
                  {0.66f, 72, 1.1f, 0.5f}});
}
std::vector<float> MinionsSoon(int rate) {
    return Horns(rate, 1.3f, {{0.0f, 74, 0.35f}, {0.4f, 69, 0.35f}, {0.8f, 74, 0.45f}});
}
std::vector<float> MinionsSpawned(int rate) {
    std::vector<float> out = Horns(
        rate, 1.4f,
        {{0.0f, 69, 0.2f, 0.6f}, {0.2f, 74, 1.0f}, {0.2f, 78, 1.0f, 0.6f}, {0.2f, 81, 1.0f, 0.5f}});
    // The drum's envelope is shifted by 0.2 s to land with the chord. Its 70 Hz sine runs from the
    // start of the clip and has done exactly 14 cycles by then, so it begins the hit at phase
    // zero.
    Noise n(72);
    LowPass lp(900.0f, rate);
    for (std::size_t i = 0; i < out.size(); ++i)  // a drum under the chord
        out[i] += 0.9f * Pluck(static_cast<float>(i) / rate - 0.2f, 0.002f, 0.12f) *
                  (lp.Run(n.Next()) + Sine(70.0 * i / rate));
    return out;
}
std::vector<float> StartGame(int rate) {
    return Bells(rate, 1.2f, 0.3f,
                 {{0.0f, 60, 0.8f, 0.6f},
                  {0.06f, 67, 0.8f, 0.6f},
                  {0.12f, 72, 0.9f},
                  {0.18f, 76, 0.9f},
                  {0.24f, 79, 0.95f}});
}

using Recipe = std::vector<float> (*)(int);

struct CueRecipe {
    Recipe make;
    bool positioned;  ///< level-up and gold sound where they happen
};

// Built once, on the first call. std::less<> lets MakeCue look up a string_view without building a
// std::string.
const std::map<std::string, CueRecipe, std::less<>>& Cues() {
    static const std::map<std::string, CueRecipe, std::less<>> recipes = {
        {std::string(clips::kLevelUp), {LevelUp, true}},
        {std::string(clips::kGold), {Gold, true}},
        {std::string(clips::kPingAttack), {PingAttack, false}},
        {std::string(clips::kPingDefend), {PingDefend, false}},
        {std::string(clips::kPingDanger), {PingDanger, false}},
        {std::string(clips::kPingOnMyWay), {PingOnMyWay, false}},
        {std::string(clips::kUiClick), {UiClick, false}},
        {std::string(clips::kWelcome), {Welcome, false}},
        {std::string(clips::kMinionsSoon), {MinionsSoon, false}},
        {std::string(clips::kMinionsSpawned), {MinionsSpawned, false}},
        {std::string(clips::kStartGame), {StartGame, false}},
    };
    return recipes;
}

}  // namespace

bool MakeCue(std::string_view name, int rate, SoundClip& clip) {
    const auto found = Cues().find(name);
    // Returns before touching the clip, so the next family of recipes gets it unchanged.
    if (found == Cues().end()) return false;
    clip.samples = found->second.make(rate);
    clip.positioned = found->second.positioned;
    FadeEdges(clip.samples, rate, 0.5f, 10.0f);
    // Runs after the fade, so the level is set on the samples as they will be played.
    Normalize(clip.samples, name == clips::kUiClick ? 0.4f : 0.6f);
    return true;
}

}  // namespace platform::synth
