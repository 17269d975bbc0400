// How a HUD view follows the local player's hero: `bind` runs once the loading data announces
// the hero (OnHeroLoaded) and at once when the hero came first, so a view made before or after
// the spawn binds alike. Reset drops the subscription (a view's OnDisable).
#pragma once

#include <functional>
#include <memory>

#include "factories/hero/SO_LoadingData.h"
#include "platform/events/event.h"

namespace VYR::Hud {

class LocalHeroBinding {
  public:
    void Follow(const std::shared_ptr<SO_LoadingData>& loadingData, std::function<void()> bind) {
        if (!loadingData) return;
        _heroLoaded = loadingData->OnHeroLoaded().Subscribe(bind);
        if (loadingData->LocalPlayer()) bind();
    }
    void Reset() { _heroLoaded = platform::Subscription(); }

  private:
    platform::Subscription _heroLoaded;
};

}  // namespace VYR::Hud
