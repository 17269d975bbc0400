// A triangle mesh uploaded to the GPU (positions and normals, indexed; colour and lighting per
// vertex when the mesh data has them, else the attributes' constant values, set to 1).
#pragma once

#include "platform/render/primitive_mesh.h"
#include "platform/window/gl_api.h"

namespace platform {

struct GpuMesh {
    /// Vertex attribute locations of the per-vertex colour and lighting.
    static constexpr GLuint kColorAttribute = 11;
    static constexpr GLuint kLitAttribute = 12;

    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei indexCount = 0;
    /// Its vertex array has the per-instance attributes enabled (set up by the renderer).
    mutable bool instanced = false;

    /// Replaces the contents with `mesh` (creates the buffers on first use).
    void Upload(const MeshData& mesh);
    void Draw() const;
    void Release();
};

}  // namespace platform
