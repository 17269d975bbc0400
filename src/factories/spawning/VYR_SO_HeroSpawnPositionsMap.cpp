#include "factories/spawning/VYR_SO_HeroSpawnPositionsMap.h"

#include <algorithm>

#include "factories/spawning/VYR_HeroSpawnPosition_Controller.h"

namespace VYR::Maps {

std::vector<platform::Ref<VYR_SO_HeroSpawnPositionsMap::Point>>*
VYR_SO_HeroSpawnPositionsMap::ListOf(::Team team) {
    switch (team) {
        case ::Team::HEAVEN:
            return &_humanSpawnPositions;
        case ::Team::HELL:
            return &_evilSpawnPositions;
        default:
            return nullptr;
    }
}

void VYR_SO_HeroSpawnPositionsMap::AddSpawnPosition(Point& point) {
    if (auto* list = ListOf(point.SpawnPosition().Team))
        list->push_back(platform::Ref<Point>(&point));
}

void VYR_SO_HeroSpawnPositionsMap::RemoveSpawnPosition(Point& point) {
    auto* list = ListOf(point.SpawnPosition().Team);
    if (!list) return;
    // Destroyed points read null: drop them too, they can never be taken again.
    std::erase_if(*list,
                  [&point](const platform::Ref<Point>& p) { return !p || p.Get() == &point; });
}

glm::vec3 VYR_SO_HeroSpawnPositionsMap::GetSpawnPosition(::Team team, platform::Transform& hero) {
    auto* list = ListOf(team);
    if (!list) return glm::vec3(0.0f);
    for (const platform::Ref<Point>& ref : *list) {
        Point* point = ref.Get();
        if (!point || point->SpawnPosition().IsUsed()) continue;
        Spawning::HeroSpawnPosition& spawn = point->SpawnPosition();
        spawn.SetUser(&hero);
        spawn.SetIsUsed(true);
        return spawn.Position;
    }
    return glm::vec3(0.0f);
}

}  // namespace VYR::Maps
