// The AI Adae's decision component. Its cast list holds the casts of its first two abilities
// only, so it never requests its warp stance. Each cast waits 5 to 9 whole seconds first:
//   cast 1: ability 0 when off cooldown and the captured target is its first preferred kind;
//   cast 2: the stance (ability 1) likewise, then 2 s later ability 3 when the captured target
//           is below half its hit points (integer division), else ability 2.
#pragma once

#include "actors/hero/VYR_AI_Hero_Actor.h"
#include "ai/VYR_Abs_CharacterAI_Controller.h"

namespace VYR::Actor::AI {

class VYR_Adae_CharacterAI_Controller final : public VYR_Abs_CharacterAI_Controller {
  public:
    /// The AI Adae; the sibling model when unset.
    platform::Ref<Hero::VYR_AI_Hero_Actor> _actorModel;

  protected:
    void Awake() override;
    Hero::VYR_Hero_Actor* Model() const override {
        return _actorModel ? _actorModel.Get() : PlayedModel();
    }
    std::vector<std::function<void()>> BuildAbilities() override;
    bool WaitsAfterTowerTarget() const override { return true; }

  private:
    platform::Routine FirstCast(platform::Ref<ITargettable> target, AbilityRef ability);
    platform::Routine SecondCast(platform::Ref<ITargettable> target, AbilityRef stance,
                                 AbilityRef first, AbilityRef second);
};

}  // namespace VYR::Actor::AI
