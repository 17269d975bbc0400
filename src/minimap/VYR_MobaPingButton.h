// A button of the ping menu: the finger sliding onto it picks its kind.
#pragma once

#include "minimap/VYR_Minimap_Actor.h"
#include "platform/refs/ref.h"
#include "platform/scene/component.h"
#include "platform/ui/event_handlers.h"

namespace VYR::MOBAGame::Minimap {

class VYR_MobaPingButton : public platform::Component, public platform::ui::IPointerEnterHandler {
  public:
    platform::Ref<VYR_Minimap_Actor> _actor;
    EMobaPing mobaPingType = EMobaPing::None;

    void OnPointerEnter(platform::ui::PointerEventData&) override {
        if (VYR_Minimap_Actor* actor = _actor.Get()) actor->SetSelectedMobaPing(mobaPingType);
    }
};

}  // namespace VYR::MOBAGame::Minimap
