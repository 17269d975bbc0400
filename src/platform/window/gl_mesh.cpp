/*
 * Packs mesh data into one interleaved vertex buffer and an index buffer, and records the layout
 * in a vertex array so that drawing needs only that array bound. Upload may be repeated on the
 * same mesh; Release returns it to its empty state.
 */
#include "platform/window/gl_mesh.h"

#include <vector>

namespace platform {

void GpuMesh::Upload(const MeshData& mesh) {
    if (!vao) {
        glGenVertexArrays(1, &vao);
        glGenBuffers(1, &vbo);
        glGenBuffers(1, &ibo);
    }
    // Position, normal, then colour and lighting when the mesh has them per vertex.
    const bool tinted = !mesh.colors.empty();
    // Floats per vertex: 3 position + 3 normal = 6, and 4 colour + 1 lighting more = 11. The
    // attribute offsets 0, 3, 6 and 10 below follow from this order.
    const std::size_t floats = tinted ? 11 : 6;
    std::vector<float> interleaved;
    interleaved.reserve(mesh.positions.size() * floats);
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        const glm::vec3 &p = mesh.positions[i], &n = mesh.normals[i];
        interleaved.insert(interleaved.end(), {p.x, p.y, p.z, n.x, n.y, n.z});
        if (!tinted) continue;
        const glm::vec4& c = mesh.colors[i];
        interleaved.insert(interleaved.end(), {c.r, c.g, c.b, c.a, mesh.lit[i]});
    }
    // The vertex array must be bound first, because it records the index buffer binding and the
    // attribute layout.
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)),
                 interleaved.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(floats * sizeof(float));
    const auto at = [](std::size_t f) { return reinterpret_cast<void*>(f * sizeof(float)); };
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, at(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, at(3));
    if (tinted) {
        glEnableVertexAttribArray(kColorAttribute);
        glVertexAttribPointer(kColorAttribute, 4, GL_FLOAT, GL_FALSE, stride, at(6));
        glEnableVertexAttribArray(kLitAttribute);
        glVertexAttribPointer(kLitAttribute, 1, GL_FLOAT, GL_FALSE, stride, at(10));
    } else {
        // An earlier upload to this vertex array may have enabled them; left on, they would read
        // past the 6-float layout.
        glDisableVertexAttribArray(kColorAttribute);
        glDisableVertexAttribArray(kLitAttribute);
    }
    glBindVertexArray(0);
    indexCount = static_cast<GLsizei>(mesh.indices.size());
}

void GpuMesh::Draw() const {
    if (!indexCount) return;
    glBindVertexArray(vao);
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr);
}

// Resetting every field also clears `instanced`, so the next vertex array gets its instance
// attributes set up again.
void GpuMesh::Release() {
    if (vao) glDeleteVertexArrays(1, &vao);
    if (vbo) glDeleteBuffers(1, &vbo);
    if (ibo) glDeleteBuffers(1, &ibo);
    *this = {};
}

}  // namespace platform
