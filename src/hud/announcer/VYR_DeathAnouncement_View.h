// The death title: when a hero, a tower or the river monster dies (the death channel), a banner
// at the top of the HUD names what happened from the local player's side, with the killer's
// portrait on the left and the dead unit's on the right (their Icons, hud/icons/UnitPortraits).
//
//   Hero      E = the dead hero's EnemiesThatHitMe. Empty: the title keeps its key. The last
//             entry's fighter a hero K: a kill by K, keyed LocalHeroDeath (the local hero died),
//             AllyDeath (a hero of the local team), EnemyKilled (K is the local hero), else
//             EnemyDeath; the match's first such kill is Firstblood instead, whoever died.
//             Otherwise an execution by LastAttacker (tower, minion, monster): LocalHeroExecuted,
//             AllyExecuted or EnemyExecuted; executions never count as first blood.
//   Monster   AllyKilledMonster when LastAttacker is on the local team, else EnemyKilledMonster.
//   Tower     AllyTowerDeath when the tower is on the local team, else EnemyTowerDeath.
//   other     the title keeps its key.
// Then the banner routine (physics segment): show _titleContainer, wait DeathAnouncementDuration
// (5 s), hide it. A death while the banner shows changes the text at once and starts another
// routine; the earlier routine still hides the banner when its own 5 seconds end.
#pragma once

#include <memory>

#include "core/events/VYR_DeathEventListener.h"
#include "factories/hero/SO_LoadingData.h"
#include "hud/announcer/S_DeathAnouncementTranslationKeys.h"
#include "platform/refs/ref.h"
#include "platform/routines/routine.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/localized_text.h"

namespace VYR::Hud {

class VYR_DeathAnouncement_View : public VYR_DeathEventListener {
  public:
    std::shared_ptr<SO_LoadingData> _loadingData;
    platform::Ref<platform::ui::LocalizedText> _localizedTitleText;
    S_DeathAnouncementTranslationKeys _translationKeys;
    platform::Ref<platform::ui::Image> _killerUnitThumbnail;
    platform::Ref<platform::ui::Image> _deadUnitThumbnail;
    platform::Ref<platform::GameObject> _titleContainer;

    void OnEventRaised(Actor::IFighter* deadUnit) override;

    bool IsFirstBloodCompleted() const { return _isFirstBloodCompleted; }

  private:
    void AnnounceHero(Actor::IFighter& dead);
    void AnnounceKill(Actor::IFighter& dead, Actor::IFighter& killer);
    void AnnounceExecution(Actor::IFighter& dead, Actor::IFighter* killer);
    void AnnounceMonster(Actor::IFighter& dead);
    void AnnounceTower(Actor::IFighter& dead);
    void SetKiller(const Actor::IFighter* killer);
    void SetKey(const std::string& key);
    bool IsLocalHero(const Actor::IFighter& unit) const;
    platform::Routine ShowTitle();

    bool _isFirstBloodCompleted = false;
};

}  // namespace VYR::Hud
