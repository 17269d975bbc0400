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
        : damage_(damage), damageType_(damageType) {}

    /// Damage computed by the formula (hit points; not clamped: only the hit-point update clamps).
    std::int32_t Damage() const { return damage_; }
    /// Kind of the hit.
    EDamageType DamageType() const { return damageType_; }

  private:
    std::int32_t damage_;
    EDamageType damageType_;
};

/// How a hit is held and passed around: shared, read-only.
using DamageIntPtr = std::shared_ptr<const DamageInt>;
/// A list of hits, oldest first.
using DamageIntList = std::vector<DamageIntPtr>;

inline DamageIntPtr MakeDamageInt(std::int32_t damage, EDamageType damageType) {
    return std::make_shared<const DamageInt>(damage, damageType);
}
