// When the local hero is "in battle" for the music: it took a hit from an enemy hero or landed
// one on an enemy hero. Minions, towers and the river monster do not count: farming a lane is
// not a battle, a duel between heroes is. Each such hit calls AudioManagerGameplay::EnterBattle,
// so the battle music plays from the first hero-on-hero hit to 10 seconds after the last one.
//
// On the local hero's object, beside its model (found through IHeroFighter).
#pragma once

#include "core/interfaces/Interfaces.h"
#include "frontend/audio/AudioManagerGameplay.h"
#include "platform/refs/ref.h"
#include "platform/scene/component.h"

namespace VYR::Frontend {

class BattleAudioWatch : public platform::Component {
  public:
    platform::Ref<AudioManagerGameplay> manager;

    /// Whether a hit between `self` and `other` is a battle: `other` is a hero of the other team.
    static bool IsBattle(const Actor::IToken& self, const Actor::ITargettable* other);

  protected:
    void OnEnable() override;
};

}  // namespace VYR::Frontend
