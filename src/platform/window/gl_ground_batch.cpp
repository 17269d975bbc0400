/*
 * Transforms several polygon meshes into world space and joins them into one indexed mesh. The
 * batch keeps a copy of the last part list and uploads again only when the new list differs or its
 * mesh has been released.
 */
#include "platform/window/gl_ground_batch.h"

namespace platform {

void AppendGroundPart(const GroundPart& part, MeshData& out) {
    const MeshData& d = *part.data;
    const auto base = static_cast<std::uint32_t>(out.positions.size());
    // The same normal matrix the instanced path hands the shader.
    const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(part.model)));
    for (std::size_t i = 0; i < d.positions.size(); ++i) {
        out.positions.push_back(glm::vec3(part.model * glm::vec4(d.positions[i], 1.0f)));
        out.normals.push_back(normal * d.normals[i]);
        out.colors.push_back(part.color);
        out.lit.push_back(part.lit);
    }
    for (std::uint32_t index : d.indices) out.indices.push_back(base + index);
}

const GpuMesh& GroundBatch::Update(const std::vector<GroundPart>& parts) {
    // Mesh data is compared by pointer and serial, never vertex by vertex.
    if (parts == parts_ && mesh_.vao) return mesh_;
    parts_ = parts;
    merged_.positions.clear();
    merged_.normals.clear();
    merged_.indices.clear();
    merged_.colors.clear();
    merged_.lit.clear();
    for (const GroundPart& part : parts_) AppendGroundPart(part, merged_);
    mesh_.Upload(merged_);
    return mesh_;
}

}  // namespace platform
