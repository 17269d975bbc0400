/*
 * Turns queued commands and volume settings into interleaved stereo. Send puts a command in the
 * ring; Mix drains the ring at the start of a buffer, adds up the active voices, then applies the
 * master volume and clamps. Only Mix and the methods it calls touch the voices, so these need no
 * lock. The volumes and counters cross threads as relaxed atomics, as no other data depends on
 * their order.
 */
#include "platform/audio/mixer.h"

#include <algorithm>

namespace platform {

bool Mixer::Send(const MixCommand& command) {
    if (queue_.Push(command)) return true;
    dropped_.fetch_add(1, std::memory_order_relaxed);
    return false;
}

void Mixer::SetVolumes(const AudioVolumes& v) {
    master_.store(std::clamp(v.master, 0.0f, 1.0f), std::memory_order_relaxed);
    music_.store(std::clamp(v.music, 0.0f, 1.0f), std::memory_order_relaxed);
    effects_.store(std::clamp(v.effects, 0.0f, 1.0f), std::memory_order_relaxed);
}

AudioVolumes Mixer::Volumes() const {
    return {master_.load(std::memory_order_relaxed), music_.load(std::memory_order_relaxed),
            effects_.load(std::memory_order_relaxed)};
}

void Mixer::Apply(const MixCommand& c) {
    if (c.kind == MixCommand::Kind::StopAll) {
        for (Voice& v : voices_) v.clip = nullptr;
        return;
    }
    if (c.voice >= kMaxVoices) return;
    Voice& v = voices_[c.voice];
    switch (c.kind) {
        case MixCommand::Kind::Play:
            // MixVoice relies on this: it reads a sample right after wrapping, so an empty looping
            // clip would be read out of range.
            v.clip = c.clip && !c.clip->samples.empty() ? c.clip : nullptr;
            v.position = 0;
            v.left = c.left;
            v.right = c.right;
            // Without this the new sound would ramp from the gains of the voice's previous one.
            v.fresh = true;
            v.loop = c.loop;
            break;
        case MixCommand::Kind::Stop:
            v.clip = nullptr;
            break;
        case MixCommand::Kind::SetGains:
            v.left = c.left;
            v.right = c.right;
            break;
        case MixCommand::Kind::StopAll:
            break;
    }
}

void Mixer::MixVoice(Voice& v, float* out, int frames, float music, float effects) {
    const float bus = v.clip->bus == AudioBus::Music ? music : effects;
    const float toLeft = v.left * bus, toRight = v.right * bus;
    if (v.fresh) {
        v.lastLeft = toLeft;
        v.lastRight = toRight;
        v.fresh = false;
    }
    const float stepLeft = (toLeft - v.lastLeft) / static_cast<float>(frames);
    const float stepRight = (toRight - v.lastRight) / static_cast<float>(frames);
    const float* samples = v.clip->samples.data();
    const std::size_t length = v.clip->samples.size();
    float gl = v.lastLeft, gr = v.lastRight;
    for (int i = 0; i < frames; ++i) {
        // Tested before reading, so a clip that ends exactly with the buffer still counts as
        // sounding and is released by the next Mix.
        if (v.position >= length) {
            if (!v.loop) {
                v.clip = nullptr;
                break;
            }
            v.position = 0;
        }
        const float s = samples[v.position++];
        gl += stepLeft;
        gr += stepRight;
        out[2 * i] += s * gl;
        out[2 * i + 1] += s * gr;
    }
    // Stores the target, not the summed gl and gr, so rounding errors do not carry over between
    // buffers.
    v.lastLeft = toLeft;
    v.lastRight = toRight;
}

void Mixer::Mix(float* out, int frames) {
    std::fill(out, out + 2 * frames, 0.0f);
    // Leaves commands queued for the next real buffer and keeps the ramps from dividing by zero.
    if (frames <= 0) return;
    MixCommand command;
    while (queue_.Pop(command)) Apply(command);
    const float music = music_.load(std::memory_order_relaxed);
    const float effects = effects_.load(std::memory_order_relaxed);
    const float master = master_.load(std::memory_order_relaxed);
    int sounding = 0;
    for (Voice& v : voices_) {
        if (!v.clip) continue;
        MixVoice(v, out, frames, music, effects);
        sounding += v.clip ? 1 : 0;
    }
    // The master volume ramps over the buffer too.
    const float from = lastMaster_ < 0.0f ? master : lastMaster_;
    // A negative lastMaster_ means nothing has been mixed yet, so the first buffer starts at full
    // master level with step 0.
    const float step = (master - from) / static_cast<float>(frames);
    float g = from;
    for (int i = 0; i < frames; ++i) {
        g += step;
        out[2 * i] = std::clamp(out[2 * i] * g, -1.0f, 1.0f);
        out[2 * i + 1] = std::clamp(out[2 * i + 1] * g, -1.0f, 1.0f);
    }
    lastMaster_ = master;
    sounding_.store(sounding, std::memory_order_relaxed);
}

}  // namespace platform
