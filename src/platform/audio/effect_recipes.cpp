// The combat sounds. Short (mostly under half a second), built around one clear feature each
// (a thump, a sweep, a shimmer, a crackle) so they stay apart from each other in a busy fight,
// and lowpassed or kept to sines where they could turn shrill.
#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "platform/audio/clip_names.h"
#include "platform/audio/clip_synthesis.h"
#include "platform/audio/synth_tools.h"

namespace platform::synth {
namespace {

/// Fills `seconds` of samples from `sample(t)` (t in seconds).
std::vector<float> Render(float seconds, int rate, const std::function<float(float)>& sample) {
    std::vector<float> out = Silence(seconds, rate);
    // `sample` is called once per sample, in order of time. The recipes rely on this: their noise,
    // filters and sweeps advance one step per call. They may capture locals by reference because
    // the calls are over before Render returns.
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = sample(static_cast<float>(i) / rate);
    return out;
}

/// A sine whose frequency glides exponentially from `from` to `to` Hz over `seconds`.
struct Sweep {
    float from, to, seconds;
    int rate;
    double phase = 0.0;
    float Next(float t) {
        // Past `seconds` the glide is finished and the pitch holds at `to`.
        const float k = std::min(1.0f, t / seconds);
        // The phase, in cycles, is accumulated so that it stays continuous while the frequency
        // moves; Next must therefore be called exactly once per sample. The glide is even in
        // pitch: halfway from 1400 to 180 Hz it is at about 502 Hz, their geometric mean, not 790.
        phase += from * std::pow(to / from, k) / rate;
        return Sine(phase);
    }
};

std::vector<float> Thump(int rate, float seconds, float from, float to, float decay, float noise,
                         std::uint32_t seed) {
    // The pitch drop takes the first 60% of the clip: Impact falls from 140 to 55 Hz in 0.15 s of
    // its 0.25 s, then stays there.
    Sweep body{from, to, seconds * 0.6f, rate};
    Noise n(seed);
    LowPass lp(1800.0f, rate);
    return Render(seconds, rate, [&](float t) {
        return Pluck(t, 0.002f, decay) * body.Next(t) +
               noise * Pluck(t, 0.001f, 0.025f) * lp.Run(n.Next());
    });
}

std::vector<float> Impact(int rate) {
    return Thump(rate, 0.25f, 140.0f, 55.0f, 0.07f, 0.6f, 11);
}
std::vector<float> MinionHit(int rate) {
    return Thump(rate, 0.12f, 320.0f, 160.0f, 0.03f, 0.4f, 12);
}
std::vector<float> MonsterSlam(int rate) {
    // Noise gain 0 leaves only the body of the thump; the rumble added below is darker (280 Hz
    // cutoff against 1800) and decays more slowly than Thump's own noise burst.
    std::vector<float> out = Thump(rate, 0.65f, 90.0f, 32.0f, 0.2f, 0.0f, 13);
    Noise n(14);
    LowPass lp(280.0f, rate);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] += 0.7f * Pluck(static_cast<float>(i) / rate, 0.005f, 0.18f) * lp.Run(n.Next());
    return out;
}

/// Filtered noise whose cutoff rises and falls: air moving past.
std::vector<float> Air(int rate, float seconds, float low, float high, std::uint32_t seed) {
    Noise n(seed);
    LowPass lp(low, rate);
    return Render(seconds, rate, [&](float t) {
        // Half a sine: 0 at both ends, 1 in the middle. It scales the loudness directly and the
        // cutoff by its square, so the sound brightens late and darkens early. A quarter of the
        // way through Whoosh, k * k is 0.5 and the cutoff 300 + 2100 * 0.5 = 1350 Hz.
        const float k = std::sin(3.14159265f * t / seconds);
        lp.SetCutoff(low + (high - low) * k * k, rate);
        return 2.5f * k * lp.Run(n.Next());
    });
}

std::vector<float> Whoosh(int rate) {
    return Air(rate, 0.35f, 300.0f, 2400.0f, 21);
}
std::vector<float> Dash(int rate) {
    std::vector<float> out = Air(rate, 0.3f, 400.0f, 3000.0f, 22);
    Sweep rise{280.0f, 900.0f, 0.3f, rate};
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / rate;
        out[i] += 0.25f * Gate(t, 0.3f, 0.02f, 0.15f) * rise.Next(t);
    }
    return out;
}

std::vector<float> Shield(int rate) {
    return Render(0.7f, rate, [&](float t) {
        // The wobble scales the whole elapsed phase, not just the current step, so the pitch swing
        // widens as the clip goes on.
        const float wobble = 1.0f + 0.004f * Sine(6.0 * t);
        float s = 0.0f;
        for (float hz : {523.25f, 659.25f, 783.99f, 1046.5f})
            s += Sine(static_cast<double>(hz * wobble) * t);
        return 0.25f * Pluck(t, 0.03f, 0.22f) * s;
    });
}

std::vector<float> Warp(int rate) {
    Sweep down{1400.0f, 180.0f, 0.25f, rate};
    Sweep up{180.0f, 1200.0f, 0.25f, rate};
    return Render(0.5f, rate, [&](float t) {
        const float trem = 0.7f + 0.3f * Sine(24.0 * t);
        // `up` gets time counted from the switch, so it starts at the 180 Hz where `down` arrives.
        const float a = t < 0.25f ? down.Next(t) : up.Next(t - 0.25f);
        return 0.6f * trem * Gate(t, 0.5f, 0.01f, 0.12f) * a;
    });
}

/// Fire: a low roar with sparse crackles.
float FireSample(Noise& n, LowPass& roar, LowPass& crackle, float& pop) {
    const float r = roar.Run(n.Next());
    const float c = crackle.Run(n.Next());
    if (n.Next() > 0.9993f) pop = 1.0f;
    // Decays per sample, not per second: a pop halves in about 173 samples, 3.6 ms at 48000 Hz and
    // half that at 96000. A new pop resets the level to 1 instead of adding to it.
    pop *= 0.996f;
    return 1.6f * r + 0.8f * pop * c;
}

std::vector<float> Burn(int rate) {
    Noise n(31);
    LowPass roar(500.0f, rate), crackle(3500.0f, rate);
    float pop = 0.0f;
    return Render(0.45f, rate, [&](float t) {
        return Gate(t, 0.45f, 0.02f, 0.25f) * FireSample(n, roar, crackle, pop);
    });
}

/// A seamless loop: `seconds` plus a crossfade whose tail is mixed into the start.
std::vector<float> LoopOf(std::vector<float> longer, int rate, float seconds, float fade) {
    // `longer` must hold at least n + f samples; FireLoop renders 2.25 s for a 2 s loop and a 0.25
    // s fade.
    const auto n = static_cast<std::size_t>(seconds * rate);
    const auto f = static_cast<std::size_t>(fade * rate);
    std::vector<float> out(longer.begin(), longer.begin() + static_cast<long>(n));
    for (std::size_t i = 0; i < f; ++i) {
        const float k = static_cast<float>(i) / f;
        // At i = 0 the output is longer[n], the sample that follows the loop's last one, longer[n
        // - 1], so the wrap is continuous. The weights then shift to the original start by the end
        // of the fade.
        out[i] = out[i] * k + longer[n + i] * (1.0f - k);
    }
    return out;
}

std::vector<float> FireLoop(int rate) {
    Noise n(32);
    LowPass roar(420.0f, rate), crackle(3200.0f, rate);
    float pop = 0.0f;
    std::vector<float> longer =
        Render(2.25f, rate, [&](float) { return FireSample(n, roar, crackle, pop); });
    return LoopOf(std::move(longer), rate, 2.0f, 0.25f);
}

/// Whole cycles of every partial in one second: the hum loops without a seam.
std::vector<float> RecallHum(int rate) {
    return Render(1.0f, rate, [&](float t) {
        // Keep each frequency here a whole number of Hz, or the loop gets a seam. 661 instead of
        // 660 drifts against the other partials by one cycle, which is complete when the second
        // ends.
        const float swell = 0.75f + 0.25f * Sine(2.0 * t);
        return swell * (0.5f * Sine(110.0 * t) + 0.3f * Sine(220.0 * t) + 0.15f * Sine(330.0 * t) +
                        0.08f * Sine(661.0 * t));
    });
}

std::vector<float> MonsterGrowl(int rate) {
    Noise n(41);
    LowPass lp(650.0f, rate), rough(900.0f, rate);
    double phase = 0.0;
    return Render(1.2f, rate, [&](float t) {
        // The last term is a plain sine in radians: 2.6 * 1.2 is about pi, so it gives one rise
        // and fall over the whole growl, under the quicker 5.5 Hz waver.
        const float hz = 62.0f + 10.0f * Sine(5.5 * t) + 14.0f * std::sin(2.6f * t);
        phase += hz / rate;
        // The second voice is a fifth higher. The phase must not be wrapped to 0..1, since 1.5
        // times a wrapped phase would jump by half a cycle.
        const float voice = SoftSaw(phase) + 0.5f * SoftSaw(phase * 1.5);
        return Gate(t, 1.2f, 0.12f, 0.4f) * (lp.Run(voice) + 0.35f * rough.Run(n.Next()));
    });
}

std::vector<float> ChainBreak(int rate) {
    Noise n(51);
    return Render(0.5f, rate, [&](float t) {
        float ring = 0.0f;
        for (float hz : {1180.0f, 1710.0f, 2430.0f, 3070.0f}) ring += Sine(hz * t) / (hz / 1180.0f);
        // A second, weaker strike 90 ms after the first; the test keeps negative times out of
        // Pluck.
        const float second = t > 0.09f ? Pluck(t - 0.09f, 0.001f, 0.08f) : 0.0f;
        return 0.5f * (Pluck(t, 0.001f, 0.1f) + 0.6f * second) * ring +
               0.4f * Pluck(t, 0.0005f, 0.01f) * n.Next();
    });
}

std::vector<float> TowerShot(int rate) {
    Sweep zap{1600.0f, 260.0f, 0.3f, rate};
    Noise n(61);
    LowPass lp(2500.0f, rate);
    return Render(0.35f, rate, [&](float t) {
        return Pluck(t, 0.003f, 0.09f) * (0.8f * zap.Next(t) + 0.3f * lp.Run(n.Next()));
    });
}

using Recipe = std::vector<float> (*)(int);

const std::map<std::string, Recipe, std::less<>>& Effects() {
    static const std::map<std::string, Recipe, std::less<>> recipes = {
        {std::string(clips::kImpact), Impact},
        {std::string(clips::kWhoosh), Whoosh},
        {std::string(clips::kDash), Dash},
        {std::string(clips::kShield), Shield},
        {std::string(clips::kWarp), Warp},
        {std::string(clips::kBurn), Burn},
        {std::string(clips::kFireLoop), FireLoop},
        {std::string(clips::kRecallHum), RecallHum},
        {std::string(clips::kMonsterGrowl), MonsterGrowl},
        {std::string(clips::kChainBreak), ChainBreak},
        {std::string(clips::kMonsterSlam), MonsterSlam},
        {std::string(clips::kTowerShot), TowerShot},
        {std::string(clips::kMinionHit), MinionHit},
    };
    return recipes;
}

}  // namespace

bool MakeEffect(std::string_view name, int rate, SoundClip& clip) {
    const auto found = Effects().find(name);
    if (found == Effects().end()) return false;
    clip.samples = found->second(rate);
    clip.loops = name == clips::kFireLoop || name == clips::kRecallHum;
    // Loops are left unfaded, since a fade at the edges would be heard as a dip on every repeat.
    if (!clip.loops) FadeEdges(clip.samples, rate, 0.5f, 8.0f);
    Normalize(clip.samples, name == clips::kMinionHit ? 0.45f : 0.7f);
    return true;
}

}  // namespace platform::synth
