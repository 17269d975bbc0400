// The hero target decider's sorting helper: the same ordering as SortTargets::ByDistance, handing
// back the list it sorted so a caller can sort and read in one expression.
#pragma once

#include <vector>

#include "targeting/utils/SortTargets.h"

namespace VYR::Targetting::Utils {

class TargettingPriority {
  public:
    /// Sorts `list` in place, nearest to `character` first (ties keep their order); returns it.
    template <class Element>
    std::vector<Element>& SortTargetsByDistance(std::vector<Element>& list,
                                                const platform::Transform& character) const {
        SortTargets::ByDistance(list, character);
        return list;
    }
};

}  // namespace VYR::Targetting::Utils
