// Orders candidate target lists by distance from a character, nearest first.
//
// An in-place bubble sort with a strict comparison, so equally distant targets keep their order
// (the choice between them stays the order they were found in). Distances are 3D, between
// transform positions, and are recomputed at every comparison: lists are short (a handful of
// units in a detection radius) and the sort allocates nothing.
//
// Elements may be plain `ITargettable*` or `platform::Ref<ITargettable>`; an element that reads
// null (a destroyed unit) counts as infinitely far, so it sinks to the end.
#pragma once

#include <cstddef>
#include <glm/geometric.hpp>
#include <limits>
#include <utility>
#include <vector>

#include "core/interfaces/ITargettable.h"
#include "platform/refs/ref.h"
#include "platform/scene/transform.h"

namespace VYR::Targetting::Utils {

namespace detail {
inline const Actor::ITargettable* TargetOf(const Actor::ITargettable* target) {
    return target;
}
inline const Actor::ITargettable* TargetOf(const platform::Ref<Actor::ITargettable>& target) {
    return target.Get();
}
template <class Element>
float DistanceTo(const Element& element, const glm::vec3& from) {
    const Actor::ITargettable* target = TargetOf(element);
    if (!target) return std::numeric_limits<float>::infinity();
    return glm::distance(target->Transform().Position(), from);
}
}  // namespace detail

class SortTargets {
  public:
    /// Sorts `list` in place by ascending distance from `character`; ties keep their order.
    template <class Element>
    static void ByDistance(std::vector<Element>& list, const platform::Transform& character) {
        const glm::vec3 from = character.Position();
        const std::size_t n = list.size();
        for (std::size_t i = 1; i < n; ++i)
            for (std::size_t index = 0; index + i < n; ++index)
                if (detail::DistanceTo(list[index], from) >
                    detail::DistanceTo(list[index + 1], from))
                    std::swap(list[index], list[index + 1]);
    }
};

}  // namespace VYR::Targetting::Utils
