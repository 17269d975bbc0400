// The hero's feeder of the announcer's record: a death sets heroIsKilled, a revival leaves it.
#include <gtest/gtest.h>

#include "combat/CombatTestSupport.h"
#include "combat/hero/VYR_Hero_Announcer_View.h"

namespace vyr_test {
namespace {

using VYR::Views::Hero::VYR_Hero_Announcer_View;

class HeroAnnouncerViewTest : public CombatTest {};

TEST_F(HeroAnnouncerViewTest, ADeathSetsHeroIsKilledARevivalLeavesIt) {
    auto data = std::make_shared<VYR::Events::VYR_SO_Announcer_Data>();
    VYR_Hero_Actor& hero = MakeHero<VYR_Hero_Announcer_View>("Hero");
    Controller<VYR_Hero_Announcer_View>(hero)._announcementData = data;
    hero.SetHitPoint(10);
    EXPECT_FALSE(data->heroIsKilled);
    hero.SetHitPoint(0);
    EXPECT_TRUE(data->heroIsKilled);
    hero.SetHitPoint(500);
    EXPECT_TRUE(data->heroIsKilled);
}

}  // namespace
}  // namespace vyr_test
