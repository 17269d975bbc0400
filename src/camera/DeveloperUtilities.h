// Developer tools kept with the camera code.
//
// CaptureGroundTexture: before its first frame asks the window for a screenshot into FileName
// (to bake a top-down picture of the ground); a world without a window logs a warning.
// ClosestEdge: every frame moves EdgeMarker to the closest edge of the navigation mesh around
// its agent and logs the point and the distance, each line starting "Position = ".
#pragma once

#include <string>

#include "platform/navigation/nav_agent.h"
#include "platform/refs/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

namespace VYR::Camera {

class CaptureGroundTexture : public platform::Component {
  public:
    std::string FileName = "ground.png";

  protected:
    void Start() override;
};

class ClosestEdge : public platform::Component {
  public:
    platform::Ref<platform::GameObject> EdgeMarker;
    platform::Ref<platform::NavAgent> agent;
    /// How far around the agent an edge is looked for, world units.
    float searchRadius = 50.0f;

  protected:
    void Awake() override;
    void Update() override;
};

}  // namespace VYR::Camera
