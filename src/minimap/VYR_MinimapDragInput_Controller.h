// Reads touches on the minimap panel (on the panel's object): a press or a drag inside the
// panel gives the touched map point (Utilities::RectPointToMapPoint) and the touch's screen
// position; a drag that leaves the panel keeps the last point inside; lifting the finger or
// ending the drag stops the input.
#pragma once

#include "minimap/ICameraControlInputGetter.h"
#include "platform/refs/ref.h"
#include "platform/scene/component.h"
#include "platform/ui/event_handlers.h"
#include "platform/ui/rect_transform.h"

namespace VYR::MOBAGame::Minimap {

class VYR_MinimapDragInput_Controller : public platform::Component,
                                        public ICameraControlInputGetter,
                                        public platform::ui::IPointerDownHandler,
                                        public platform::ui::IPointerUpHandler,
                                        public platform::ui::IDragHandler,
                                        public platform::ui::IEndDragHandler {
  public:
    float horizontal() const override { return _horizontal; }
    float vertical() const override { return _vertical; }
    glm::vec2 screenContactPoint() const override { return _screenContactPoint; }
    bool isGettingInput() const override { return _isGettingInput; }
    platform::ui::RectTransform* rectTransform() const override { return _rectTransform.Get(); }

    void OnPointerDown(platform::ui::PointerEventData& data) override { Read(data); }
    void OnDrag(platform::ui::PointerEventData& data) override { Read(data); }
    void OnPointerUp(platform::ui::PointerEventData&) override { _isGettingInput = false; }
    void OnEndDrag(platform::ui::PointerEventData&) override { _isGettingInput = false; }

  protected:
    void Awake() override;

  private:
    void Read(const platform::ui::PointerEventData& data);

    float _horizontal = 0.0f;
    float _vertical = 0.0f;
    glm::vec2 _screenContactPoint{0.0f};
    bool _isGettingInput = false;
    platform::Ref<platform::ui::RectTransform> _rectTransform;
};

}  // namespace VYR::MOBAGame::Minimap
