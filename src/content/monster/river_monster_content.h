// The river monster's part of the shared assets: its authored data, its camp and its factory,
// all the camp's builder reads (content/monster/monster_scene.h).
#pragma once

#include <memory>

#include "content/monster/monster_camp.h"
#include "factories/monster/VYR_SO_RiverMonster_Factory.h"

namespace VYR::Content {

/// The river monster's authored data and its factory.
struct RiverMonsterContent {
    std::shared_ptr<const Factory::RiverMonster::VYR_SO_MonsterDataTemplate> data;
    std::shared_ptr<const RiverMonsterCamp> camp;
    /// Makes a registered monster from "RiverMonster_Congo".
    std::shared_ptr<Factory::RiverMonster::VYR_SO_RiverMonster_Factory> factory;
};

}  // namespace VYR::Content
