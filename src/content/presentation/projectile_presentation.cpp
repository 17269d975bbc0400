#include "content/presentation/projectile_presentation.h"

#include "content/presentation/palette.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_emitter.h"
#include "platform/scene/world.h"
#include "projectiles/IProjectile.h"

namespace VYR::Content {

namespace {

/// Colours the projectile's sphere by its attacker's team; launchers fill the model right
/// after creating it, so the attacker is known when the object starts.
class ProjectileTint final : public platform::Component {
  protected:
    void Start() override {
        auto* projectile = GetComponent<Actor::Projectile::IProjectile>();
        auto* mesh = GetComponent<platform::MeshRenderer>();
        if (!projectile || !mesh) return;
        const Actor::IFighter* attacker = projectile->Attacker();
        const glm::vec4 team = Palette::TeamColor(attacker ? attacker->Team() : ::Team::NEUTRAL);
        // Brighter than the team's bodies, so a shot reads against them.
        mesh->material.color = glm::mix(team, glm::vec4(1.0f), 0.35f);
    }
};

/// Emits the burst once and removes the effect object when its sparks are gone.
class ImpactBurst final : public platform::Component {
  public:
    ImpactBurst(int particles, float lifetime) : _particles(particles), _lifetime(lifetime) {}

  protected:
    void Start() override {
        if (auto* emitter = GetComponent<platform::ParticleEmitter>()) emitter->Emit(_particles);
        world().Destroy(gameObject(), _lifetime);
    }

  private:
    int _particles;
    float _lifetime;
};

}  // namespace

void AddProjectilePresentation(platform::GameObject& projectile, const ProjectileSettings& s) {
    auto& mesh = projectile.AddComponent<platform::MeshRenderer>(
        platform::PrimitiveShape::Sphere, glm::vec4(1.0f), glm::vec3(2.0f * s.colliderRadius));
    mesh.lit = false;
    projectile.AddComponent<ProjectileTint>();
}

platform::ObjectTemplate ImpactEffectTemplate(const std::string& projectileName,
                                              const ImpactSettings& impact) {
    return {projectileName + "_Impact", [impact](platform::GameObject& o) {
                platform::ParticleSettings p;
                p.looping = false;
                p.duration = 0.0f;
                p.rateOverTime = 0.0f;
                p.lifetime = impact.lifetime;
                // Slow, fat sparks: a burst that stays around the hit point reads as a hit;
                // fast thin ones vanish before the eye finds them.
                p.startSpeedMin = 0.8f;
                p.startSpeedMax = 2.2f;
                p.startSize = impact.size;
                p.endSize = impact.size * 0.5f;
                p.startColor = glm::vec4(1.0f, 0.95f, 0.6f, 1.0f);
                p.endColor = glm::vec4(1.0f, 0.45f, 0.1f, 0.0f);
                p.spreadDegrees = 80.0f;
                p.maxParticles = impact.particles;
                o.AddComponent<platform::ParticleEmitter>(p);
                o.AddComponent<ImpactBurst>(impact.particles, impact.lifetime);
            }};
}

}  // namespace VYR::Content
