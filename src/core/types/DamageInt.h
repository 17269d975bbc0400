// The record of one dealt hit: created per hit, never modified, shared by reference (an actor
// keeps it as its last damage received and appends it to its damage lists).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/types/Enums.h"

class DamageInt {
  public:
    DamageInt(std::int32_t damage, EDamageType damageType)
        : _damage(damage), _damageType(damageType) {}

    /// Damage computed by the formula (hit points; not clamped: only the hit-point update clamps).
    std::int32_t Damage() const { return _damage; }
    /// Kind of the hit.
    EDamageType DamageType() const { return _damageType; }

  private:
    std::int32_t _damage;
    EDamageType _damageType;
};

/// How a hit is held and passed around: shared, read-only.
using DamageIntPtr = std::shared_ptr<const DamageInt>;
/// A list of hits, oldest first.
using DamageIntList = std::vector<DamageIntPtr>;

inline DamageIntPtr MakeDamageInt(std::int32_t damage, EDamageType damageType) {
    return std::make_shared<const DamageInt>(damage, damageType);
}
