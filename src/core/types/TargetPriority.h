// A target priority list: kinds of unit, the most wanted first.
//
// Lists are owned by whoever authored them (an ability's default priority, a priority switch)
// and passed as views. A decider that remembers "the list used last time" takes a list for
// another one when either its identity (the array viewed) or its contents differ: another array
// is another list even with the same kinds, and one buffer refilled with other kinds (a caller's
// copy reusing its storage for a list of the same length) is another list too.
#pragma once

#include <cstddef>
#include <span>

#include "core/types/Enums.h"

namespace VYR::Targetting {

using TargetPriority = std::span<const VYR_ETargetDescription>;

/// Identity of a priority list: which array it views. Kept only to compare, never dereferenced.
struct TargetPriorityIdentity {
    const VYR_ETargetDescription* data = nullptr;
    std::size_t size = 0;

    static TargetPriorityIdentity Of(TargetPriority list) { return {list.data(), list.size()}; }
    bool operator==(const TargetPriorityIdentity&) const = default;
};

}  // namespace VYR::Targetting
