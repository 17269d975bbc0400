// The hero spawn points of each side, in registration order (a shared data asset).
#pragma once

#include <glm/vec3.hpp>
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

    const std::vector<platform::Ref<Point>>& HumanSpawnPositions() const {
        return _humanSpawnPositions;
    }
    const std::vector<platform::Ref<Point>>& EvilSpawnPositions() const {
        return _evilSpawnPositions;
    }

  private:
    std::vector<platform::Ref<Point>>* ListOf(::Team team);

    std::vector<platform::Ref<Point>> _humanSpawnPositions;  // HEAVEN
    std::vector<platform::Ref<Point>> _evilSpawnPositions;   // HELL
};

}  // namespace VYR::Maps
