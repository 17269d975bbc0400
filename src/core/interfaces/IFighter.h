// Every unit that can both fight and be fought. Adds nothing to its bases.
#pragma once

#include "core/interfaces/IAttacker.h"
#include "core/interfaces/ITargettable.h"

namespace VYR::Actor {

/// ITargettable (so IDamageable, IToken, IKillable) + IAttacker.
class IFighter : public virtual ITargettable, public virtual IAttacker {};

}  // namespace VYR::Actor
