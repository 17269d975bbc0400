// The camera's tuning, authored in data/camera.json and validated when loaded.
//
// Units: world units and degrees. Zoom levels are whole steps of `zoomStep` world units along
// the camera's view direction (positive levels move it back, away from the ground).
#pragma once

#include <glm/vec2.hpp>
#include <memory>

#include "factories/hero/SO_LoadingData.h"
#include "platform/assets/json_reader.h"

namespace VYR::Camera {

/// An allowed world range of one axis of the camera's position [min <= max].
struct CameraClampAxis {
    float min = 0.0f;
    float max = 0.0f;
    CameraClampAxis() = default;
    CameraClampAxis(float minimum, float maximum) : min(minimum), max(maximum) {}
};

struct CameraSetting {
    /// (x, z) follow offset parameters when the local player is on HEAVEN.
    glm::vec2 humanFixedCenteredDistance{0.0f, -20.0f};
    /// Offset-mode parameters for HEAVEN (tuning interface; the placement does not read them).
    glm::vec2 humanFixedOffsetDistance{0.0f, -20.0f};
    /// As the human ones, for any other team.
    glm::vec2 evilFixedCenteredDistance{0.0f, 20.0f};
    glm::vec2 evilFixedOffsetDistance{0.0f, 20.0f};
    /// Camera height, world y.
    float cameraDefaultHeight = 20.0f;
    /// Allowed world x and z range of the camera in every mode.
    CameraClampAxis clampOnX{-60.0f, 60.0f};
    CameraClampAxis clampOnZ{-60.0f, 60.0f};
    /// Ranges reserved for the free view (tuning interface; the placement does not read them).
    CameraClampAxis FreeViewClampOnX{-60.0f, 60.0f};
    CameraClampAxis FreeViewClampOnZ{-60.0f, 60.0f};
    /// Limits of the zoom level [minimunZoom <= maximumZoom].
    float minimunZoom = -5.0f;
    float maximumZoom = 5.0f;
    /// Zoom levels per mouse-wheel notch.
    float mouseScrollZoomScale = 1.0f;
    /// World units the camera moves along its view direction per zoom level [> 0].
    float zoomStep = 2.0f;
    /// Vertical field of view of the rendering camera, degrees.
    float fieldOfView = 30.0f;
    /// Source of the local player's team; null: the human (HEAVEN) values are used.
    std::shared_ptr<const SO_LoadingData> loadingData;

    /// The centered distance of the local player's side.
    glm::vec2 GetFixedCenteredDistance() const;
    glm::vec2 GetFixedOffsetDistance() const;
    /// True when the local player is not on HEAVEN (tuning interface; unused by the placement).
    bool IsDirectionReversed() const;
    /// The local player's view is the rotated, mirrored one (HEAVEN, or no loading data).
    bool IsMirrored() const;
    void OverrideSettings(glm::vec2 centered, glm::vec2 offset, float height,
                          CameraClampAxis clampX, CameraClampAxis clampZ,
                          CameraClampAxis freeViewClampX, CameraClampAxis freeViewClampZ,
                          float minZoom, float maxZoom, float mouseZoomScale);
};

/// Fixed pitch of the match camera, degrees below the horizon.
inline constexpr float kCameraPitchDegrees = 45.0f;
/// The lowest the closest zoom may bring the camera, world units above the ground.
inline constexpr float kLowestCameraHeight = 2.0f;

/// Reads data/camera.json: every field required; each problem names the JSON path.
CameraSetting ParseCameraSetting(const platform::JsonReader& file);

}  // namespace VYR::Camera
