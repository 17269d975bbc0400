// Base of damaging hero abilities with per-level damage tables of each kind and a push.
// Its validation fits the base tables first, then BaseDamagePerLevel, PhysicalDamagePerLevel,
// MagicalDamagePerLevel, TrueDamagePerLevel and each AbilityDamages entry.
#pragma once

#include "actors/abilities/VYR_Abs_HeroAbility_Actor.h"

namespace VYR::Actors::Abilities {

class VYR_Abs_HeroDamagingAbility_Actor : public VYR_Abs_HeroAbility_Actor,
                                          public IDamagingAbility {
  public:
    void OnValidate(const std::string& where = {}) override;

    // --- authored
    EDamageSourceType BaseDamageType() const { return _baseDamageType; }
    void SetBaseDamageType(EDamageSourceType type) { _baseDamageType = type; }
    const AbilityTablei& BaseDamagePerLevel() const { return _baseDamagePerLevel; }
    void SetBaseDamagePerLevel(AbilityTablei t) { _baseDamagePerLevel = std::move(t); }
    const AbilityTablei& PhysicalDamagePerLevel() const { return _physicalDamagePerLevel; }
    void SetPhysicalDamagePerLevel(AbilityTablei t) { _physicalDamagePerLevel = std::move(t); }
    const AbilityTablei& MagicalDamagePerLevel() const { return _magicalDamagePerLevel; }
    void SetMagicalDamagePerLevel(AbilityTablei t) { _magicalDamagePerLevel = std::move(t); }
    const AbilityTablei& TrueDamagePerLevel() const { return _trueDamagePerLevel; }
    void SetTrueDamagePerLevel(AbilityTablei t) { _trueDamagePerLevel = std::move(t); }
    /// World units, and world units per second.
    float PushDistance() const { return _pushDistance; }
    void SetPushDistance(float distance) { _pushDistance = distance; }
    float PushSpeed() const { return _pushSpeed; }
    void SetPushSpeed(float speed) { _pushSpeed = speed; }

    /// The entries of the current level, like the base's tables.
    std::int32_t BaseDamage() const;
    std::int32_t PhysicalDamage() const;
    std::int32_t MagicalDamage() const;
    std::int32_t TrueDamage() const;

    // --- IDamagingAbility (also what IAbilityDamage reads)
    const AbilityDamageList& AbilityDamages() const override { return _abilityDamages; }
    void SetAbilityDamages(AbilityDamageList damages) override;

  private:
    EDamageSourceType _baseDamageType{};
    AbilityTablei _baseDamagePerLevel;
    AbilityTablei _physicalDamagePerLevel;
    AbilityTablei _magicalDamagePerLevel;
    AbilityTablei _trueDamagePerLevel;
    AbilityDamageList _abilityDamages;
    float _pushDistance = 0.0f;
    float _pushSpeed = 0.0f;
};

}  // namespace VYR::Actors::Abilities
