// The hero spawn points of each side, in registration order (a shared data asset).
//
// Adding and removing a point cost O(1) amortized: a removed point leaves a hole that is closed
// once holes outnumber the points, or when a list is read. (Erasing each point from its list made
// tearing down a map of 80 000 spawn points take 40 s.)
#pragma once

#include <cstddef>
#include <glm/vec3.hpp>
#include <optional>
#include <vector>

#include "core/types/Enums.h"
#include "platform/refs/ref.h"
#include "platform/scene/transform.h"

namespace VYR::Spawning {
class VYR_HeroSpawnPosition_Controller;
}

namespace VYR::Maps {

class VYR_SO_HeroSpawnPositionsMap {
  public:
    using Point = Spawning::VYR_HeroSpawnPosition_Controller;

    /// Appends the point to its side's list (HEAVEN: human, HELL: evil); other teams are ignored.
    void AddSpawnPosition(Point& point);
    /// Removes the point from its side's list if present.
    void RemoveSpawnPosition(Point& point);

    /// Takes the first free point of `team` for `hero`: marks it used by the hero and returns its
    /// position. (0, 0, 0) when every point is used or `team` is neither HEAVEN nor HELL.
    glm::vec3 GetSpawnPosition(::Team team, platform::Transform& hero);
    /// Where a recall takes the hero home: the point of `team` it still holds, else a free one
    /// (taken as GetSpawnPosition does); none when every point is held by others.
    std::optional<glm::vec3> HomePosition(::Team team, platform::Transform& hero);

    const std::vector<platform::Ref<Point>>& HumanSpawnPositions() const { return _human.Points(); }
    const std::vector<platform::Ref<Point>>& EvilSpawnPositions() const { return _evil.Points(); }

  private:
    class Side {
      public:
        void Add(Point& point);
        void Remove(Point& point);
        /// The registered points still alive, in registration order.
        const std::vector<platform::Ref<Point>>& Points() const;

      private:
        void Compact() const;
        mutable std::vector<platform::Ref<Point>> _points;  // null: a hole
        mutable std::size_t _holes = 0;
    };
    Side* SideOf(::Team team);

    Side _human;  // HEAVEN
    Side _evil;   // HELL
};

}  // namespace VYR::Maps
