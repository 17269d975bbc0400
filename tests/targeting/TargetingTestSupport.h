// Shared pieces of the targeting tests: a world, fighters wired while inactive, and timing.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/TestFighter.h"
#include "platform/scene/world.h"

namespace vyr_test {

/// Frames of the scenario tests: the default physics step, so every frame runs one step.
inline constexpr float kFrame = 0.02f;

class TargetingWorldTest : public ::testing::Test {
  protected:
    /// A fighter at `position`, alive with `hitPoints`, on `team`.
    TestFighter& MakeUnit(const std::string& name, Team team, glm::vec3 position,
                          VYR_ETargetDescription kind = VYR_ETargetDescription::Minion,
                          std::int32_t hitPoints = 100) {
        platform::GameObject& object = world.CreateObject(name);
        object.transform().SetPosition(position);
        auto& unit = object.AddComponent<TestFighter>();
        unit.SetActorName(name);
        unit.SetTeam(team);
        unit.SetTargetDescription(kind);
        unit.SetMaxHitPoint(hitPoints);
        unit.SetHitPoint(hitPoints);
        return unit;
    }

    /// Adds components to `unit`'s object while it is inactive (so `wire` can author their fields
    /// before Awake and OnEnable run), then activates it.
    void Wire(TestFighter& unit, const std::function<void(platform::GameObject&)>& wire) {
        platform::GameObject& object = unit.gameObject();
        object.SetActive(false);
        wire(object);
        object.SetActive(true);
    }

    /// Runs frames of kFrame until `seconds` of simulated time have passed.
    void Run(double seconds) { world.Advance(seconds, kFrame); }
    double Now() const { return world.Time().time; }

    platform::World world;
};

}  // namespace vyr_test
