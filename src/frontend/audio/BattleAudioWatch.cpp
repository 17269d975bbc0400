#include "frontend/audio/BattleAudioWatch.h"

namespace VYR::Frontend {

using namespace VYR::Actor;

bool BattleAudioWatch::IsBattle(const IToken& self, const ITargettable* other) {
    // A cross-cast: hits name their other side as a target; only a hero one makes a battle.
    return other && dynamic_cast<const IHeroFighter*>(other) && other->Team() != self.Team();
}

void BattleAudioWatch::OnEnable() {
    auto* hero = gameObject().GetComponent<IHeroFighter>();
    if (!hero) return;
    auto enter = [this] {
        if (auto* m = manager.Get()) m->EnterBattle();
    };
    Listen(hero->OnGetHit(), [hero, enter](IFighter* attacker, const DamageIntPtr&) {
        if (IsBattle(*hero, attacker)) enter();
    });
    Listen(hero->OnEnemyHit(), [hero, enter](ITargettable* target) {
        if (IsBattle(*hero, target)) enter();
    });
}

}  // namespace VYR::Frontend
