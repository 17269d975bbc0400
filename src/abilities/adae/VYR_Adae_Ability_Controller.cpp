/*
 * Ground queries for Adae's kit: whether the navigation mesh has a point near a position, and her
 * forward vector flattened to (x, z).
 */
#include "abilities/adae/VYR_Adae_Ability_Controller.h"

#include "platform/navigation/nav_mesh.h"
#include "platform/navigation/navigation.h"
#include "platform/scene/world.h"

namespace VYR::Controllers::Abilities::AdaeMoves {

bool WalkableNear(platform::World& world, const glm::vec3& point, float radius) {
    const auto* navigation = world.GetService<platform::Navigation>();
    // Without a navigation service or a mesh the answer is false.
    const platform::NavMesh* mesh = navigation ? navigation->Mesh() : nullptr;
    return mesh && mesh->SamplePosition(point, radius).has_value();
}

glm::vec2 Facing(Hero& hero) {
    const glm::vec3 f = hero.Transform().Forward();
    return {f.x, f.z};
}

}  // namespace VYR::Controllers::Abilities::AdaeMoves
