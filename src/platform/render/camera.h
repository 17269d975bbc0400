// A camera: how the world is projected onto (part of) the screen or onto a named texture.
//
// Spaces used below:
//   screen   — pixels, origin at the bottom-left of the screen, y up; z is the distance in world
//              units in front of the camera (along its forward axis).
//   viewport — 0..1 across the camera's own rect, origin bottom-left; z as for screen.
// The camera looks along its transform's +z with +y up (+x appears on the right).
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/physics/ray.h"
#include "platform/scene/component.h"
#include "platform/ui/ui_camera.h"

namespace platform {

enum class Projection { Perspective, Orthographic };
/// What a camera clears before drawing.
enum class ClearMode { Color, DepthOnly, Nothing };

/// Normalised rect: x, y of the bottom-left corner and width, height, each 0..1 of the target.
struct ViewportRect {
    float x = 0.0f, y = 0.0f, width = 1.0f, height = 1.0f;
};

/// Also the UI's camera (world-space canvases, pointer rays).
class Camera : public Component, public ui::UiCamera {
  public:
    /// Tag of the camera Camera::Main returns.
    static constexpr const char* kMainCameraTag = "MainCamera";

    Projection projection = Projection::Perspective;
    /// Vertical field of view, degrees (perspective). Limits: 1..179.
    float fieldOfView = 60.0f;
    /// Half the vertical extent of the view, world units (orthographic). Limits: > 0.
    float orthographicSize = 5.0f;
    /// Clip planes, world units in front of the camera. Limits: 0 < near < far.
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    ViewportRect rect;
    /// Bit i set: objects on layer i are drawn. Default: every layer.
    std::uint32_t cullingMask = 0xFFFFFFFFu;
    /// Draw order among cameras: lower depth draws first, higher draws on top.
    float depth = 0.0f;
    ClearMode clearMode = ClearMode::Color;
    glm::vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    /// Empty: draw to the screen. Otherwise the name of an offscreen texture of `targetSize`
    /// pixels (a minimap, say) that the UI can show.
    std::string targetTexture;
    glm::ivec2 targetSize{256, 256};
    /// A camera drawing to a texture redraws it every this many frames (1: every frame); in
    /// between the texture keeps its last picture. For views that need not be smooth (a map).
    int redrawEveryFrames = 1;

    /// The first active, enabled camera on an object tagged "MainCamera" (creation order), or
    /// null when there is none.
    static Camera* Main(const World& world);
    /// Every active, enabled camera, sorted by depth (stable: creation order breaks ties).
    static void AllCameras(const World& world, std::vector<Camera*>& out);

    bool SeesLayer(int layer) const { return (cullingMask >> (layer & 31)) & 1u; }

    /// Size in pixels of what the camera draws to: the target texture or the world's screen.
    glm::ivec2 TargetPixelSize() const;
    /// The camera's rect on its target, pixels: x, y of the bottom-left corner, width, height.
    glm::vec4 PixelRect() const;
    /// Width over height of the pixel rect (1 when it is empty).
    float Aspect() const;

    /// World → camera space in OpenGL's convention (the camera looks down -z).
    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix() const;
    glm::mat4 ViewProjectionMatrix() const { return ProjectionMatrix() * ViewMatrix(); }

    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    /// z of the result < 0 means the point is behind the camera (its x, y are then meaningless).
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const override;
    /// `viewport.z` is the distance in front of the camera, world units.
    glm::vec3 ViewportToWorld(const glm::vec3& viewport) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;
    glm::vec3 ViewportToScreenPoint(const glm::vec3& viewport) const;
    /// A ray from the near plane through the point (z of the input is ignored); its direction
    /// is unit length.
    Ray ViewportPointToRay(const glm::vec3& viewport) const;
    Ray ScreenPointToRay(const glm::vec3& screen) const;
    Ray ScreenPointToRay(const glm::vec2& screen) const {
        return ScreenPointToRay(glm::vec3(screen, 0));
    }
    /// The UI's form of ScreenPointToRay (false for an empty viewport rect).
    bool ScreenPointToRay(glm::vec2 screen, glm::vec3& origin, glm::vec3& direction) const override;

    /// True when a sphere (world centre and radius) touches the view volume.
    bool InViewFrustum(const glm::vec3& center, float radius) const;

  private:
    /// Half extents of the view at distance 1 (perspective) or absolute (orthographic).
    glm::vec2 HalfExtents() const;
};

}  // namespace platform
