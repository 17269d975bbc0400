/*
 * Looks up the navigation mesh through the world's services and samples it around the destination.
 */
#include "actors/abilities/adae/WarpLanding.h"

#include "platform/navigation/nav_mesh.h"
#include "platform/navigation/navigation.h"
#include "platform/scene/world.h"

namespace VYR::Actors::Abilities {

std::optional<glm::vec3> WarpLanding(const platform::World& world, const glm::vec3& destination) {
    const auto* navigation = world.GetService<platform::Navigation>();
    const platform::NavMesh* mesh = navigation ? navigation->Mesh() : nullptr;
    // A missing service and a service without a mesh both end here.
    if (!mesh) return destination;
    // Ground 0.6 units away gives that ground point, not the destination; at 1.5 units there is no
    // hit.
    if (const auto hit = mesh->SamplePosition(destination, kWarpLandingRadius))
        return hit->position;
    return std::nullopt;
}

}  // namespace VYR::Actors::Abilities
