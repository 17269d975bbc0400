// The player's own hero at a glance: portrait, name, level, health and mana bars with their
// numbers ("540 / 620") and the experience towards the next level. It binds to the hero the
// loading data announces (OnHeroLoaded, or at once when the hero came first) and writes a part
// only when the hero's matching event says it changed, so a steady frame costs nothing.
#pragma once

#include <memory>
#include <vector>

#include "factories/hero/SO_LoadingData.h"
#include "hud/panels/hero/LocalHeroBinding.h"
#include "platform/events/event.h"
#include "platform/refs/ref.h"
#include "platform/scene/component.h"
#include "platform/ui/image.h"
#include "platform/ui/localized_text.h"
#include "platform/ui/text.h"

namespace VYR::Hud {

class OwnHeroPanelView final : public platform::Component {
  public:
    std::shared_ptr<SO_LoadingData> loadingData;
    platform::Ref<platform::ui::Image> portrait;
    platform::Ref<platform::ui::Text> portraitInitial;
    platform::Ref<platform::ui::Text> name;
    platform::Ref<platform::ui::LocalizedText> level;  ///< "Level {0}"
    platform::Ref<platform::ui::Image> healthFill;
    platform::Ref<platform::ui::Text> healthText;
    platform::Ref<platform::ui::Image> manaFill;
    platform::Ref<platform::ui::Text> manaText;
    platform::Ref<platform::ui::Image> experienceFill;

    /// "540 / 620".
    static std::string PairText(std::int32_t value, std::int32_t max);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Bind();
    void WriteHealth() const;
    void WriteMana() const;
    void WriteLevel() const;
    void WriteExperience() const;

    LocalHeroBinding _heroLoaded;
    std::vector<platform::Subscription> _hero;
};

}  // namespace VYR::Hud
