// A triangle mesh uploaded to the GPU (positions and normals, indexed).
#pragma once

#include "platform/render/primitive_mesh.h"
#include "platform/window/gl_api.h"

namespace platform {

struct GpuMesh {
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
