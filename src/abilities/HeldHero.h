// The hold of a use's phase: the hero may not be steered while she casts, dashes or stands in a
// stance, and is given back when the phase's scope ends, whether the phase ran its course or the
// routine holding it was stopped (a cancel, the end of her object).
#pragma once

#include "actors/hero/VYR_Hero_Actor.h"
#include "platform/refs/ref.h"

namespace VYR::Controllers::Abilities {

/// The end of a phase that held her: the player's hero may steer again (an AI hero is not
/// steered through IsControllable).
inline void GiveBackControl(Actor::Hero::VYR_Hero_Actor& hero) {
    if (!hero.AI()) hero.SetIsControllable(true);
}
/// As GiveBackControl, for a living hero only: a dead one stays held until she revives.
inline void GiveBackControlIfAlive(Actor::Hero::VYR_Hero_Actor& hero) {
    if (hero.IsAlive()) GiveBackControl(hero);
}

/// Holds `hero` (IsControllable false) for its scope; gives her back by `giveBack` at its end.
class HeldHero {
  public:
    using GiveBack = void (*)(Actor::Hero::VYR_Hero_Actor&);
    /// Holds nobody until Hold.
    HeldHero() = default;
    HeldHero(Actor::Hero::VYR_Hero_Actor& hero, GiveBack giveBack) { Hold(hero, giveBack); }
    /// Holds `hero` from now on (giving back whom it held before).
    void Hold(Actor::Hero::VYR_Hero_Actor& hero, GiveBack giveBack) {
        GiveBackNow();
        _hero = &hero;
        _giveBack = giveBack;
        hero.SetIsControllable(false);
    }
    ~HeldHero() { GiveBackNow(); }
    /// Gives her back before the scope ends (once: the end then does nothing).
    void GiveBackNow() {
        if (Actor::Hero::VYR_Hero_Actor* hero = _hero.Get()) _giveBack(*hero);
        _hero = {};
    }
    HeldHero(const HeldHero&) = delete;
    HeldHero& operator=(const HeldHero&) = delete;

  private:
    platform::Ref<Actor::Hero::VYR_Hero_Actor> _hero;
    GiveBack _giveBack = nullptr;
};

}  // namespace VYR::Controllers::Abilities
