// A small match for the hero targeting tests: a physics world, the targettable registry, one
// hero with its decider, and enemies as point-sized colliders registered like real units.
#pragma once

#include <memory>
#include <string>

#include "TargetingTestSupport.h"
#include "actors/hero/VYR_Hero_Actor.h"
#include "core/maps/VYR_SO_Targettable_Map.h"
#include "platform/log/log.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/sphere_collider.h"
#include "targeting/hero/VYR_Hero_TargetDecider_Controller.h"

namespace vyr_test {

using VYR::Actor::Hero::VYR_Hero_Actor;
using VYR::Controllers::Attack::VYR_Hero_TargetDecider_Controller;

class HeroTargetingTest : public TargetingWorldTest {
  protected:
    void SetUp() override {
        platform::GameObject& object = world.CreateObject("hero");
        object.SetActive(false);
        hero = &object.AddComponent<VYR_Hero_Actor>();
        AddCollider(object, 0.5f);
        decider = &object.AddComponent<VYR_Hero_TargetDecider_Controller>();
        decider->SetTargetMap(map);
        ExtendHero(object);
        object.SetActive(true);
        hero->SetTeam(Team::HEAVEN);
        hero->SetTargetDescription(VYR_ETargetDescription::Hero);
        hero->SetAI(false);
        hero->SetMaxHitPoint(500);
        hero->SetHitPoint(500);
        hero->SetAutoAttackRange(2.0f);
        map->AddTarget(object, hero);
    }
    /// Adds more hero components while the hero is inactive.
    virtual void ExtendHero(platform::GameObject&) {}

    /// A registered unit with a collider of `radius` (0: a point) at `position`.
    TestFighter& Enemy(const std::string& name, VYR_ETargetDescription kind, glm::vec3 position,
                       Team team = Team::HELL, float radius = 0.0f) {
        TestFighter& unit = MakeUnit(name, team, position, kind);
        AddCollider(unit.gameObject(), radius);
        map->AddTarget(unit.gameObject(), &unit);
        return unit;
    }
    static void AddCollider(platform::GameObject& object, float radius) {
        object.AddComponent<platform::SphereCollider>().SetRadius(radius);
    }
    /// Queries read the physics snapshot: refresh it after moving units by hand.
    void Sync() { physics.SyncTransforms(); }
    void Decide(VYR::Targetting::TargetPriority priority) {
        Sync();
        decider->DecideTarget(priority);
    }
    VYR::Actor::ITargettable* Preferred(VYR::Targetting::TargetPriority priority,
                                        VYR::Actor::ITargettable* previous) {
        Sync();
        return decider->PreferredTarget(priority, previous);
    }
    void ReDecide(VYR::Targetting::TargetPriority priority) {
        Sync();
        decider->ReDecideTarget(priority);
    }

    platform::LogCapture log;
    platform::PhysicsWorld& physics = platform::PhysicsWorld::Of(world);
    std::shared_ptr<VYR::Maps::VYR_SO_Targettable_Map> map =
        std::make_shared<VYR::Maps::VYR_SO_Targettable_Map>();
    VYR_Hero_Actor* hero = nullptr;
    VYR_Hero_TargetDecider_Controller* decider = nullptr;
};

}  // namespace vyr_test
