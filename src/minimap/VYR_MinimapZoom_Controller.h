// Zooms the minimap panel (HUD buttons and the M key call these): zoomed, the panel grows to
// the model's ZoomedScale at ZoomedAnchoredPosition, or, enlarged, to ZoomedToTheRightScale at
// the enlarged position reference; unzoomed it returns to its default scale and position.
#pragma once

#include "minimap/VYR_Minimap_Actor.h"
#include "platform/refs/ref.h"
#include "platform/scene/component.h"

namespace VYR::MOBAGame::Minimap {

class VYR_MinimapZoom_Controller : public platform::Component {
  public:
    platform::Ref<VYR_Minimap_Actor> _actor;

    void ZoomIn();
    void ZoomOut();
    /// Zoomed: clears IsEnlarged and zooms out; otherwise sets IsEnlarged and zooms in.
    void EnlargeMinimap();

  protected:
    void OnEnable() override;

  private:
    void Place(bool zoomed);
};

}  // namespace VYR::MOBAGame::Minimap
