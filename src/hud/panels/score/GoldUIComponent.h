// The local hero's gold: once the loading data announces the hero (or at once when it came
// first), it shows the amount the gold holder on the hero's object or its children has, then
// follows its OnGoldUpdate and writes each new amount. Disabling it drops both subscriptions.
#pragma once

#include <memory>

#include "factories/hero/SO_LoadingData.h"
#include "hud/panels/hero/LocalHeroBinding.h"
#include "platform/events/event.h"
#include "platform/refs/ref.h"
#include "platform/scene/component.h"
#include "platform/ui/text.h"

namespace VYR::Hud {

class GoldUIComponent final : public platform::Component {
  public:
    platform::Ref<platform::ui::Text> goldValueDisplay;
    std::shared_ptr<SO_LoadingData> loadingData;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Bind();

    LocalHeroBinding _heroLoaded;
    platform::Subscription _goldUpdate;
};

}  // namespace VYR::Hud
