// A lane target standing on a tower or nexus marker of the map, for matches without towers:
// the lane registries hold these so pushing minions walk their lane to the enemy's towers and
// base. A mark, not a building: it is never registered as targettable (nothing senses it), takes
// no damage and never dies; it is only reached as a lane fallback. Its marker carries a solid
// body (content/lanes/lane_scene.cpp) so the casters' shots at it land and end. Tower and nexus
// spawners replace the marks with the real buildings.
#pragma once

#include <cstdint>
#include <string>

#include "core/interfaces/ITargettable.h"
#include "core/rules/TargetGeometry.h"
#include "platform/scene/component.h"

namespace VYR::Content {

class LaneMarkerTarget : public platform::Component, public virtual Actor::ITargettable {
  public:
    LaneMarkerTarget(::Team team, VYR_ETargetDescription kind) : _team(team), _kind(kind) {}

    // --- IToken
    const std::string& Icon() const override { return _name; }
    void SetIcon(std::string) override {}
    const std::string& ActorName() const override { return _name; }
    void SetActorName(std::string name) override { _name = std::move(name); }
    ::Team Team() const override { return _team; }
    void SetTeam(::Team team) override { _team = team; }
    VYR_ETargetDescription TargetDescription() const override { return _kind; }
    void SetTargetDescription(VYR_ETargetDescription kind) override { _kind = kind; }

    // --- ITargettable
    platform::Transform& Transform() const override { return transform(); }
    glm::vec2 Position() const override { return Actor::GroundPosition(transform()); }
    platform::Event<bool>& OnIsTargettable() override { return _onBool; }
    bool IsTargettable() const override { return false; }
    void SetIsTargettable(bool) override {}
    bool IsDisplaceable() const override { return false; }
    void SetIsDisplaceable(bool) override {}

    // --- IDamageable: always whole, always standing
    platform::Event<std::int32_t>& OnMaxHealthChanged() override { return _onInt; }
    std::int32_t MaxHitPoint() const override { return 1; }
    void SetMaxHitPoint(std::int32_t) override {}
    platform::Event<std::int32_t>& OnHealthChanged() override { return _onInt; }
    platform::Event<bool>& OnIsFullHealth() override { return _onBool; }
    bool IsFullHealth() const override { return true; }
    std::int32_t HitPoint() const override { return 1; }
    void SetHitPoint(std::int32_t) override {}
    std::int32_t ShieldPoint() const override { return 0; }
    void SetShieldPoint(std::int32_t) override {}
    std::int32_t MaxShieldPoint() const override { return 0; }
    void SetMaxShieldPoint(std::int32_t) override {}
    platform::Event<bool>& OnIsAlive() override { return _onBool; }
    bool IsAlive() const override { return true; }
    void SetIsAlive(bool) override {}
    Actor::IFighter* LastAttacker() const override { return nullptr; }
    void SetLastAttacker(Actor::IFighter*) override {}
    DamageIntPtr LastDamageReceived() const override { return nullptr; }
    void SetLastDamageReceived(DamageIntPtr) override {}
    platform::Event<bool>& OnInvulnerable() override { return _onBool; }
    bool IsInvulnerable() const override { return true; }
    void SetIsInvulnerable(bool) override {}
    float MentalDefense() const override { return 0.0f; }
    void SetMentalDefense(float) override {}
    float CrowdControlResistance() const override { return 0.0f; }
    void SetCrowdControlResistance(float) override {}
    float Courage() const override { return 0.0f; }
    void SetCourage(float) override {}
    float PhysicalDefense() const override { return 0.0f; }
    void SetPhysicalDefense(float) override {}
    float MagicalDefense() const override { return 0.0f; }
    void SetMagicalDefense(float) override {}
    std::int32_t HitPointRegeneration() const override { return 0; }
    void SetHitPointRegeneration(std::int32_t) override {}
    float HitPointRegenerationInterval() const override { return 1.0f; }
    void SetHitPointRegenerationInterval(float) override {}

    // --- IKillable
    platform::Event<Actor::IAttacker*, Actor::IFighter*>& OnIsDead() override { return _onDead; }
    std::int32_t ExperienceOnDeath() const override { return 0; }
    void SetExperienceOnDeath(std::int32_t) override {}
    std::int32_t GoldOnDeath() const override { return 0; }
    void SetGoldOnDeath(std::int32_t) override {}

  private:
    ::Team _team;
    VYR_ETargetDescription _kind;
    std::string _name = "LaneMark";
    platform::Event<bool> _onBool;
    platform::Event<std::int32_t> _onInt;
    platform::Event<Actor::IAttacker*, Actor::IFighter*> _onDead;
};

}  // namespace VYR::Content
