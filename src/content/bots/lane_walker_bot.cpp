/*
 * Walks a hero back and forth along waypoints by holding the movement stick, and builds those
 * waypoints from a lane of the map. Each physics step checks the distance to the current waypoint,
 * moves the index on once it is reached, then pushes a unit vector towards it. LaneRoute may cut
 * the list short, which brings the turning point closer.
 */
#include "content/bots/lane_walker_bot.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <limits>
#include <optional>

#include "content/map/map_layout.h"
#include "content/map/map_vocabulary.h"
#include "platform/scene/state_hasher.h"
#include "platform/scene/world.h"

namespace VYR::Content {

void LaneWalkerBot::Start() {
    _hero = GetComponent<Actor::Hero::VYR_Hero_Actor>();
}

void LaneWalkerBot::FixedUpdate() {
    Actor::Hero::VYR_Hero_Actor* hero = _hero.Get();
    // A dead hero lets go of the stick but keeps the waypoint index, so a revived one walks on
    // towards the same point.
    if (!hero || route.empty() || !hero->IsAlive()) return Push(glm::vec2(0.0f));

    const glm::vec2 at = hero->Position();
    if (glm::distance(at, route[_next]) <= reachRadius) {
        // With three points, reaching index 2 outwards flips the direction and leads to index 1;
        // reaching index 0 homewards counts a trip and also leads to index 1.
        const bool atEnd = _direction > 0 ? _next + 1 == route.size() : _next == 0;
        if (atEnd) {
            if (_direction < 0) ++_roundTrips;
            _direction = -_direction;
        }
        // A single point has no neighbour, so stepping would index outside the route.
        if (route.size() > 1)
            _next = static_cast<std::size_t>(static_cast<long>(_next) + _direction);
    }
    const glm::vec2 toward = route[_next] - at;
    const float length = glm::length(toward);
    const glm::vec2 direction = length > 1e-4f ? toward / length : glm::vec2(0.0f);
    Push(BotStick::Toward(hero->Team(), direction));
}

void LaneWalkerBot::OnDisable() {
    // BotStick writes changes only, so without this the last push would stay in force while the
    // bot is disabled.
    Push(glm::vec2(0.0f));
}

void LaneWalkerBot::Push(glm::vec2 stick) {
    _stick.Push(world(), stick);
}

void LaneWalkerBot::HashState(platform::StateHasher& hasher) const {
    hasher.Add(static_cast<std::int64_t>(_next));
    hasher.Add(_direction);
    hasher.Add(_roundTrips);
}

namespace {

/// The first point along the segment a→b that lies within `radius` of `c`, if any.
std::optional<glm::vec2> FirstWithin(glm::vec2 a, glm::vec2 b, glm::vec2 c, float radius) {
    const glm::vec2 d = b - a;
    const glm::vec2 f = a - c;
    const float qa = glm::dot(d, d);
    const float qc = glm::dot(f, f) - radius * radius;
    if (qc <= 0.0f) return a;
    if (qa <= 0.0f) return std::nullopt;
    const float qb = 2.0f * glm::dot(f, d);
    const float disc = qb * qb - 4.0f * qa * qc;
    if (disc < 0.0f) return std::nullopt;
    // The smaller root is where the segment enters the circle: a (0,0), b (10,0), c (8,0) and
    // radius 3 give qa 100, qb -160, qc 55 and disc 3600, so t is 0.5 and the point (5,0).
    const float t = (-qb - std::sqrt(disc)) / (2.0f * qa);
    if (t < 0.0f || t > 1.0f) return std::nullopt;
    return a + t * d;
}

}  // namespace

std::vector<glm::vec2> LaneRoute(const MapLayout& map, ::Team team, std::size_t lane,
                                 float standOff) {
    const MapLane& road = map.lanes.at(lane);
    // Lane waypoints run from HELL's base to HEAVEN's.
    std::vector<glm::vec2> route = road.waypoints;
    if (team == ::Team::HEAVEN) std::reverse(route.begin(), route.end());
    if (standOff <= 0.0f || route.size() < 2) return route;
    const auto& enemy = road.towers[team == ::Team::HEAVEN ? kHell : kHeaven];
    for (std::size_t i = 0; i + 1 < route.size(); ++i) {
        std::optional<glm::vec2> stop;
        float nearest = std::numeric_limits<float>::max();
        for (const MapPoint& tower : enemy)
            if (auto p = FirstWithin(route[i], route[i + 1], tower.position, standOff)) {
                const float along = glm::distance(route[i], *p);
                if (along < nearest) nearest = along, stop = p;
            }
        if (!stop) continue;
        // Points 0 to i stay and the stop becomes the new end, unless it coincides with point i,
        // which would only duplicate it.
        route.resize(i + 1);
        if (glm::distance(route.back(), *stop) > 1e-3f) route.push_back(*stop);
        break;
    }
    return route;
}

}  // namespace VYR::Content
