/*
 * Serves two independent scene components: one requests a single screenshot at start, the other
 * probes the navigation mesh on every update. Both give up quietly or with a warning when what
 * they depend on is absent.
 */
#include "camera/DeveloperUtilities.h"

#include <cstdio>

#include "platform/log/log.h"
#include "platform/render/screen_capture.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace VYR::Camera {

void CaptureGroundTexture::Start() {
    auto* capture = world().GetService<platform::ScreenCapture>();
    if (!capture) {
        platform::Log::Warning("CaptureGroundTexture: no screen to capture into \"" + FileName +
                               "\" (this run has no window)");
        return;
    }
    capture->Request(FileName);
}

void ClosestEdge::Awake() {
    // An agent assigned beforehand is kept; otherwise the one on the same object is used, if there
    // is one.
    if (!agent) agent = platform::Ref<platform::NavAgent>(GetComponent<platform::NavAgent>());
}

void ClosestEdge::Update() {
    const platform::NavAgent* a = agent.Get();
    if (!a) return;
    const auto edge = a->FindClosestEdge(searchRadius);
    if (!edge) return;
    // The marker is optional: without it the edge is still logged.
    if (platform::GameObject* marker = EdgeMarker.Get())
        marker->transform().SetPosition(edge->position);
    char line[96];
    std::snprintf(line, sizeof line, "Position = (%.2f, %.2f, %.2f)", edge->position.x,
                  edge->position.y, edge->position.z);
    platform::Log::Info(line);
    std::snprintf(line, sizeof line, "Position = %.2f", edge->distance);
    platform::Log::Info(line);
}

}  // namespace VYR::Camera
