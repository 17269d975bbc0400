/*
 * Sorts a navmesh's edges into outline and inner ones by counting the polygons that use each, and
 * draws them as screen lines. DrawUi rebuilds both sets only when the navigation service shares a
 * different mesh object, but projects them through the main camera on each call.
 */
#include "platform/window/navmesh_outline.h"

#include <imgui.h>

#include <cmath>
#include <map>

#include "platform/navigation/nav_mesh.h"
#include "platform/navigation/navigation.h"
#include "platform/render/camera.h"
#include "platform/scene/world.h"
#include "platform/window/debug_overlay.h"

namespace platform {

namespace {
using Key = std::pair<long long, long long>;  // x, z on a millimetre grid

// Rounding lets corners that differ by float noise match: x of 1.0 and 1.0004 both give 1000.
// Height is ignored.
Key KeyOf(const glm::vec3& p) {
    return {std::llround(p.x * 1000.0), std::llround(p.z * 1000.0)};
}
}  // namespace

NavMeshOutline::Edges NavMeshOutline::EdgesOf(const NavMesh& mesh) {
    struct Seen {
        glm::vec3 a, b;
        int count = 0;
    };
    std::map<std::pair<Key, Key>, Seen> edges;  // ordered: the same mesh draws the same way
    mesh.ForEachPolygon([&](const std::vector<glm::vec3>& corners, std::uint32_t) {
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const glm::vec3& a = corners[i];
            const glm::vec3& b = corners[(i + 1) % corners.size()];
            const Key ka = KeyOf(a), kb = KeyOf(b);
            // The smaller key goes first, so A to B and B to A, as two neighbouring polygons walk
            // their common edge, share one entry.
            Seen& s = edges[ka < kb ? std::make_pair(ka, kb) : std::make_pair(kb, ka)];
            s.a = a, s.b = b;
            ++s.count;
        }
    });
    Edges out;
    // Two squares side by side give 7 entries: 6 seen once, and the shared one, seen twice, which
    // is inner.
    for (const auto& [key, s] : edges)
        (s.count == 1 ? out.outline : out.inner).emplace_back(s.a, s.b);
    return out;
}

void NavMeshOutline::DrawUi(ImDrawList* list, const UiFrame& frame) {
    if (!overlay_->visible) return;
    const auto* nav = world_->GetService<Navigation>();
    const Camera* camera = Camera::Main(*world_);
    if (!nav || !nav->SharedMesh() || !camera) return;
    // The weak pointer does not keep the mesh alive; when empty or expired it locks to null, which
    // differs from the mesh checked above.
    if (cachedFor_.lock() != nav->SharedMesh()) {
        edges_ = EdgesOf(*nav->SharedMesh());
        cachedFor_ = nav->SharedMesh();
    }
    const float near = camera->nearClipPlane;
    const auto draw = [&](const std::vector<std::pair<glm::vec3, glm::vec3>>& edges, ImU32 col,
                          float thickness) {
        for (const auto& [a, b] : edges) {
            const glm::vec3 sa = camera->WorldToScreenPoint(a + glm::vec3(0, 0.05f, 0));
            const glm::vec3 sb = camera->WorldToScreenPoint(b + glm::vec3(0, 0.05f, 0));
            if (sa.z <= near || sb.z <= near) continue;
            const glm::vec2 pa = frame.ToImGui(glm::vec2(sa)), pb = frame.ToImGui(glm::vec2(sb));
            list->AddLine(ImVec2(pa.x, pa.y), ImVec2(pb.x, pb.y), col, thickness);
        }
    };
    // Inner edges first, so the bright outline is painted over them where they meet.
    draw(edges_.inner, IM_COL32(120, 255, 255, 60), 1.0f);
    draw(edges_.outline, IM_COL32(80, 255, 255, 230), 2.0f);
}

}  // namespace platform
