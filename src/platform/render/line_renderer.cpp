/*
 * Gives a line's stored points in world space, whichever space they are kept in.
 */
#include "platform/render/line_renderer.h"

#include "platform/scene/transform.h"

namespace platform {

glm::vec3 LineRenderer::WorldPoint(int index) const {
    const glm::vec3 p = GetPosition(index);
    return useWorldSpace ? p : transform().TransformPoint(p);
}

}  // namespace platform
