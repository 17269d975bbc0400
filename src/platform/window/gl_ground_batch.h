// The opaque polygons (the ground's layers) a camera draws, merged into one world-space mesh
// with colour and lighting per vertex, so that they cost one draw call. Rebuilt only when the
// parts change: which polygons, in which order, their outlines, poses, colours or lighting.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "platform/render/primitive_mesh.h"
#include "platform/window/gl_mesh.h"

namespace platform {

struct GroundPart {
    const MeshData* data = nullptr;  // the polygon's mesh in its own space
    std::uint64_t serial = 0;        // changes whenever that mesh is built again
    glm::mat4 model{1.0f};
    glm::vec4 color{1.0f};
    float lit = 1.0f;

    bool operator==(const GroundPart&) const = default;
};

class GroundBatch {
  public:
    /// The merged mesh of `parts` in their order (earlier triangles are drawn first).
    const GpuMesh& Update(const std::vector<GroundPart>& parts);
    void Release() { mesh_.Release(); }

  private:
    std::vector<GroundPart> parts_;
    MeshData merged_;
    GpuMesh mesh_;
};

/// Appends `part`'s triangles in world space to `out` (shared with tests, which need no GL).
void AppendGroundPart(const GroundPart& part, MeshData& out);

}  // namespace platform
