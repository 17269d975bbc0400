// Simple CPU particles: emitted at the object, simulated every frame in world space, drawn by
// the window back end as round, camera-facing discs.
//
// Each emitter has its own random stream, seeded from the world's Rng when it wakes, so runs
// with the same world seed repeat exactly and effects never shift the game's random numbers
// beyond that one draw.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "platform/device/random.h"
#include "platform/scene/component.h"

namespace platform {

struct ParticleSettings {
    /// Seconds of emission per Play when not looping.
    float duration = 1.0f;
    bool looping = true;
    /// Particles per second while emitting (0: only Emit).
    float rateOverTime = 10.0f;
    /// Seconds each particle lives. Limits: > 0.
    float lifetime = 1.0f;
    /// Initial speed, world units per second, uniform in [min, max].
    float startSpeedMin = 1.0f;
    float startSpeedMax = 2.0f;
    /// Diameter, world units, blended from start to end over the lifetime.
    float startSize = 0.3f;
    float endSize = 0.1f;
    glm::vec4 startColor{1.0f};
    glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
    /// Emission axis in the object's local space, and the cone's half angle around it, degrees.
    glm::vec3 direction{0.0f, 1.0f, 0.0f};
    float spreadDegrees = 25.0f;
    /// Particles start uniformly inside a sphere of this radius around the object.
    float shapeRadius = 0.0f;
    /// World units per second squared.
    glm::vec3 gravity{0.0f};
    /// Particles beyond this count are not emitted. Limits: >= 0.
    int maxParticles = 256;
    bool playOnAwake = false;
    /// Multiplies the frame time.
    float simulationSpeed = 1.0f;
};

struct Particle {
    glm::vec3 position;
    glm::vec3 velocity;
    float age;  // seconds since emission
};

class ParticleEmitter : public Component {
  public:
    ParticleSettings settings;

    ParticleEmitter() = default;
    explicit ParticleEmitter(const ParticleSettings& s) : settings(s) {}

    /// Starts (or restarts) emitting; plays emitters on child objects too unless told not to.
    void Play(bool withChildren = true);
    /// Stops emitting; live particles finish their lives unless `clear`.
    void Stop(bool withChildren = true, bool clear = false);
    /// Emits `count` particles now, whether playing or not (capped by maxParticles).
    void Emit(int count);
    void Clear() { particles_.clear(); }

    /// Between Play and Stop, and until a non-looping emission has run out and its last
    /// particle has died.
    bool IsPlaying() const;
    /// Playing and still within the emission duration.
    bool IsEmitting() const;
    /// Playing or still showing particles.
    bool IsAlive() const { return IsPlaying() || !particles_.empty(); }

    const std::vector<Particle>& Particles() const { return particles_; }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    /// Size and colour of a particle at its age.
    float SizeOf(const Particle& p) const;
    glm::vec4 ColorOf(const Particle& p) const;

    /// Advances every particle and the emission by `dt` seconds (Update calls it each frame).
    void Simulate(float dt);

  protected:
    void Awake() override;
    void Update() override;

  private:
    void EmitOne();
    float LifeFraction(const Particle& p) const;

    std::vector<Particle> particles_;
    Random random_;
    float playTime_ = 0.0f;         // seconds since Play
    double emitAccumulator_ = 0.0;  // fractional particles owed by the rate
    bool playing_ = false;
};

}  // namespace platform
