// Internals of NavMesh shared by its builder and its queries (not for other modules).
#pragma once

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <array>
#include <memory>

#include "platform/navigation/nav_mesh.h"

namespace platform {

/// Every polygon carries this flag: Detour's default filter skips polygons whose flags are 0.
inline constexpr unsigned short kWalkablePolyFlag = 0x01;

struct DetourMeshDeleter {
    void operator()(dtNavMesh* m) const { dtFreeNavMesh(m); }
};
struct DetourQueryDeleter {
    void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
};

struct NavMesh::Impl {
    std::unique_ptr<dtNavMesh, DetourMeshDeleter> mesh;
    std::unique_ptr<dtNavMeshQuery, DetourQueryDeleter> query;
    dtQueryFilter filter;
    NavMeshBuildSettings settings;
    std::array<float, kMaxNavArea + 1> costs{};
    glm::vec3 boundsMin{0.0f};
    glm::vec3 boundsMax{0.0f};
};

}  // namespace platform
