// How the stunned river monster looks: frozen (animator speed 0) with its stun text shown; both
// undone when the stun ends.
#pragma once

#include "actors/monster/VYR_RiverMonster_Actor.h"
#include "jungle/VYR_RiverMonster_View.h"
#include "platform/animation/animator.h"
#include "platform/scene/game_object.h"

namespace VYR::Views::RiverMonster {

class VYR_CrowdControl_View
    : public VYR_RiverMonster_View<Actor::RiverMonster::VYR_RiverMonster_Actor> {
  public:
    platform::Ref<platform::GameObject> _stunText;
    platform::Ref<platform::Animator> _animator;

  protected:
    void Subscribe(Actor::RiverMonster::VYR_RiverMonster_Actor& model) override {
        Listen(model.OnIsStun(), [this](bool isStun) {
            if (auto* animator = _animator.Get()) animator->speed = isStun ? 0.0f : 1.0f;
            if (auto* text = _stunText.Get()) text->SetActive(isStun);
        });
    }
};

}  // namespace VYR::Views::RiverMonster
