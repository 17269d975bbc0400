// What one camera sees: the renderers a back end draws for it.
#pragma once

#include <vector>

namespace platform {

class World;
class Camera;
class MeshRenderer;
class LineRenderer;
class ParticleEmitter;
class SpriteRenderer;

struct RenderList {
    std::vector<const MeshRenderer*> meshes;
    std::vector<const LineRenderer*> lines;
    std::vector<const ParticleEmitter*> emitters;
    std::vector<const SpriteRenderer*> sprites;

    /// Empties the lists, keeping their storage (a steady frame allocates nothing).
    void Clear();
    int ParticleCount() const;
};

/// Fills `out` (cleared first) with the active, enabled renderers on layers in the camera's
/// culling mask, in object creation order. Meshes outside the view volume, fully transparent
/// renderers, empty lines and emitters without particles are left out.
void CollectVisible(const World& world, const Camera& camera, RenderList& out);

}  // namespace platform
