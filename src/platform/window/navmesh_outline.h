// Debug drawing of the world's navmesh through the main camera while the debug overlay is
// shown: the outline of the walkable surface (polygon edges no other polygon shares) bright,
// inner polygon edges faint. Edges with an end behind the camera are left out.
#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <utility>
#include <vector>

#include "platform/window/ui_drawer.h"

namespace platform {

class World;
class DebugOverlay;
class NavMesh;

class NavMeshOutline : public UiDrawer {
  public:
    NavMeshOutline(World& world, const DebugOverlay& overlay)
        : world_(&world), overlay_(&overlay) {}

    void DrawUi(ImDrawList* list, const UiFrame& frame) override;

    /// The outline and inner edges of a mesh, world space.
    struct Edges {
        std::vector<std::pair<glm::vec3, glm::vec3>> outline;
        std::vector<std::pair<glm::vec3, glm::vec3>> inner;
    };
    static Edges EdgesOf(const NavMesh& mesh);

  private:
    World* world_;
    const DebugOverlay* overlay_;
    std::weak_ptr<NavMesh> cachedFor_;
    Edges edges_;
};

}  // namespace platform
