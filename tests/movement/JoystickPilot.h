// Walks the local player's hero the way a thumb would: pointer down on the movement joystick,
// drags towards each corner of a navmesh path in turn, pointer up at the end. The hero is
// steered only through the UI event system, the joystick's control and the "movement" action.
#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "actors/hero/VYR_Hero_Actor.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/scene/world.h"
#include "platform/ui/event_system.h"

namespace movement_test {

struct JoystickPilot {
    platform::World& world;
    platform::ui::EventSystem& events;
    VYR::Actor::Hero::VYR_Hero_Actor& hero;
    glm::vec2 touchDown{200.0f, 200.0f};  ///< screen pixels, inside the joystick region
    float dragPixels = 50.0f;             ///< a full deflection at the default range
    int pointerId = 0;
    /// Called after every physics step while the finger is down.
    std::function<void()> onStep;

    /// Direction of a world ground vector as a stick value for this hero's team.
    glm::vec2 StickFor(glm::vec2 worldDirection) const {
        return hero.Team() == ::Team::HEAVEN ? -worldDirection : worldDirection;
    }

    void Press() { events.PointerDown(pointerId, touchDown); }
    void Release() { events.PointerUp(pointerId, touchDown); }
    /// Holds the stick towards a world ground direction.
    void Point(glm::vec2 worldDirection) {
        const glm::vec2 d = glm::normalize(worldDirection);
        events.PointerMove(pointerId, touchDown + StickFor(d) * dragPixels);
    }
    void Step() {
        world.Step(world.Time().fixedDeltaTime);  // one physics step and one frame
        if (onStep) onStep();
    }

    /// Walks along `path` (ground corners); true when the hero got within `reach` of the end
    /// before `maxSeconds` passed.
    bool Walk(const std::vector<glm::vec3>& path, float maxSeconds, float reach = 0.3f) {
        Press();
        std::size_t next = 0;
        const int steps = static_cast<int>(maxSeconds / world.Time().fixedDeltaTime);
        bool arrived = false;
        for (int i = 0; i < steps && !arrived; ++i) {
            while (next < path.size() &&
                   glm::distance(hero.Position(), glm::vec2(path[next].x, path[next].z)) < reach)
                ++next;
            arrived = next == path.size();
            if (arrived) break;
            Point(glm::vec2(path[next].x, path[next].z) - hero.Position());
            Step();
        }
        Release();
        return arrived;
    }

    /// Pushes the stick one way for `seconds`.
    void Push(glm::vec2 worldDirection, float seconds) {
        Press();
        Point(worldDirection);
        const int steps = static_cast<int>(seconds / world.Time().fixedDeltaTime);
        for (int i = 0; i < steps; ++i) Step();
        Release();
    }
};

}  // namespace movement_test
