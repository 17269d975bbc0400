#include "platform/render/particle_emitter.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "platform/scene/world.h"

namespace platform {

namespace {
// Two unit vectors perpendicular to `axis` and to each other.
void Basis(const glm::vec3& axis, glm::vec3& u, glm::vec3& v) {
    const glm::vec3 helper = std::abs(axis.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    u = glm::normalize(glm::cross(helper, axis));
    v = glm::cross(axis, u);
}
}  // namespace

void ParticleEmitter::Awake() {
    random_.Seed(world().Rng().NextU64());
    particles_.reserve(static_cast<std::size_t>(std::max(0, settings.maxParticles)));
    if (settings.playOnAwake) Play(false);
}

void ParticleEmitter::Update() {
    Simulate(world().Time().deltaTime);
}

void ParticleEmitter::Play(bool withChildren) {
    playing_ = true;
    playTime_ = 0.0f;
    emitAccumulator_ = 0.0;
    if (!withChildren) return;
    for (Transform* child : transform().Children()) {
        std::vector<ParticleEmitter*> emitters;
        child->gameObject().GetComponents(emitters);
        for (ParticleEmitter* e : emitters) e->Play(true);
    }
}

void ParticleEmitter::Stop(bool withChildren, bool clear) {
    playing_ = false;
    if (clear) particles_.clear();
    if (!withChildren) return;
    for (Transform* child : transform().Children()) {
        std::vector<ParticleEmitter*> emitters;
        child->gameObject().GetComponents(emitters);
        for (ParticleEmitter* e : emitters) e->Stop(true, clear);
    }
}

bool ParticleEmitter::IsEmitting() const {
    return playing_ && (settings.looping || playTime_ < settings.duration);
}

bool ParticleEmitter::IsPlaying() const {
    return playing_ && (IsEmitting() || !particles_.empty());
}

void ParticleEmitter::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleEmitter::EmitOne() {
    if (static_cast<int>(particles_.size()) >= settings.maxParticles) return;
    const float spread = glm::radians(std::clamp(settings.spreadDegrees, 0.0f, 180.0f));
    glm::vec3 axis = transform().TransformDirection(settings.direction);
    axis = glm::length(axis) > 0.0f ? glm::normalize(axis) : glm::vec3(0, 1, 0);
    glm::vec3 u, v;
    Basis(axis, u, v);
    // Uniform over the spherical cap: cos(theta) uniform in [cos(spread), 1].
    const float cosT = 1.0f - random_.Value() * (1.0f - std::cos(spread));
    const float sinT = std::sqrt(std::max(0.0f, 1.0f - cosT * cosT));
    const float phi = glm::two_pi<float>() * random_.Value();
    const glm::vec3 dir = axis * cosT + (u * std::cos(phi) + v * std::sin(phi)) * sinT;
    const float speed = random_.Range(settings.startSpeedMin, settings.startSpeedMax);

    glm::vec3 offset(0.0f);
    if (settings.shapeRadius > 0.0f) {
        // Rejection sampling keeps the draw count variable but the sequence deterministic.
        do
            offset = glm::vec3(random_.Range(-1.0f, 1.0f), random_.Range(-1.0f, 1.0f),
                               random_.Range(-1.0f, 1.0f));
        while (glm::dot(offset, offset) > 1.0f);
        offset *= settings.shapeRadius;
    }
    particles_.push_back(Particle{transform().Position() + offset, dir * speed, 0.0f});
}

void ParticleEmitter::Simulate(float dt) {
    dt *= std::max(0.0f, settings.simulationSpeed);
    if (dt <= 0.0f) return;
    const float lifetime = std::max(settings.lifetime, 1e-3f);
    // Age and move; the dead are swapped out (order is not significant for drawing).
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= lifetime) {
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.velocity += settings.gravity * dt;
        p.position += p.velocity * dt;
        ++i;
    }
    if (!IsEmitting()) return;
    // Emission over the part of this frame that lies within the duration.
    const float emitTime = settings.looping ? dt : std::min(dt, settings.duration - playTime_);
    playTime_ += dt;
    emitAccumulator_ += static_cast<double>(std::max(0.0f, settings.rateOverTime)) * emitTime;
    // The tolerance keeps float rounding of the frame times from losing a particle
    // (ten frames of 0.1 s at 10 per second emit ten).
    const double owed = std::floor(emitAccumulator_ + 1e-6);
    emitAccumulator_ -= owed;
    // More than the cap could never be alive at once: don't loop over the excess.
    Emit(static_cast<int>(std::min(owed, static_cast<double>(std::max(0, settings.maxParticles)))));
}

float ParticleEmitter::LifeFraction(const Particle& p) const {
    return std::clamp(p.age / std::max(settings.lifetime, 1e-3f), 0.0f, 1.0f);
}

float ParticleEmitter::SizeOf(const Particle& p) const {
    return glm::mix(settings.startSize, settings.endSize, LifeFraction(p));
}

glm::vec4 ParticleEmitter::ColorOf(const Particle& p) const {
    return glm::mix(settings.startColor, settings.endColor, LifeFraction(p));
}

}  // namespace platform
