// Shared pieces of the combat tests: a world, fighters (the core test actor, change-only combat
// flag like lane units) and heroes (the real hero model), and time stepping in frames.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "actors/hero/VYR_Hero_Actor.h"
#include "core/TestFighter.h"
#include "platform/scene/world.h"

namespace vyr_test {

using VYR::Actor::Hero::VYR_Hero_Actor;

class CombatTest : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    TestFighter& MakeFighter(const std::string& name, std::int32_t hitPoints = 100,
                             ::Team team = ::Team::HELL) {
        auto& f = world.CreateObject(name).AddComponent<TestFighter>();
        f.SetActorName(name);
        f.SetTeam(team);
        f.SetMaxHitPoint(hitPoints);
        f.SetHitPoint(hitPoints);
        return f;
    }

    /// A hero model alive at full health, with `extras` controllers added after it.
    template <class... Controllers>
    VYR_Hero_Actor& MakeHero(const std::string& name, ::Team team = ::Team::HEAVEN,
                             std::int32_t hitPoints = 500) {
        platform::GameObject& o = world.CreateObject(name);
        auto& hero = o.AddComponent<VYR_Hero_Actor>();
        (o.AddComponent<Controllers>(), ...);
        hero.SetActorName(name);
        hero.SetTeam(team);
        hero.SetTargetDescription(VYR_ETargetDescription::Hero);
        hero.SetMaxHitPoint(hitPoints);
        hero.SetHitPoint(hitPoints);
        return hero;
    }

    template <class C>
    static C& Controller(platform::Component& actor) {
        return *actor.GetComponent<C>();
    }

    /// Runs frames until the world clock reaches `seconds` (within a frame).
    void RunUntil(double seconds) {
        while (world.Time().time + kFrame / 2 < seconds) world.Step(kFrame);
    }
    void Run(double seconds) { RunUntil(world.Time().time + seconds); }
    double Now() const { return world.Time().time; }

    platform::World world;
};

}  // namespace vyr_test
