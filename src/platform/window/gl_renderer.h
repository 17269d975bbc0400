// The window's forward renderer: every camera in depth order draws the meshes it sees
// (opaque first, then where an opaque mesh with an occluded outline is hidden, its outline; then
// transparent ones back to front), then lines, particles and sprites as
// blended camera-facing quads. Meshes are flat-coloured or Lambert-lit by one directional
// light; an Animator on the object or a parent poses its meshes around the animator's pivot.
#pragma once

#include <array>
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/refs/ref.h"
#include "platform/render/camera.h"
#include "platform/render/render_list.h"
#include "platform/render/renderer.h"
#include "platform/window/gl_api.h"
#include "platform/window/gl_ground_batch.h"
#include "platform/window/gl_mesh.h"
#include "platform/window/gl_screen_pass.h"

namespace platform {

class Camera;
class MeshRenderer;

class GlRenderer : public Renderer {
  public:
    /// Needs a current OpenGL 3.3 core context; null with `error` when the shaders fail.
    static std::unique_ptr<GlRenderer> Create(std::string& error);
    ~GlRenderer() override;

    void Render(const World& world) override;
    const RenderStats& LastFrameStats() const override { return stats_; }

    /// The colour texture a camera with `targetTexture` == name drew into (0 when none).
    GLuint TargetTexture(std::string_view name) const;

    /// Direction the light travels (world space, normalised when used).
    glm::vec3 lightDirection{0.35f, -1.0f, 0.45f};
    /// Share of a lit colour that faces away from the light still keeps, 0..1.
    float ambient = 0.38f;

  private:
    struct QuadVertex {
        glm::vec3 position;
        glm::vec4 color;
        glm::vec2 uv;  // -1..1 across the quad
        float shape;   // which shape the fragment shader cuts out
    };
    struct MeshInstance {
        glm::mat4 model;
        glm::mat3 normal;
        glm::vec4 color;
        float lit;
    };
    struct Batch {
        const GpuMesh* mesh;
        GLuint first;  // index into instances_
        GLsizei count;
    };
    struct PolygonMesh {
        Ref<MeshRenderer> owner;
        std::uint32_t version = 0;
        std::uint64_t serial = 0;  // which build of the cache this is
        MeshData data;             // kept for the ground batch
        GpuMesh mesh;
        void Release() { mesh.Release(); }
    };
    struct CameraGround {
        Ref<Camera> owner;
        GroundBatch batch;
        void Release() { batch.Release(); }
    };
    struct RenderTarget {
        GLuint fbo = 0, color = 0, depth = 0;
        glm::ivec2 size{0};
    };

    GlRenderer() = default;
    bool Init(std::string& error);
    void DrawCamera(const World& world, const Camera& camera);
    void BindTarget(const Camera& camera);
    bool DueThisFrame(const Camera& camera) const;
    void DrawMeshes(const Camera& camera);
    /// `outline`: the instance of the mesh's occluded outline (flat, in its outline colour).
    void AddInstance(const MeshRenderer& m, bool outline = false);
    void AddBatch(const GpuMesh& mesh, const MeshRenderer* const* first, std::size_t n,
                  bool outline = false);
    void DrawBatch(const Batch& b);
    void BuildQuads(const Camera& camera);
    void DrawQuads(const Camera& camera);
    const GpuMesh* MeshFor(const MeshRenderer& m);
    PolygonMesh& PolygonFor(const MeshRenderer& m);
    /// The opaque polygons of polygonDraws_ as the camera's one ground draw.
    void AddGroundBatch(const Camera& camera);
    float SpriteShape(const std::string& name);
    void AddQuad(const glm::vec3& center, const glm::vec3& halfRight, const glm::vec3& halfUp,
                 const glm::vec4& color, float shape);
    void AddQuadCorners(const glm::vec3 (&corners)[4], const glm::vec4& color, float shape);
    void SweepPolygonCache();

    GLuint meshProgram_ = 0, quadProgram_ = 0;
    GLint uViewProj_ = -1, uLight_ = -1, uAmbient_ = -1;
    GLint uQuadViewProj_ = -1;
    GpuMesh primitives_[5];
    std::map<const MeshRenderer*, PolygonMesh> polygons_;
    std::uint64_t polygonBuilds_ = 0;
    std::map<const Camera*, CameraGround> grounds_;
    std::vector<GroundPart> groundParts_;
    std::map<std::string, RenderTarget, std::less<>> targets_;
    std::map<std::string, float, std::less<>> spriteShapes_;
    GLuint quadVao_ = 0, quadVbo_ = 0;
    std::vector<QuadVertex> quads_;
    std::vector<Camera*> cameras_;
    RenderList list_;
    // Per camera, rebuilt each frame: the instances and the draws that use them.
    GLuint instanceVbo_ = 0;
    std::vector<MeshInstance> instances_;
    std::vector<Batch> batches_;
    std::array<std::vector<const MeshRenderer*>, 5> byShape_;
    std::array<std::vector<const MeshRenderer*>, 5> outlinedByShape_;
    std::array<std::vector<const MeshRenderer*>, 5> markersByShape_;  // not outlined through
    std::vector<const MeshRenderer*> polygonDraws_;
    std::vector<const MeshRenderer*> transparent_;
    RenderStats stats_;
    long long frame_ = 0;
    // The screen's cameras draw into screenFbo_ (0: the window) at screenScale_ of the screen's
    // pixels (render/render_quality.h), and draw particleDensity_ of the particles.
    GlScreenPass screenPass_;
    GLuint screenFbo_ = 0;
    float screenScale_ = 1.0f;
    float particleDensity_ = 1.0f;
    Ref<PostProcessVolume> volume_;
};

}  // namespace platform
