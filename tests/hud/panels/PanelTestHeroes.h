// A bare hero model for the HUD panels' tests: a named hero of a side at full health.
#pragma once

#include <string>

#include "actors/hero/VYR_Hero_Actor.h"
#include "platform/scene/world.h"

namespace vyr_test {

inline VYR::Actor::Hero::VYR_Hero_Actor& MakeHero(platform::World& world, const std::string& name,
                                                  ::Team team, int hitPoints) {
    auto& hero = world.CreateObject(name).AddComponent<VYR::Actor::Hero::VYR_Hero_Actor>();
    hero.SetActorName(name);
    hero.SetTeam(team);
    hero.SetTargetDescription(VYR_ETargetDescription::Hero);
    hero.SetMaxHitPoint(hitPoints);
    hero.SetHitPoint(hitPoints);
    return hero;
}

}  // namespace vyr_test
