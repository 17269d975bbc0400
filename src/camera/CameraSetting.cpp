/*
 * Picks the follow distances for the local player's side and builds a checked CameraSetting from
 * JSON. The side comes from loadingData, which ParseCameraSetting does not fill, so a freshly
 * parsed setting uses the human distances until it is assigned. Parsing reads the plain values
 * first and then compares those that depend on each other, reporting problems through the reader.
 * OverrideSettings replaces part of a setting directly, outside those checks.
 */
#include "camera/CameraSetting.h"

#include <cmath>
#include <glm/trigonometric.hpp>
#include <string>

namespace VYR::Camera {

namespace {

constexpr double kMapReach = 1000.0;  // world units: far beyond any map

CameraClampAxis ReadClamp(const platform::JsonReader& file, std::string_view key) {
    const platform::JsonReader r = file.Object(key);
    CameraClampAxis axis(r.Float("min", -kMapReach, kMapReach),
                         r.Float("max", -kMapReach, kMapReach));
    // The ends are compared only when the key holds an object. Equal ends pass and pin the axis to
    // a single value.
    if (r.IsObject() && axis.min > axis.max)
        r.Fail("max", "expected at least min (" + std::to_string(axis.min) + "), got " +
                          std::to_string(axis.max));
    return axis;
}

}  // namespace

glm::vec2 CameraSetting::GetFixedCenteredDistance() const {
    return IsMirrored() ? humanFixedCenteredDistance : evilFixedCenteredDistance;
}

glm::vec2 CameraSetting::GetFixedOffsetDistance() const {
    return IsMirrored() ? humanFixedOffsetDistance : evilFixedOffsetDistance;
}

// The exact opposite of IsMirrored: without loading data this is false and IsMirrored is true. A
// change to the team rule has to be made in both.
bool CameraSetting::IsDirectionReversed() const {
    return loadingData && loadingData->SelectedTeam != ::Team::HEAVEN;
}

bool CameraSetting::IsMirrored() const {
    return !loadingData || loadingData->SelectedTeam == ::Team::HEAVEN;
}

// Stores the values as given, so the caller must keep each minimum at or below its maximum. The
// evil distances, zoomStep, fieldOfView and loadingData keep their values, so a player on another
// team still gets the earlier distances.
void CameraSetting::OverrideSettings(glm::vec2 centered, glm::vec2 offset, float height,
                                     CameraClampAxis clampX, CameraClampAxis clampZ,
                                     CameraClampAxis freeViewClampX, CameraClampAxis freeViewClampZ,
                                     float minZoom, float maxZoom, float mouseZoomScale) {
    humanFixedCenteredDistance = centered;
    humanFixedOffsetDistance = offset;
    cameraDefaultHeight = height;
    clampOnX = clampX;
    clampOnZ = clampZ;
    FreeViewClampOnX = freeViewClampX;
    FreeViewClampOnZ = freeViewClampZ;
    minimunZoom = minZoom;
    maximumZoom = maxZoom;
    mouseScrollZoomScale = mouseZoomScale;
}

CameraSetting ParseCameraSetting(const platform::JsonReader& file) {
    CameraSetting s;
    s.humanFixedCenteredDistance = file.Vec2("humanFixedCenteredDistance");
    s.humanFixedOffsetDistance = file.Vec2("humanFixedOffsetDistance");
    s.evilFixedCenteredDistance = file.Vec2("evilFixedCenteredDistance");
    s.evilFixedOffsetDistance = file.Vec2("evilFixedOffsetDistance");
    s.cameraDefaultHeight = file.Float("cameraDefaultHeight", 1.0, 500.0);
    s.clampOnX = ReadClamp(file, "clampOnX");
    s.clampOnZ = ReadClamp(file, "clampOnZ");
    s.FreeViewClampOnX = ReadClamp(file, "FreeViewClampOnX");
    s.FreeViewClampOnZ = ReadClamp(file, "FreeViewClampOnZ");
    s.minimunZoom = file.Float("minimunZoom", -100.0, 100.0);
    s.maximumZoom = file.Float("maximumZoom", -100.0, 100.0);
    // CameraZoomCapability clamps the level between these two with std::clamp, which requires the
    // low bound not to exceed the high one.
    if (s.minimunZoom > s.maximumZoom)
        file.Fail("maximumZoom", "expected at least minimunZoom (" + std::to_string(s.minimunZoom) +
                                     "), got " + std::to_string(s.maximumZoom));
    s.mouseScrollZoomScale = file.Float("mouseScrollZoomScale", 0.0, 100.0);
    s.zoomStep = file.Float("zoomStep", 0.01, 100.0);
    // Narrow enough that towers near the screen's edges stand upright.
    s.fieldOfView = file.Float("fieldOfView", 10.0, 90.0);
    // The closest zoom moves the camera down along its view direction: it must stay above
    // the ground.
    const float lowest = s.cameraDefaultHeight +
                         s.minimunZoom * s.zoomStep * std::sin(glm::radians(kCameraPitchDegrees));
    // With the struct's defaults the lowest point is 20 + (-5 × 2 × sin 45°), about 12.93, well
    // above the limit of 2. The height is derived from three fields, so it is judged only when the
    // reader holds no errors; otherwise a badly read field could cause a second, misleading
    // message.
    if (file.Errors().Ok() && lowest < kLowestCameraHeight)
        file.Fail("minimunZoom", "the closest zoom would bring the camera to " +
                                     std::to_string(lowest) + " above the ground (at least " +
                                     std::to_string(kLowestCameraHeight) +
                                     " needed): raise cameraDefaultHeight or minimunZoom, or "
                                     "lower zoomStep");
    return s;
}

}  // namespace VYR::Camera
