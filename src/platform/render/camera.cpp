/*
 * Finds the active cameras of a world and converts between world, viewport and screen coordinates.
 * PixelRect gives the camera's part of its target, Aspect follows from it, and HalfExtents turns
 * aspect and lens settings into the view's half size, which both point conversions share. Viewport
 * points run from 0 to 1 across that rectangle, screen points are in target pixels, and in both z
 * is the distance along the camera's forward axis. The matrices apply the same limits to the field
 * of view, so drawing and picking agree.
 */
#include "platform/render/camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/screen.h"
#include "platform/scene/world.h"

namespace platform {

namespace {
// Keeps the perspective divide finite for points in the camera's own plane.
float NonZero(float z) {
    constexpr float kEpsilon = 1e-6f;
    return std::abs(z) < kEpsilon ? (z < 0.0f ? -kEpsilon : kEpsilon) : z;
}
}  // namespace

// Takes the first match in the order of the world's objects and their components; depth plays no
// part.
Camera* Camera::Main(const World& world) {
    for (const auto& o : world.Objects()) {
        if (!o->ActiveInHierarchy() || o->IsDestroyed() || !o->CompareTag(kMainCameraTag)) continue;
        for (const auto& c : o->Components())
            if (auto* cam = dynamic_cast<Camera*>(c.get()); cam && cam->IsActiveAndEnabled())
                return cam;
    }
    return nullptr;
}

void Camera::AllCameras(const World& world, std::vector<Camera*>& out) {
    out.clear();
    for (const auto& o : world.Objects()) {
        if (!o->ActiveInHierarchy() || o->IsDestroyed()) continue;
        for (const auto& c : o->Components())
            if (auto* cam = dynamic_cast<Camera*>(c.get()); cam && cam->IsActiveAndEnabled())
                out.push_back(cam);
    }
    // Lower depth comes first, and the stable sort leaves cameras of equal depth in world order.
    std::stable_sort(out.begin(), out.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
}

glm::ivec2 Camera::TargetPixelSize() const {
    return targetTexture.empty() ? ScreenSizeOf(world()) : glm::max(targetSize, glm::ivec2(1));
}

glm::vec4 Camera::PixelRect() const {
    const glm::vec2 size(TargetPixelSize());
    const float x0 = std::clamp(rect.x, 0.0f, 1.0f), y0 = std::clamp(rect.y, 0.0f, 1.0f);
    // The edges are clamped, not the width, so a rectangle hanging over the border is cut off and
    // not shifted: x = -0.25 with width 0.5 on 800 pixels gives x 0 and width 200.
    const float x1 = std::clamp(rect.x + rect.width, 0.0f, 1.0f);
    const float y1 = std::clamp(rect.y + rect.height, 0.0f, 1.0f);
    return {x0 * size.x, y0 * size.y, std::max(0.0f, x1 - x0) * size.x,
            std::max(0.0f, y1 - y0) * size.y};
}

float Camera::Aspect() const {
    const glm::vec4 r = PixelRect();
    // An empty rectangle yields 1, so the matrices and conversions that divide by the aspect stay
    // finite.
    return (r.z > 0.0f && r.w > 0.0f) ? r.z / r.w : 1.0f;
}

// Orthographic: half the view in world units. Perspective: half the view at distance 1, to be
// scaled by depth; a vertical field of view of 90 degrees at aspect 2 gives (2, 1). The clamp
// keeps the tangent positive and finite.
glm::vec2 Camera::HalfExtents() const {
    const float aspect = Aspect();
    if (projection == Projection::Orthographic)
        return {orthographicSize * aspect, orthographicSize};
    const float t = std::tan(glm::radians(std::clamp(fieldOfView, 1.0f, 179.0f)) * 0.5f);
    return {t * aspect, t};
}

glm::mat4 Camera::ViewMatrix() const {
    // Built from position and rotation only, so the object's scale does not distort the view.
    const glm::mat4 cameraToWorld = glm::translate(glm::mat4(1.0f), transform().Position()) *
                                    glm::mat4_cast(transform().Rotation());
    // Our camera space has +z forward; OpenGL's looks down -z.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) * glm::inverse(cameraToWorld);
}

glm::mat4 Camera::ProjectionMatrix() const {
    const float n = std::max(nearClipPlane, 1e-4f);
    // Keeps the far plane beyond the near one, whatever was set: near 1 and far 0.5 give a far
    // plane of 1.001.
    const float f = std::max(farClipPlane, n * 1.001f);
    if (projection == Projection::Orthographic) {
        const glm::vec2 h = HalfExtents();
        return glm::ortho(-h.x, h.x, -h.y, h.y, n, f);
    }
    return glm::perspective(glm::radians(std::clamp(fieldOfView, 1.0f, 179.0f)), Aspect(), n, f);
}

// With half extents (2, 1), a point 10 to the right and 10 ahead has x = 10 / 2 / 10 = 0.5, thus
// viewport (0.75, 0.5, 10). A point behind a perspective camera comes out mirrored, so check that
// z is positive before using x and y.
glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const glm::vec3 local = glm::inverse(transform().Rotation()) * (world - transform().Position());
    const glm::vec2 h = HalfExtents();
    glm::vec2 ndc(local.x / h.x, local.y / h.y);
    if (projection == Projection::Perspective) ndc /= NonZero(local.z);
    return {ndc * 0.5f + 0.5f, local.z};
}

// Undoes WorldToViewportPoint: (0.75, 0.5, 10) leads back to 10 right and 10 ahead. At z = 0 a
// perspective camera maps every viewport point to its own position.
glm::vec3 Camera::ViewportToWorld(const glm::vec3& viewport) const {
    const glm::vec2 ndc = glm::vec2(viewport) * 2.0f - 1.0f;
    glm::vec2 xy = ndc * HalfExtents();
    if (projection == Projection::Perspective) xy *= viewport.z;
    return transform().Position() + transform().Rotation() * glm::vec3(xy, viewport.z);
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& screen) const {
    const glm::vec4 r = PixelRect();
    // The lower bound avoids a division by zero when the rectangle is empty.
    return {(screen.x - r.x) / std::max(r.z, 1e-6f), (screen.y - r.y) / std::max(r.w, 1e-6f),
            screen.z};
}

glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3& viewport) const {
    const glm::vec4 r = PixelRect();
    return {r.x + viewport.x * r.z, r.y + viewport.y * r.w, viewport.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    return ViewportToWorld(ScreenToViewportPoint(screen));
}

// The ray starts on the near plane and viewport.z is ignored. Perspective rays fan out from the
// camera's position, and the minimum near distance keeps the vector to be normalized from being
// zero; orthographic rays all run parallel to forward.
Ray Camera::ViewportPointToRay(const glm::vec3& viewport) const {
    const float n = std::max(nearClipPlane, 1e-4f);
    const glm::vec3 origin = ViewportToWorld(glm::vec3(viewport.x, viewport.y, n));
    const glm::vec3 dir = projection == Projection::Orthographic
                              ? transform().Forward()
                              : glm::normalize(origin - transform().Position());
    return Ray{origin, dir};
}

Ray Camera::ScreenPointToRay(const glm::vec3& screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

bool Camera::ScreenPointToRay(glm::vec2 screen, glm::vec3& origin, glm::vec3& direction) const {
    const glm::vec4 r = PixelRect();
    // Nothing is visible in an empty rectangle; origin and direction are left untouched.
    if (r.z <= 0.0f || r.w <= 0.0f) return false;
    const Ray ray = ScreenPointToRay(glm::vec3(screen, 0.0f));
    origin = ray.origin;
    direction = ray.direction;
    return true;
}

// A sphere is rejected only when it lies wholly behind one plane, so one near a corner can pass
// although it is out of view.
bool Camera::InViewFrustum(const glm::vec3& center, float radius) const {
    // Gribb–Hartmann: the six planes are sums and differences of the matrix rows.
    const glm::mat4 m = glm::transpose(ViewProjectionMatrix());
    const glm::vec4 p(center, 1.0f);
    const glm::vec4 planes[6] = {m[3] + m[0], m[3] - m[0], m[3] + m[1],
                                 m[3] - m[1], m[3] + m[2], m[3] - m[2]};
    for (const glm::vec4& plane : planes) {
        // The planes are not of unit length, so the distance is divided by the normal's length
        // before it is compared with radius: a center 3 units outside is rejected with radius 2
        // and kept with radius 5.
        const float len = glm::length(glm::vec3(plane));
        if (len > 0.0f && glm::dot(plane, p) / len < -radius) return false;
    }
    return true;
}

}  // namespace platform
