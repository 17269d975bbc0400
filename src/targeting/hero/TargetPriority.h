// A target priority list: kinds of unit, the most wanted first.
//
// Lists are owned by whoever authored them (an ability's default priority, a priority switch)
// and passed as views. A decider that remembers "the list used last time" compares lists by
// identity (the same array), never by contents.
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
