// Identity of units met through different interfaces (a killer seen as IAttacker, a hero as T).
#pragma once

namespace VYR::Controllers::Attack {

/// Address of the most derived object, or null: equal for the same unit whatever the interface.
template <class P>
const void* UnitIdentity(const P* p) {
    // The most derived address is what makes two interfaces of one unit compare equal.
    return p ? dynamic_cast<const void*>(p) : nullptr;
}

}  // namespace VYR::Controllers::Attack
