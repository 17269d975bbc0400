// The death recap: opens when the local player's hero dies and stays open until it is alive
// again. It shows the damage the hero took in its last fight by type and lists every enemy
// that hit it, each once, in the order of its first hit (the hero's EnemiesThatHitMe).
//
// It reads DamageTakenInCombat on the death channel, which the hero's death controller raises
// on OnIsAlive(false); the combat state empties that list only on OnIsDead, which follows, so
// the recap always sees the fight whatever the order of the hero's components.
// A revival clears the entries and the listed names, so the next death lists its own enemies
// again, also those listed the time before.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/events/VYR_DeathEventListener.h"
#include "factories/hero/SO_LoadingData.h"
#include "hud/panels/recap/VYR_HeroKillerDescription_View.h"
#include "platform/events/event.h"
#include "platform/refs/ref.h"
#include "platform/ui/text.h"

namespace VYR::Hud {

class VYR_DeathRecap_View final : public VYR_DeathEventListener {
  public:
    /// Makes one entry under the container (the authored entry template).
    using KillerTemplate = std::function<VYR_HeroKillerDescription_View&(platform::GameObject&)>;

    platform::Ref<platform::ui::Text> _physicalDamageTMP;
    platform::Ref<platform::ui::Text> _magicalDamageTMP;
    platform::Ref<platform::ui::Text> _trueDamageTMP;
    platform::Ref<platform::GameObject> _deathRecapContainer;
    platform::Ref<platform::GameObject> _killersContainer;
    KillerTemplate _killerContent;
    std::shared_ptr<SO_LoadingData> _loadingData;

    void OnEventRaised(Actor::IFighter* deadUnit) override;

    /// The names listed since the death, in order.
    const std::vector<std::string>& AddedActors() const { return _addedActors; }
    /// The entries shown, in order.
    std::vector<VYR_HeroKillerDescription_View*> Entries() const;

  private:
    void Clear();

    std::vector<std::string> _addedActors;
    std::vector<platform::Ref<VYR_HeroKillerDescription_View>> _entries;
    platform::Subscription _revival;
};

}  // namespace VYR::Hud
