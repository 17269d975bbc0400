// Keeps one object active exactly while another is inactive (a hint that gives way to the thing
// it hints at). Checked every frame, after the frame's updates.
#pragma once

#include "platform/refs/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

namespace VYR::Content {

class ShowWhileInactive : public platform::Component {
  public:
    void Watch(platform::GameObject* watched, platform::GameObject* shown) {
        _watched = platform::Ref<platform::GameObject>(watched);
        _shown = platform::Ref<platform::GameObject>(shown);
        Apply();
    }

  protected:
    void LateUpdate() override { Apply(); }

  private:
    void Apply() {
        platform::GameObject* shown = _shown.Get();
        if (!shown) return;
        const platform::GameObject* watched = _watched.Get();
        const bool show = !watched || !watched->ActiveInHierarchy();
        if (shown->ActiveSelf() != show) shown->SetActive(show);
    }
    platform::Ref<platform::GameObject> _watched;
    platform::Ref<platform::GameObject> _shown;
};

}  // namespace VYR::Content
