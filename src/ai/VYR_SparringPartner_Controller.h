// The sparring partner: a hero nothing drives (no decision loop, so it never attacks or casts)
// that stands at its place for the local player to try the attacks on.
//
//   Start           the hero is teleported to `place` (the initiator put it on a spawn point)
//   OnIsAlive(true) a revival brings it back to `place`, not to its team's spawn point
//   each step       pushed off its place (a knock-back, a hero walking into it) by more than
//                   kDrift, it walks back there and stops; while dead it stays where it fell
// It is an IPlayerOnlyTarget: the AI heroes of the player's side leave it alone.
#pragma once

#include <glm/vec3.hpp>

#include "actors/hero/VYR_Hero_Actor.h"
#include "core/interfaces/IPlayerOnlyTarget.h"
#include "platform/refs/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/state_hasher.h"

namespace VYR::Actor::AI {

class VYR_SparringPartner_Controller final : public platform::Component, public IPlayerOnlyTarget {
  public:
    /// How far from its place the partner may be pushed before it walks back, world units.
    static constexpr float kDrift = 0.3f;

    /// Where it stands (world position); set before it starts.
    glm::vec3 place{0.0f};

    void HashState(platform::StateHasher& h) const override { h.Add(place); }

  protected:
    void Start() override;
    void OnEnable() override;
    void FixedUpdate() override;

  private:
    void GoToPlace();

    platform::Ref<Hero::VYR_Hero_Actor> _hero;
};

}  // namespace VYR::Actor::AI
