// On the minimap camera: before its first frame it turns so the local player's own base is at
// the bottom of the minimap, (90, 180, 0) for HEAVEN, (90, 0, 0) for HELL.
#pragma once

#include <memory>

#include "factories/hero/SO_LoadingData.h"
#include "platform/scene/component.h"

namespace VYR::MOBAGame::Minimap {

class MinimapCameraController : public platform::Component {
  public:
    std::shared_ptr<SO_LoadingData> loadingData;

  protected:
    void Start() override;
};

}  // namespace VYR::MOBAGame::Minimap
