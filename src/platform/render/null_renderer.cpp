/*
 * Counts what would be drawn without drawing it. The cameras take turns filling one reused list,
 * and its sizes are added up, so an item collected for two cameras counts twice.
 */
#include "platform/render/camera.h"
#include "platform/render/render_list.h"
#include "platform/render/renderer.h"

namespace platform {

void NullRenderer::Render(const World& world) {
    stats_ = {};
    Camera::AllCameras(world, cameras_);
    for (const Camera* cam : cameras_) {
        CollectVisible(world, *cam, list_);
        ++stats_.cameras;
        stats_.meshes += static_cast<int>(list_.meshes.size());
        stats_.lines += static_cast<int>(list_.lines.size());
        stats_.particles += list_.ParticleCount();
        stats_.sprites += static_cast<int>(list_.sprites.size());
    }
}

}  // namespace platform
