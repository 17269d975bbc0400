// The hero's fighter interface: hit notifications and the attack-tracking lists.
#pragma once

#include "core/interfaces/IFighter.h"
#include "core/types/DamageInt.h"
#include "core/types/TimedRecords.h"
#include "platform/events/event.h"

namespace VYR::Actor {

class IHeroFighter : public virtual IFighter {
  public:
    /// (attacker, the hit that landed = LastDamageReceived). Raised on every SetLastAttacker.
    virtual platform::Event<IFighter*, DamageIntPtr>& OnGetHit() = 0;
    /// (healer). Declared; no rule raises it.
    virtual platform::Event<IFighter*>& OnGetHealed() = 0;

    /// Units that hit this hero recently, one entry each; edited in place by attack tracking.
    /// Silent.
    virtual TimedFighterList& EnemiesThatHitMe() = 0;
    virtual const TimedFighterList& EnemiesThatHitMe() const = 0;
    virtual void SetEnemiesThatHitMe(TimedFighterList list) = 0;

    /// Units this hero hit recently, one entry each; edited in place by attack tracking. Silent.
    virtual TimedTargetList& EnemiesThatIHit() = 0;
    virtual const TimedTargetList& EnemiesThatIHit() const = 0;
    virtual void SetEnemiesThatIHit(TimedTargetList list) = 0;

    /// Hits received since the hero last entered combat; edited in place. Silent.
    virtual DamageIntList& DamageTakenInCombat() = 0;
    virtual const DamageIntList& DamageTakenInCombat() const = 0;
    virtual void SetDamageTakenInCombat(DamageIntList list) = 0;
};

}  // namespace VYR::Actor
