/*
 * Writes the wanted orientation to the world's device record; the last write wins, and the two
 * switches leave the configured start value unchanged.
 */
#include "frontend/utilities/ScreenOrientationController.h"

#include "platform/scene/world.h"

namespace VYR::Frontend {

void ScreenOrientationController::Start() {
    world().DeviceInfo().orientation = screenOrientation;
}

void ScreenOrientationController::Portrait() {
    world().DeviceInfo().orientation = platform::ScreenOrientation::Portrait;
}

void ScreenOrientationController::Landscape() {
    world().DeviceInfo().orientation = platform::ScreenOrientation::LandscapeLeft;
}

}  // namespace VYR::Frontend
