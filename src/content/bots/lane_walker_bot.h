// A bot that plays the local hero through the player's own input path: it pushes the gamepad
// stick ("<Gamepad>/leftStick", bound to "movement") towards the next waypoint of a lane, walks
// to the enemy base (or, given a stand-off, to the edge of the enemy's outer tower's reach) and
// back home, and repeats. Headless runs use it so that steering, navigation areas, stealth and
// base regeneration all run as in a real match.
#pragma once

#include <cstddef>
#include <glm/vec2.hpp>
#include <vector>

#include "actors/hero/VYR_Hero_Actor.h"
#include "content/bots/bot_stick.h"
#include "platform/refs/ref.h"
#include "platform/scene/component.h"

namespace VYR::Content {

class LaneWalkerBot : public platform::Component {
  public:
    /// Waypoints from the hero's own base to the enemy base (ground plane x, z).
    std::vector<glm::vec2> route;
    /// Distance at which a waypoint counts as reached, world units.
    float reachRadius = 1.5f;

    /// Round trips finished (own base → enemy base → own base).
    int RoundTrips() const { return _roundTrips; }

    void HashState(platform::StateHasher& hasher) const override;

  protected:
    void Start() override;
    void FixedUpdate() override;
    void OnDisable() override;

  private:
    void Push(glm::vec2 stick);

    platform::Ref<Actor::Hero::VYR_Hero_Actor> _hero;
    std::size_t _next = 0;
    int _direction = 1;  // +1 outwards, -1 homewards
    int _roundTrips = 0;
    BotStick _stick;
};

/// The route of `lane` (0 Top, 1 Mid, 2 Bot) for a hero of `team`, from its base to the enemy's.
/// With a positive `standOff` the route ends where the road first comes that close to one of the
/// enemy's towers of the lane: a lone walker turns back at the front instead of walking into
/// tower fire.
std::vector<glm::vec2> LaneRoute(const struct MapLayout& map, ::Team team, std::size_t lane,
                                 float standOff = 0.0f);

}  // namespace VYR::Content
