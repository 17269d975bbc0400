// The models of Adae's kit, in her HeroAbilities order: the dash strike (C1), the stance (C2)
// with its attack and defence, the warp stance (C3) with its two warps. Dash durations are
// AbilityRange / dash speed (0 without a range).
#pragma once

#include <glm/vec3.hpp>

#include "actors/abilities/PerLevelTables.h"
#include "actors/abilities/VYR_Abs_HeroAbility_Actor.h"
#include "core/types/Enums.h"
#include "platform/refs/ref.h"
#include "platform/scene/game_object.h"

namespace VYR::Actors::Abilities {

/// Base of her damaging abilities: one list of damage entries (the per-kind tables of the
/// generic damaging base are not used by her kit).
class VYR_Adae_Damaging_Actor : public VYR_Abs_HeroAbility_Actor, public IDamagingAbility {
  public:
    void OnValidate(const std::string& where = {}) override {
        VYR_Abs_HeroAbility_Actor::OnValidate(where);
        FitDamagesToMaxLevel(_abilityDamages, _maxLevel, where);
    }
    const AbilityDamageList& AbilityDamages() const override { return _abilityDamages; }
    void SetAbilityDamages(AbilityDamageList damages) override {
        _abilityDamages = std::move(damages);
        _iAbilityDamage = _abilityDamages;
    }

  private:
    AbilityDamageList _abilityDamages;
};

/// Seconds a dash of `range` at `speed` lasts (0 without a range or a speed).
inline float DashSeconds(float range, float speed) {
    return range > 0.0f && speed > 0.0f ? range / speed : 0.0f;
}

class VYR_Adae_C1_Actor : public VYR_Adae_Damaging_Actor, public ICrowdControlAbility {
  public:
    void OnValidate(const std::string& where = {}) override;
    float DashDuration() const { return DashSeconds(AbilityRange(), _dashSpeed); }

    ECrowdControlType CrowdControlType() const override { return _crowdControlType; }
    void SetCrowdControlType(ECrowdControlType type) override { _crowdControlType = type; }
    const AbilityTablef& CrowdControlDurationPerLevel() const override {
        return _crowdControlDurationPerLevel;
    }
    void SetCrowdControlDurationPerLevel(AbilityTablef table) override {
        _crowdControlDurationPerLevel = std::move(table);
    }

    // --- authored (world units, world units per second)
    ECrowdControlType _crowdControlType = ECrowdControlType::STUN;
    AbilityTablef _crowdControlDurationPerLevel;
    float _pushDistance = 2.0f;
    float _pushSpeed = 10.0f;
    float _dashSpeed = 12.0f;
};

class VYR_Adae_C2_Actor : public VYR_Abs_HeroAbility_Actor {
  public:
    float _stanceDuration = 1.5f;
};

class VYR_Adae_C2_Attack_Actor : public VYR_Adae_Damaging_Actor {
  public:
    float DashDuration() const { return DashSeconds(AbilityRange(), _dashSpeed); }
    float _dashSpeed = 12.0f;
    float _stanceDuration = 0.4f;
    float _projectileTravelDistance = 4.0f;
};

class VYR_Adae_C2_Defense_Actor : public VYR_Adae_Damaging_Actor {
  public:
    float DashDuration() const { return DashSeconds(AbilityRange(), _dashSpeed); }
    float _dashSpeed = 10.0f;
    float _stanceDuration = 1.5f;
    float _spearReturnDuration = 0.3f;
};

class VYR_Adae_C3_Actor : public VYR_Abs_HeroAbility_Actor {
  public:
    float _stanceDuration = 2.0f;
    /// Radians between her facing and each warp destination, seen from her.
    float _clonesAngle = 0.785398163f;
    /// The two destinations: the objects of the two warp abilities, children of the stance.
    platform::Ref<platform::GameObject> _leftWrapPosition;
    platform::Ref<platform::GameObject> _rightWrapPosition;
    std::shared_ptr<const VYR_SO_AbilityInput> _leftWrapInput;
    std::shared_ptr<const VYR_SO_AbilityInput> _rightWrapInput;
};

/// A warp; its destination is its own object. Whether it can go is read, not stored: the
/// destination moves with the hero (actors/abilities/adae/WarpLanding.h has the rule).
class VYR_Adae_C3_Wrap_Actor : public VYR_Abs_HeroAbility_Actor {
  public:
    static constexpr const char* kUnreachableText = "Warp Destination Unreachable";

    /// Whether the warp can land at its destination now.
    bool IsDestinationReachable() const;
    /// kUnreachableText while the destination cannot be reached.
    std::string_view LaunchRefusal() const override;

    /// Where the hero stood before the last warp (for the view).
    const glm::vec3& PreviousPosition() const { return _previousPosition; }
    void SetPreviousPosition(const glm::vec3& p) { _previousPosition = p; }

  private:
    glm::vec3 _previousPosition{0.0f};
};

}  // namespace VYR::Actors::Abilities
