#include "content/bots/lane_walker_bot.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "content/map/map_layout.h"
#include "platform/input/control_path.h"
#include "platform/input/input_system.h"
#include "platform/replay/input_tape_deck.h"
#include "platform/scene/state_hasher.h"
#include "platform/scene/world.h"

namespace VYR::Content {

void LaneWalkerBot::Start() {
    _hero = GetComponent<Actor::Hero::VYR_Hero_Actor>();
}

void LaneWalkerBot::FixedUpdate() {
    Actor::Hero::VYR_Hero_Actor* hero = _hero.Get();
    if (!hero || route.empty() || !hero->IsAlive()) return Push(glm::vec2(0.0f));

    const glm::vec2 at = hero->Position();
    if (glm::distance(at, route[_next]) <= reachRadius) {
        const bool atEnd = _direction > 0 ? _next + 1 == route.size() : _next == 0;
        if (atEnd) {
            if (_direction < 0) ++_roundTrips;
            _direction = -_direction;
        }
        if (route.size() > 1)
            _next = static_cast<std::size_t>(static_cast<long>(_next) + _direction);
    }
    const glm::vec2 toward = route[_next] - at;
    const float length = glm::length(toward);
    const glm::vec2 direction = length > 1e-4f ? toward / length : glm::vec2(0.0f);
    // The movement controller negates HEAVEN's stick (its camera looks from the other side).
    Push(hero->Team() == ::Team::HEAVEN ? -direction : direction);
}

void LaneWalkerBot::OnDisable() {
    Push(glm::vec2(0.0f));
}

void LaneWalkerBot::Push(glm::vec2 stick) {
    if (stick == _lastStick) return;
    _lastStick = stick;
    // Through the device entry, so a recording tapes it and a replay stands in for it.
    if (world().GetService<platform::InputSystem>())
        platform::FeedDeviceControl(world(), platform::control_paths::kGamepadLeftStick, stick);
}

void LaneWalkerBot::HashState(platform::StateHasher& hasher) const {
    hasher.Add(static_cast<std::int64_t>(_next));
    hasher.Add(_direction);
    hasher.Add(_roundTrips);
}

std::vector<glm::vec2> LaneRoute(const MapLayout& map, ::Team team, std::size_t lane) {
    // Lane waypoints run from HELL's base to HEAVEN's.
    std::vector<glm::vec2> route = map.lanes.at(lane).waypoints;
    if (team == ::Team::HEAVEN) std::reverse(route.begin(), route.end());
    return route;
}

}  // namespace VYR::Content
