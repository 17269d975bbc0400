// The AI Jelina's decision component. Each of its three casts waits 1 to 4 whole seconds:
//   cast 1: in queen mode ability 1 (then it waits out that ability's CooldownCountdown),
//           otherwise ability 0; each only when off cooldown and the captured target is its
//           first preferred kind;
//   cast 2: ability 3 in queen mode, else ability 2, under the same condition;
//   cast 3: ability 4 whenever it is off cooldown, whatever the target.
#pragma once

#include "actors/hero/VYR_AI_Hero_Jelina_Actor.h"
#include "ai/VYR_Abs_CharacterAI_Controller.h"

namespace VYR::Actor::AI {

class VYR_Jelina_CharacterAI_Controller final : public VYR_Abs_CharacterAI_Controller {
  public:
    /// The AI Jelina; the sibling model when unset.
    platform::Ref<Hero::VYR_AI_Hero_Jelina_Actor> _actorModel;

  protected:
    void Awake() override;
    Hero::VYR_Hero_Actor* Model() const override {
        return _actorModel ? _actorModel.Get() : PlayedModel();
    }
    std::vector<std::function<void()>> BuildAbilities() override;

  private:
    bool IsQueenMode() const;
    platform::Routine FirstCast(platform::Ref<ITargettable> target, AbilityRef primary,
                                AbilityRef queen);
    platform::Routine SecondCast(platform::Ref<ITargettable> target, AbilityRef primary,
                                 AbilityRef queen);
    platform::Routine ThirdCast(AbilityRef ability);
    float Wait() const;
};

}  // namespace VYR::Actor::AI
