// The local hero's kills, deaths, assists and minion kills as four counters. It binds once the
// loading data announces the hero (OnHeroLoaded, or at once when the hero came first) and
// writes the counters on each OnKDAChanged: until the first change they keep their authored
// text. Disabling it drops both subscriptions.
#pragma once

#include <memory>

#include "factories/hero/SO_LoadingData.h"
#include "hud/panels/hero/LocalHeroBinding.h"
#include "platform/events/event.h"
#include "platform/refs/ref.h"
#include "platform/scene/component.h"
#include "platform/ui/text.h"

namespace VYR::Hud {

class VYR_KDA_View final : public platform::Component {
  public:
    std::shared_ptr<SO_LoadingData> _loadingData;
    platform::Ref<platform::ui::Text> _kills;
    platform::Ref<platform::ui::Text> _deaths;
    platform::Ref<platform::ui::Text> _assists;
    platform::Ref<platform::ui::Text> _minionKills;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Bind();
    void Write() const;

    LocalHeroBinding _heroLoaded;
    platform::Subscription _kdaChanged;
};

}  // namespace VYR::Hud
