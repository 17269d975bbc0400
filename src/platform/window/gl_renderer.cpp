/*
 * Draws a world's cameras through OpenGL: Render clears the window, opens the screen pass, lets
 * the cameras that are due draw into the screen framebuffer or a named texture, and closes the
 * pass. For a camera, the visible objects are sorted into lists, the lists become instances and
 * batches, and fixed ranges of the batch list are drawn under different depth, stencil and blend
 * state; lines, particles and sprites follow as one buffer of quads. The scratch vectors are
 * shared by the cameras and refilled for each, while polygon meshes, ground batches and texture
 * targets persist between frames. A current context is needed from Create to destruction.
 */
#include "platform/window/gl_renderer.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/animation/animator.h"
#include "platform/log/log.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/post_process_volume.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/screen.h"
#include "platform/window/gl_shader.h"

namespace platform {

namespace {

// Meshes are drawn instanced: each instance brings its model and normal matrices, colour and
// whether it is lit; a merged mesh (the ground batch) brings colour and lighting per vertex.
const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 iModel;
layout(location = 6) in mat3 iNormal;
layout(location = 9) in vec4 iColor;
layout(location = 10) in float iLit;
layout(location = 11) in vec4 aColor;
layout(location = 12) in float aLit;
uniform mat4 uViewProj;
out vec3 vNormal;
flat out vec4 vColor;
flat out int vLit;
void main() {
    vNormal = iNormal * aNormal;
    vColor = iColor * aColor;
    vLit = iLit * aLit > 0.5 ? 1 : 0;
    gl_Position = uViewProj * iModel * vec4(aPosition, 1.0);
})";

// uLight is the direction the light travels, hence the minus sign. The ambient share is a floor
// and the rest scales with the angle: with 0.38, a face turned away keeps 0.38 of its colour, one
// with a dot product of 0.5 gets 0.38 + 0.62 * 0.5 = 0.69, and one facing the light gets 1.
const char* kMeshFragment = R"(#version 330 core
in vec3 vNormal;
flat in vec4 vColor;
flat in int vLit;
uniform vec3 uLight;
uniform float uAmbient;
out vec4 fragColor;
void main() {
    vec3 c = vColor.rgb;
    if (vLit != 0) {
        float d = max(dot(normalize(vNormal), -uLight), 0.0);
        c *= uAmbient + (1.0 - uAmbient) * d;
    }
    fragColor = vec4(c, vColor.a);
})";

// Positions arrive in world space, so there is no model matrix. The shape number travels as a
// float attribute; adding 0.5 before truncation rounds it, so 2.0 and 1.9999 both become 2.
const char* kQuadVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
layout(location = 3) in float aShape;
uniform mat4 uViewProj;
out vec4 vColor;
out vec2 vUv;
flat out int vShape;
void main() {
    vColor = aColor;
    vUv = aUv;
    vShape = int(aShape + 0.5);
    gl_Position = uViewProj * vec4(aPosition, 1.0);
})";

// Shapes: 0 square, 1 circle, 2 ring, 3 diamond, 4 triangle, 5 soft disc (particles).
const char* kQuadFragment = R"(#version 330 core
in vec4 vColor;
in vec2 vUv;
flat in int vShape;
out vec4 fragColor;
float Edge(float d) { return 1.0 - smoothstep(0.92, 1.0, d); }
void main() {
    float r = length(vUv);
    float a = 1.0;
    if (vShape == 1) a = Edge(r);
    else if (vShape == 2) a = Edge(r) * smoothstep(0.55, 0.63, r);
    else if (vShape == 3) a = Edge(abs(vUv.x) + abs(vUv.y));
    else if (vShape == 4) a = (abs(vUv.x) <= (1.0 - vUv.y) * 0.5) ? 1.0 : 0.0;
    else if (vShape == 5) a = clamp(1.0 - r, 0.0, 1.0) * clamp(1.0 - r, 0.0, 1.0) * 1.6;
    a *= vColor.a;
    if (a < 0.01) discard;
    fragColor = vec4(vColor.rgb, min(a, 1.0));
})";

// Has to match the soft disc case of kQuadFragment. spriteShapes_ holds no name for it, so sprites
// cannot select it.
constexpr float kParticleShape = 5.0f;

// Leaves scale out: ShapeToWorld already belongs to the mesh, and a scaled pivot would also scale
// the offsets of the pose.
glm::mat4 PivotToWorld(const Transform& t) {
    return glm::translate(glm::mat4(1.0f), t.Position()) * glm::mat4_cast(t.Rotation());
}

// The shape's world matrix with the pose of the nearest active Animator (itself or a parent)
// applied around that animator's pivot.
glm::mat4 PosedShapeToWorld(const MeshRenderer& m) {
    const glm::mat4 shape = m.ShapeToWorld();
    // If the animator found here is disabled, the mesh stays at rest; the code does not go on to
    // look for another one further up.
    const Animator* animator = m.gameObject().GetComponentInParent<Animator>();
    if (!animator || !animator->IsActiveAndEnabled() || animator->CurrentPose() == Pose::Rest)
        return shape;
    const glm::mat4 pivot = PivotToWorld(animator->transform());
    // Read from right to left: shape to world, world into the pivot's frame, pose, and back to
    // world. A pose that only rotates therefore leaves a point at the pivot where it is, and an
    // identity pose changes nothing.
    return pivot * animator->CurrentPoseSample().Matrix() * glm::inverse(pivot) * shape;
}

}  // namespace

// On failure the half-initialised renderer is destroyed here, so the destructor has to cope with
// handles that are still 0.
std::unique_ptr<GlRenderer> GlRenderer::Create(std::string& error) {
    std::unique_ptr<GlRenderer> r(new GlRenderer());
    if (!r->Init(error)) return nullptr;
    return r;
}

bool GlRenderer::Init(std::string& error) {
    meshProgram_ = BuildProgram("mesh", kMeshVertex, kMeshFragment, error);
    // The quad program is not attempted once the mesh program has failed, so `error` keeps
    // describing the first failure.
    quadProgram_ = meshProgram_ ? BuildProgram("quad", kQuadVertex, kQuadFragment, error) : 0;
    if (!meshProgram_ || !quadProgram_) return false;
    uViewProj_ = glGetUniformLocation(meshProgram_, "uViewProj");
    uLight_ = glGetUniformLocation(meshProgram_, "uLight");
    uAmbient_ = glGetUniformLocation(meshProgram_, "uAmbient");
    uQuadViewProj_ = glGetUniformLocation(quadProgram_, "uViewProj");

    // The enum value is the index, here and in the by-shape lists of DrawMeshes. A new primitive
    // needs a larger array in all of these places; Polygon has no slot and is handled before any
    // indexing.
    for (int s = 0; s < 5; ++s)
        primitives_[s].Upload(BuildPrimitiveMesh(static_cast<PrimitiveShape>(s)));
    // Meshes without per-vertex colour and lighting read these constants instead.
    glVertexAttrib4f(GpuMesh::kColorAttribute, 1.0f, 1.0f, 1.0f, 1.0f);
    glVertexAttrib1f(GpuMesh::kLitAttribute, 1.0f);

    glGenBuffers(1, &instanceVbo_);
    glGenVertexArrays(1, &quadVao_);
    glGenBuffers(1, &quadVbo_);
    // The vertex array remembers the layout together with the buffer bound at each
    // glVertexAttribPointer call, so quadVbo_ must be bound first. DrawQuads then just binds the
    // array and refills the buffer. Locations 0 to 3 are those declared in kQuadVertex.
    glBindVertexArray(quadVao_);
    glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
    const GLsizei stride = sizeof(QuadVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(QuadVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(QuadVertex, color)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(QuadVertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(QuadVertex, shape)));
    glBindVertexArray(0);

    if (!screenPass_.Init(error)) return false;
    // The numbers are the vShape cases of kQuadFragment and must change together with them.
    spriteShapes_ = {{"", 0.0f},     {"square", 0.0f},  {"circle", 1.0f},
                     {"ring", 2.0f}, {"diamond", 3.0f}, {"triangle", 4.0f}};
    return true;
}

// Deletes GL objects, so the context must still be current. The meshes have to be released by hand
// because GpuMesh has no destructor.
GlRenderer::~GlRenderer() {
    for (GpuMesh& m : primitives_) m.Release();
    for (auto& [key, p] : polygons_) p.Release();
    for (auto& [key, g] : grounds_) g.Release();
    for (auto& [name, t] : targets_) {
        glDeleteFramebuffers(1, &t.fbo);
        glDeleteTextures(1, &t.color);
        glDeleteRenderbuffers(1, &t.depth);
    }
    if (quadVbo_) glDeleteBuffers(1, &quadVbo_);
    if (instanceVbo_) glDeleteBuffers(1, &instanceVbo_);
    if (quadVao_) glDeleteVertexArrays(1, &quadVao_);
    if (meshProgram_) glDeleteProgram(meshProgram_);
    if (quadProgram_) glDeleteProgram(quadProgram_);
}

// The returned id survives a change of size, because BindTarget gives the same texture new storage
// instead of making a new one.
GLuint GlRenderer::TargetTexture(std::string_view name) const {
    auto it = targets_.find(name);
    return it == targets_.end() ? 0 : it->second.color;
}

void GlRenderer::Render(const World& world) {
    stats_ = {};
    const glm::ivec2 screen = ScreenSizeOf(world);
    // Whatever no screen camera covers stays black.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screen.x, screen.y);
    // glClear obeys the scissor rectangle and the write masks. DrawCamera leaves the scissor test
    // on, so without these resets the clear could miss part of the window.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

    // The volume is looked for twice a second: a full search every frame would cost more than
    // the pass.
    if (frame_ % 30 == 0 || (volume_.Get() && !volume_->IsActiveAndEnabled())) {
        // The first volume in the list is used. One that gets disabled triggers a new search in
        // the next frame, whereas a newly added one may wait up to 30 frames to be noticed.
        const auto volumes = world.FindComponents<PostProcessVolume>();
        volume_ = Ref<PostProcessVolume>(volumes.empty() ? nullptr : volumes.front());
    }
    const RenderQuality quality = RenderQualityFor(world.DeviceInfo().qualityLevel);
    particleDensity_ = quality.particleDensity;
    // BindTarget and DrawCamera read screenFbo_ and screenScale_, so this must precede the camera
    // loop, and End must follow it.
    screenFbo_ = screenPass_.Begin(screen, quality, volume_.Get(), screenScale_);

    Camera::AllCameras(world, cameras_);
    for (const Camera* cam : cameras_)
        if (DueThisFrame(*cam)) DrawCamera(world, *cam);
    screenPass_.End(screen);

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screen.x, screen.y);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    // frame_ starts at 0, so the first frame searches for a volume, and the sweep runs after
    // frames 300, 600 and so on. It comes after all drawing because the batches point into the
    // cached meshes.
    if (++frame_ % 300 == 0) SweepPolygonCache();
}

// Cameras that draw to the screen are always due, since the window is cleared each frame. A
// texture keeps its last picture, so with redrawEveryFrames = 3 it is redrawn in frames 0, 3, 6; a
// missing target or a changed size forces a redraw in between.
bool GlRenderer::DueThisFrame(const Camera& camera) const {
    if (camera.targetTexture.empty() || camera.redrawEveryFrames <= 1) return true;
    const auto it = targets_.find(camera.targetTexture);
    if (it == targets_.end() || it->second.size != camera.TargetPixelSize()) return true;
    return frame_ % camera.redrawEveryFrames == 0;
}

void GlRenderer::BindTarget(const Camera& camera) {
    if (camera.targetTexture.empty()) {
        glBindFramebuffer(GL_FRAMEBUFFER, screenFbo_);
        return;
    }
    const glm::ivec2 size = camera.TargetPixelSize();
    auto it = targets_.find(camera.targetTexture);
    if (it == targets_.end()) it = targets_.emplace(camera.targetTexture, RenderTarget{}).first;
    RenderTarget& t = it->second;
    if (t.size != size) {
        // The names are generated once, and later size changes only replace the storage behind
        // them.
        if (!t.fbo) {
            glGenFramebuffers(1, &t.fbo);
            glGenTextures(1, &t.color);
            glGenRenderbuffers(1, &t.depth);
        }
        glBindTexture(GL_TEXTURE_2D, t.color);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        // There are no mipmaps, and the default minifying filter would need them, leaving the
        // texture incomplete when sampled.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
        // The stencil part is required by the occluded outlines in DrawMeshes.
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
        glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                  t.depth);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            Log::Error("render target '" + camera.targetTexture +
                       "' is incomplete; the camera draws nothing there");
        // Stored even when the framebuffer is incomplete, so the error is logged once per size
        // rather than at each draw.
        t.size = size;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
}

void GlRenderer::DrawCamera(const World& world, const Camera& camera) {
    // --- target and viewport
    BindTarget(camera);
    // Only the screen is drawn at reduced size; textures keep their full pixel size. At a scale of
    // 0.5 a rectangle of 1920 by 1080 becomes 960 by 540.
    const glm::vec4 r = camera.PixelRect() * (camera.targetTexture.empty() ? screenScale_ : 1.0f);
    const GLint x = static_cast<GLint>(std::lround(r.x)), y = static_cast<GLint>(std::lround(r.y));
    const GLsizei w = static_cast<GLsizei>(std::lround(r.z)),
                  h = static_cast<GLsizei>(std::lround(r.w));
    if (w <= 0 || h <= 0) return;
    glViewport(x, y, w, h);
    // The viewport does not limit glClear, but the scissor does: without it one camera's clear
    // would wipe what others drew elsewhere in the same target.
    glScissor(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    if (camera.clearMode == ClearMode::Color) {
        const glm::vec4& c = camera.backgroundColor;
        glClearColor(c.r, c.g, c.b, c.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    } else if (camera.clearMode == ClearMode::DepthOnly) {
        glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }

    // --- what it sees
    CollectVisible(world, camera, list_);
    // The counts add up over the cameras drawn in this frame, so a mesh seen by two cameras counts
    // twice.
    ++stats_.cameras;
    stats_.meshes += static_cast<int>(list_.meshes.size());
    stats_.lines += static_cast<int>(list_.lines.size());
    stats_.particles += list_.ParticleCount();
    stats_.sprites += static_cast<int>(list_.sprites.size());

    // --- meshes, then blended quads
    DrawMeshes(camera);
    BuildQuads(camera);
    DrawQuads(camera);
}

// The returned reference, and pointers to its data, stay valid while other polygons are added,
// because std::map does not move its entries. AddGroundBatch relies on this.
GlRenderer::PolygonMesh& GlRenderer::PolygonFor(const MeshRenderer& m) {
    PolygonMesh& p = polygons_[&m];
    // The key is an address, which a new renderer may reuse after the old one is destroyed, so the
    // owner is checked as well as the version. A missing vertex array means that nothing has been
    // uploaded yet.
    if (p.owner.Get() != &m || p.version != m.PolygonVersion() || !p.mesh.vao) {
        p.data = BuildPolygonMesh(m.Polygon());
        if (p.data.indices.empty() && !m.Polygon().empty())
            Log::Warning("polygon of '" + m.gameObject().Name() +
                         "' is not a simple polygon; it is not drawn");
        p.owner = Ref<MeshRenderer>(const_cast<MeshRenderer*>(&m));
        p.version = m.PolygonVersion();
        // Unique across all polygons, so GroundBatch sees a change even if a rebuilt or replaced
        // polygon has its data at the same address with the same pose and colour.
        p.serial = ++polygonBuilds_;
        p.mesh.Upload(p.data);
    }
    return p;
}

// Never returns null. Polygon is tested first because it has no slot in primitives_.
const GpuMesh* GlRenderer::MeshFor(const MeshRenderer& m) {
    if (m.shape != PrimitiveShape::Polygon) return &primitives_[static_cast<int>(m.shape)];
    return &PolygonFor(m).mesh;
}

void GlRenderer::SweepPolygonCache() {
    // Releases and drops the entries whose owner (the key) is gone.
    const auto sweep = [](auto& cache) {
        for (auto it = cache.begin(); it != cache.end();) {
            // The key may point to a destroyed object, so it is compared but never dereferenced.
            if (it->second.owner.Get() == it->first) {
                ++it;
                continue;
            }
            // Erasing alone would leak the GL buffers, as GpuMesh does not free them itself.
            it->second.Release();
            it = cache.erase(it);
        }
    };
    sweep(polygons_);
    sweep(grounds_);
}

void GlRenderer::AddGroundBatch(const Camera& camera) {
    groundParts_.clear();
    // Walks backwards so that the polygon listed last comes first in the merged mesh, as the
    // strict depth test in DrawMeshes expects.
    for (auto it = polygonDraws_.rbegin(); it != polygonDraws_.rend(); ++it) {
        const MeshRenderer& m = **it;
        const PolygonMesh& p = PolygonFor(m);
        if (p.data.indices.empty()) continue;
        groundParts_.push_back(GroundPart{&p.data, p.serial, PosedShapeToWorld(m),
                                          glm::vec4(glm::vec3(m.material.color), m.Alpha()),
                                          m.lit ? 1.0f : 0.0f});
    }
    if (groundParts_.empty()) return;
    // Kept per camera, because cameras may see different polygons; one shared batch would then be
    // rebuilt for each of them in every frame.
    CameraGround& g = grounds_[&camera];
    if (g.owner.Get() != &camera) {  // a new camera where a destroyed one was
        g.Release();
        g = CameraGround{Ref<Camera>(const_cast<Camera*>(&camera)), GroundBatch{}};
    }
    const GpuMesh& mesh = g.batch.Update(groundParts_);
    // The merged vertices are already in world space with their own colour and lighting. The
    // shader multiplies those by the instance's values, so one instance of identities and ones
    // leaves them unchanged.
    batches_.push_back(Batch{&mesh, static_cast<GLuint>(instances_.size()), 1});
    instances_.push_back(MeshInstance{glm::mat4(1.0f), glm::mat3(1.0f), glm::vec4(1.0f), 1.0f});
}

void GlRenderer::AddInstance(const MeshRenderer& m, bool outline) {
    MeshInstance& i = instances_.emplace_back();
    i.model = PosedShapeToWorld(m);
    // The inverse transpose keeps normals perpendicular under uneven scale. Scaling x by 2 turns
    // the surface direction (1, -1) into (2, -1) and the normal (1, 1) into (0.5, 1), whose dot
    // product is still 0. The fragment shader restores the length.
    i.normal = glm::transpose(glm::inverse(glm::mat3(i.model)));
    i.color = outline ? m.occludedOutline : m.material.color;
    // An outline keeps the alpha of its own colour; otherwise the renderer's Alpha() replaces that
    // of the material.
    if (!outline) i.color.a = m.Alpha();
    i.lit = m.lit && !outline ? 1.0f : 0.0f;
}

void GlRenderer::AddBatch(const GpuMesh& mesh, const MeshRenderer* const* first, std::size_t n,
                          bool outline) {
    // The start index is taken before the instances are appended, and AddInstance appends exactly
    // one, so a batch covers a contiguous range of instances_.
    batches_.push_back(
        Batch{&mesh, static_cast<GLuint>(instances_.size()), static_cast<GLsizei>(n)});
    for (std::size_t i = 0; i < n; ++i) AddInstance(*first[i], outline);
}

// Expects the mesh program in use and instanceVbo_ filled and bound to GL_ARRAY_BUFFER, since
// glVertexAttribPointer captures the buffer bound at that moment. Binding a vertex array does not
// change that binding.
void GlRenderer::DrawBatch(const Batch& b) {
    const GpuMesh& mesh = *b.mesh;
    glBindVertexArray(mesh.vao);
    // OpenGL 3.3 has no base instance: the instance attributes point at the batch's first one.
    const GLsizei stride = sizeof(MeshInstance);
    const auto at = [&](std::size_t offset) {
        return reinterpret_cast<void*>(b.first * sizeof(MeshInstance) + offset);
    };
    // Enabled attributes and divisors are stored in the mesh's vertex array, so they are set once;
    // the pointers below differ per batch. Locations 11 and 12 stay per vertex and are left alone.
    if (!mesh.instanced) {
        for (GLuint loc = 2; loc <= 10; ++loc) {
            glEnableVertexAttribArray(loc);
            glVertexAttribDivisor(loc, 1);
        }
        mesh.instanced = true;
    }
    // A matrix attribute takes one location per column: 2 to 5 for the model, 6 to 8 for the
    // normal matrix.
    for (GLuint c = 0; c < 4; ++c)
        glVertexAttribPointer(2 + c, 4, GL_FLOAT, GL_FALSE, stride,
                              at(offsetof(MeshInstance, model) + c * sizeof(glm::vec4)));
    for (GLuint c = 0; c < 3; ++c)
        glVertexAttribPointer(6 + c, 3, GL_FLOAT, GL_FALSE, stride,
                              at(offsetof(MeshInstance, normal) + c * sizeof(glm::vec3)));
    glVertexAttribPointer(9, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(MeshInstance, color)));
    glVertexAttribPointer(10, 1, GL_FLOAT, GL_FALSE, stride, at(offsetof(MeshInstance, lit)));
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr, b.count);
    ++stats_.drawCalls;
}

void GlRenderer::DrawMeshes(const Camera& camera) {
    // Polygons (the ground's layers) first, merged into one mesh in reverse order and drawn with
    // a strict depth test: the upper layers then hide the lower ones before they are shaded, and
    // of two coplanar polygons the later one still wins, as in authored order with a
    // less-or-equal test. Then the opaque
    // primitives, one instanced draw per shape (those with an occluded outline after the others,
    // then once more for the outline); then transparent meshes one by one back to front.
    instances_.clear();
    batches_.clear();
    transparent_.clear();
    polygonDraws_.clear();
    for (auto& list : byShape_) list.clear();
    for (auto& list : outlinedByShape_) list.clear();
    for (auto& list : markersByShape_) list.clear();
    for (const MeshRenderer* m : list_.meshes) {
        // The order of the tests decides. A mesh with alpha below 1 is just blended, even if it
        // has an outline colour, and an opaque polygon joins the ground and gets neither outline
        // nor stencil mark.
        if (m->Alpha() < 1.0f)
            transparent_.push_back(m);
        else if (m->shape == PrimitiveShape::Polygon)
            polygonDraws_.push_back(m);
        else if (m->occludedOutline.a > 0.0f)
            outlinedByShape_[static_cast<int>(m->shape)].push_back(m);
        else if (!m->outlinedThrough)
            markersByShape_[static_cast<int>(m->shape)].push_back(m);
        else
            byShape_[static_cast<int>(m->shape)].push_back(m);
    }
    AddGroundBatch(camera);
    // These counts split batches_ into the ranges drawn below, so batches must be added in drawing
    // order. With one ground batch, two plain shapes, one marker shape and one outlined shape,
    // polygons = 1, plain = 3, opaque = 5 and outlines = 6; transparent batches start at 6.
    const std::size_t polygons = batches_.size();
    const auto addByShape = [&](const auto& lists, bool outline) {
        for (std::size_t s = 0; s < lists.size(); ++s)
            if (!lists[s].empty() && primitives_[s].indexCount)
                AddBatch(primitives_[s], lists[s].data(), lists[s].size(), outline);
    };
    addByShape(byShape_, false);
    const std::size_t plain = batches_.size();
    addByShape(markersByShape_, false);
    addByShape(outlinedByShape_, false);
    const std::size_t opaque = batches_.size();
    addByShape(outlinedByShape_, true);
    const std::size_t outlines = batches_.size();
    const glm::vec3 eye = camera.transform().Position(), forward = camera.transform().Forward();
    // Sorts by distance along the view direction, so a centre at depth 8 is drawn before one at 3.
    // The stable sort keeps the list's order at equal depth.
    std::stable_sort(transparent_.begin(), transparent_.end(),
                     [&](const MeshRenderer* a, const MeshRenderer* b) {
                         return glm::dot(a->WorldCenter() - eye, forward) >
                                glm::dot(b->WorldCenter() - eye, forward);
                     });
    // One batch per mesh, since grouping by shape would break the order from back to front.
    for (const MeshRenderer* m : transparent_)
        if (const GpuMesh* mesh = MeshFor(*m); mesh && mesh->indexCount) AddBatch(*mesh, &m, 1);
    if (batches_.empty()) return;

    glUseProgram(meshProgram_);
    const glm::mat4 viewProj = camera.ViewProjectionMatrix();
    glUniformMatrix4fv(uViewProj_, 1, GL_FALSE, glm::value_ptr(viewProj));
    const glm::vec3 light = glm::normalize(lightDirection);
    glUniform3fv(uLight_, 1, glm::value_ptr(light));
    glUniform1f(uAmbient_, std::clamp(ambient, 0.0f, 1.0f));
    // One upload serves all batches, so instances_ must be complete by now. The binding has to
    // last until the final DrawBatch.
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(MeshInstance)),
                 instances_.data(), GL_STREAM_DRAW);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // The view matrix mirrors z (our +z forward becomes OpenGL's -z), which flips the
    // on-screen winding of outward, counter-clockwise triangles.
    glFrontFace(GL_CW);

    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    for (std::size_t i = 0; i < polygons; ++i) DrawBatch(batches_[i]);
    glDepthFunc(GL_LEQUAL);
    for (std::size_t i = polygons; i < plain; ++i) DrawBatch(batches_[i]);
    // Markers and outlined meshes mark the stencil where they are seen (1)...
    glEnable(GL_STENCIL_TEST);
    glStencilMask(0xFF);
    glStencilFunc(GL_ALWAYS, 1, 0xFF);
    // The three results are for stencil failure, depth failure and success: a pixel is marked 1
    // only where the mesh passes the depth test.
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    for (std::size_t i = plain; i < opaque; ++i) DrawBatch(batches_[i]);
    // ...then outlined meshes again, flat, only where something nearer hid them: not over their
    // own visible pixels (a spear behind its bearer's body) nor over a marker, and once per pixel
    // (where the stencil is 0, it becomes 1), so overlapping hidden parts do not add up.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // The outline lies behind the stored depth, so writing it would push that depth back and let
    // later draws show through the nearer mesh.
    glDepthMask(GL_FALSE);
    glDepthFunc(GL_GREATER);
    glStencilFunc(GL_GREATER, 1, 0xFF);  // passes where 1 > the stencil
    for (std::size_t i = opaque; i < outlines; ++i) DrawBatch(batches_[i]);
    // Blending and the closed depth mask deliberately carry over to the transparent loop.
    glDisable(GL_STENCIL_TEST);
    glDepthFunc(GL_LEQUAL);
    // Then transparent ones, without writing depth.
    for (std::size_t i = outlines; i < batches_.size(); ++i) DrawBatch(batches_[i]);
    // A closed mask would also stop glClear from clearing the depth.
    glDepthMask(GL_TRUE);
}

float GlRenderer::SpriteShape(const std::string& name) {
    auto it = spriteShapes_.find(name);
    if (it != spriteShapes_.end()) return it->second;
    Log::Warning("sprite '" + name + "' has no built-in shape; it is drawn as a square");
    // Remembers the unknown name as a square, so the warning appears once per name.
    spriteShapes_.emplace(name, 0.0f);
    return 0.0f;
}

// The corners must run around the edge of the quad, as corner i gets uv[i] and the triangles are
// 0-1-2 and 0-2-3. Their winding does not matter, because DrawQuads turns culling off.
void GlRenderer::AddQuadCorners(const glm::vec3 (&c)[4], const glm::vec4& color, float shape) {
    const glm::vec2 uv[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (int i : {0, 1, 2, 0, 2, 3}) quads_.push_back(QuadVertex{c[i], color, uv[i], shape});
}

void GlRenderer::AddQuad(const glm::vec3& center, const glm::vec3& halfRight,
                         const glm::vec3& halfUp, const glm::vec4& color, float shape) {
    const glm::vec3 corners[4] = {center - halfRight - halfUp, center + halfRight - halfUp,
                                  center + halfRight + halfUp, center - halfRight + halfUp};
    AddQuadCorners(corners, color, shape);
}

// Quads are blended in the order they are added, with no sorting by depth: lines, then particles,
// then sprites.
void GlRenderer::BuildQuads(const Camera& camera) {
    quads_.clear();
    const Transform& eye = camera.transform();
    const glm::vec3 right = eye.Right(), up = eye.Up();
    const bool ortho = camera.projection == Projection::Orthographic;

    // Lines: one ribbon quad per segment, turned towards the eye.
    for (const LineRenderer* line : list_.lines) {
        const int n = line->PositionCount();
        // Four points give three segments, or four when looped, the last running from point 3 to 0
        // through the modulo. With no points the loop body never runs, so the modulo never sees 0.
        const int segments = line->loop ? n : n - 1;
        for (int i = 0; i < segments; ++i) {
            const glm::vec3 a = line->WorldPoint(i), b = line->WorldPoint((i + 1) % n);
            // In an orthographic view all sight lines are parallel; in perspective the direction
            // is taken from the middle of the segment.
            const glm::vec3 toEye = ortho ? -eye.Forward() : eye.Position() - (a + b) * 0.5f;
            glm::vec3 side = glm::cross(b - a, toEye);
            // The cross product vanishes when the ends coincide or the segment points straight at
            // the eye; normalising it would divide by zero.
            if (glm::dot(side, side) < 1e-12f) continue;
            side = glm::normalize(side) * (line->width * 0.5f);
            const glm::vec3 corners[4] = {a - side, a + side, b + side, b - side};
            AddQuadCorners(corners, line->color, 0.0f);
        }
    }
    // Particles: soft discs facing the camera.
    // A lower quality draws every second or fourth particle.
    const std::size_t stride =
        static_cast<std::size_t>(std::lround(1.0f / std::max(particleDensity_, 0.05f)));
    // Density 1 gives a step of 1, 0.5 gives 2 and 0.25 gives 4. The lower bound of 0.05 avoids a
    // division by zero and caps the step at 20.
    for (const ParticleEmitter* e : list_.emitters)
        for (std::size_t i = 0; i < e->Particles().size(); i += stride) {
            const Particle& p = e->Particles()[i];
            const float half = e->SizeOf(p) * 0.5f;
            AddQuad(p.position, right * half, up * half, e->ColorOf(p), kParticleShape);
        }
    // Sprites: billboards, or flat in the object's ground plane.
    for (const SpriteRenderer* s : list_.sprites) {
        const Transform& t = s->transform();
        const glm::vec3 center = t.TransformPoint(s->offset);
        const glm::vec2 half = s->size * 0.5f;
        const float shape = SpriteShape(s->sprite);
        if (s->billboard)
            AddQuad(center, right * half.x, up * half.y, s->color, shape);
        else
            AddQuad(center, t.Right() * half.x, t.Forward() * half.y, s->color, shape);
    }
}

void GlRenderer::DrawQuads(const Camera& camera) {
    if (quads_.empty()) return;
    glUseProgram(quadProgram_);
    const glm::mat4 viewProj = camera.ViewProjectionMatrix();
    glUniformMatrix4fv(uQuadViewProj_, 1, GL_FALSE, glm::value_ptr(viewProj));
    // Flat sprites can be seen from either side, so neither face may be culled.
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Quads are hidden by nearer opaque meshes but write no depth, so the faint edge of one cannot
    // cut a hole in another.
    glDepthMask(GL_FALSE);
    glBindVertexArray(quadVao_);
    glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads_.size() * sizeof(QuadVertex)),
                 quads_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(quads_.size()));
    ++stats_.drawCalls;
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

}  // namespace platform
