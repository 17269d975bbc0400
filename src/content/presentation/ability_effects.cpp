/*
 * Maps each AbilityEffect to a fixed set of particle settings and builds an emitter from it.
 * AddAbilityEffect creates the child object, and Settings supplies the numbers, starting from
 * Burst for effects that play once and from the ParticleSettings defaults for those that keep
 * running. For a one-shot effect, rate times duration gives the particles it wants to emit, so
 * maxParticles has to be kept in step when either is changed.
 */
#include "content/presentation/ability_effects.h"

#include "platform/scene/world.h"

namespace VYR::Content {

namespace {

using platform::ParticleSettings;

// Base for the one-shot effects: looping is off, so emission ends after `duration` seconds, while
// particles already out live on for `lifetime`.
ParticleSettings Burst(float lifetime, float rate, float duration) {
    ParticleSettings s;
    s.looping = false;
    s.lifetime = lifetime;
    s.rateOverTime = rate;
    s.duration = duration;
    return s;
}

ParticleSettings Settings(AbilityEffect effect) {
    switch (effect) {
        case AbilityEffect::DashDust: {
            // With a rate of 0 the emission over time yields nothing, so the particles have to be
            // emitted by an explicit request to the emitter.
            ParticleSettings s = Burst(0.9f, 0.0f, 0.1f);
            s.startSize = 1.6f;
            s.endSize = 2.6f;
            s.startSpeedMin = s.startSpeedMax = 0.3f;
            s.startColor = {0.62f, 0.52f, 0.40f, 0.8f};
            s.endColor = {0.62f, 0.52f, 0.40f, 0.0f};
            return s;
        }
        case AbilityEffect::DashArrival: {
            // 400 per second for 0.12 s makes about 48 particles, under the cap of 60.
            ParticleSettings s = Burst(0.5f, 400.0f, 0.12f);
            s.startSpeedMin = 3.0f;
            s.startSpeedMax = 6.0f;
            s.spreadDegrees = 70.0f;
            s.startSize = 0.5f;
            s.endSize = 0.1f;
            s.startColor = {1.0f, 0.92f, 0.6f, 1.0f};
            s.endColor = {1.0f, 0.6f, 0.2f, 0.0f};
            s.maxParticles = 60;
            return s;
        }
        case AbilityEffect::StanceShield: {
            // One still disc rather than a spray: rate 0, no speed, equal start and end size. Its
            // alpha falls only from 0.55 to 0.45, so it stays visible for its whole 10 s lifetime
            // instead of fading out.
            ParticleSettings s = Burst(10.0f, 0.0f, 0.1f);
            s.startSpeedMin = s.startSpeedMax = 0.0f;
            s.startSize = s.endSize = 1.5f;
            s.startColor = {1.0f, 0.80f, 0.35f, 0.55f};
            s.endColor = {1.0f, 0.80f, 0.35f, 0.45f};
            return s;
        }
        case AbilityEffect::StanceThrust: {
            // A narrow jet along +z: 500 per second for 0.1 s gives 50 particles, exactly the cap,
            // so a higher rate or longer duration needs a higher cap.
            ParticleSettings s = Burst(0.35f, 500.0f, 0.1f);
            s.direction = {0.0f, 0.0f, 1.0f};
            s.spreadDegrees = 12.0f;
            s.startSpeedMin = 10.0f;
            s.startSpeedMax = 14.0f;
            s.startSize = 0.45f;
            s.endSize = 0.1f;
            s.startColor = {0.9f, 0.95f, 1.0f, 1.0f};
            s.endColor = {0.6f, 0.8f, 1.0f, 0.0f};
            s.maxParticles = 50;
            return s;
        }
        case AbilityEffect::StanceGuard: {
            // Not built on Burst, so it is not limited to one short emission; at 30 per second and
            // 0.6 s of life about 18 particles are alive at a time.
            ParticleSettings s;
            s.rateOverTime = 30.0f;
            s.lifetime = 0.6f;
            s.shapeRadius = 0.8f;
            s.startSpeedMin = 0.2f;
            s.startSpeedMax = 0.6f;
            s.startSize = 0.5f;
            s.endSize = 0.2f;
            s.startColor = {1.0f, 0.85f, 0.4f, 0.8f};
            s.endColor = {1.0f, 0.7f, 0.2f, 0.0f};
            return s;
        }
        case AbilityEffect::WarpAura: {
            // Denser than the guard's glow: 40 per second living 0.8 s keeps about 32 alive.
            ParticleSettings s;
            s.rateOverTime = 40.0f;
            s.lifetime = 0.8f;
            s.shapeRadius = 0.9f;
            s.startSpeedMin = 0.8f;
            s.startSpeedMax = 1.6f;
            s.startSize = 0.45f;
            s.endSize = 0.1f;
            s.startColor = {0.45f, 0.75f, 1.0f, 0.9f};
            s.endColor = {0.7f, 0.9f, 1.0f, 0.0f};
            return s;
        }
        case AbilityEffect::WarpFlash: {
            // 600 per second for 0.08 s is about 48 particles, just under the cap of 50.
            ParticleSettings s = Burst(0.45f, 600.0f, 0.08f);
            s.spreadDegrees = 90.0f;
            s.startSpeedMin = 2.0f;
            s.startSpeedMax = 4.0f;
            s.shapeRadius = 0.4f;
            s.startSize = 0.7f;
            s.endSize = 0.1f;
            s.startColor = {0.6f, 0.85f, 1.0f, 1.0f};
            s.endColor = {0.9f, 0.95f, 1.0f, 0.0f};
            s.maxParticles = 50;
            return s;
        }
        case AbilityEffect::Recall: {
            // A column of light rising round the hero, seen over the figure from above.
            ParticleSettings s;
            // The small spread keeps the column narrow, and 60 per second over 1.4 s of life holds
            // about 84 particles in it.
            s.rateOverTime = 60.0f;
            s.lifetime = 1.4f;
            s.shapeRadius = 0.9f;
            s.spreadDegrees = 5.0f;
            s.startSpeedMin = 1.5f;
            s.startSpeedMax = 2.5f;
            s.startSize = 0.7f;
            s.endSize = 0.2f;
            s.startColor = {0.55f, 0.9f, 1.0f, 1.0f};
            s.endColor = {1.0f, 1.0f, 1.0f, 0.0f};
            return s;
        }
        case AbilityEffect::WindGust: {
            // Wider and slower than the stance thrust, with particles that grow as they fade. 240
            // per second for 0.25 s gives about 60, within the cap of 80.
            ParticleSettings s = Burst(0.5f, 240.0f, 0.25f);
            s.direction = {0.0f, 0.0f, 1.0f};
            s.spreadDegrees = 30.0f;
            s.startSpeedMin = 8.0f;
            s.startSpeedMax = 11.0f;
            s.startSize = 0.6f;
            s.endSize = 1.2f;
            s.startColor = {0.85f, 0.95f, 1.0f, 0.7f};
            s.endColor = {0.85f, 0.95f, 1.0f, 0.0f};
            s.maxParticles = 80;
            return s;
        }
        case AbilityEffect::Burn: {
            // Emits for one second, about 60 particles, and then stops by itself; a longer burn
            // needs the effect played again.
            ParticleSettings s = Burst(0.6f, 60.0f, 1.0f);
            s.shapeRadius = 0.4f;
            s.startSpeedMin = 1.0f;
            s.startSpeedMax = 2.0f;
            s.startSize = 0.5f;
            s.endSize = 0.1f;
            s.startColor = {1.0f, 0.6f, 0.1f, 1.0f};
            s.endColor = {1.0f, 0.2f, 0.0f, 0.0f};
            return s;
        }
    }
    // Every enumerator returns above, so this is reached only by a value outside the enum and
    // gives default settings.
    return {};
}

}  // namespace

platform::ParticleEmitter& AddAbilityEffect(platform::GameObject& parent, const char* name,
                                            AbilityEffect effect, const glm::vec3& local) {
    // Parented to `parent`, so the effect moves with it and `local` is an offset in the parent's
    // space.
    platform::GameObject& o = parent.world().CreateObject(name, &parent.transform());
    o.transform().SetLocalPosition(local);
    return o.AddComponent<platform::ParticleEmitter>(Settings(effect));
}

}  // namespace VYR::Content
