// The announcer's record starts every match empty: ResetAnnouncementSOData clears both names and
// both flags before its first frame, whatever the last match left.
#include <gtest/gtest.h>

#include "core/events/ResetAnnouncementSOData.h"
#include "platform/scene/world.h"

namespace {

using VYR::Events::ResetAnnouncementSOData;
using VYR::Events::VYR_SO_Announcer_Data;

TEST(ResetAnnouncementSOData, ClearsTheNamesAndFlagsBeforeTheFirstFrame) {
    platform::World world;
    auto data = std::make_shared<VYR_SO_Announcer_Data>();
    data->heroIsKilled = true;
    data->riverMonsterIsKilled = true;
    data->lastEnemyHitNameForTower = "Adae";
    data->lastEnemyHitNameForRiverMonster = "Jelina";
    world.CreateObject("Reset").AddComponent<ResetAnnouncementSOData>()._announcementData = data;
    EXPECT_TRUE(data->riverMonsterIsKilled);  // not before its first frame
    world.Step(1.0f / 60.0f);
    EXPECT_FALSE(data->heroIsKilled);
    EXPECT_FALSE(data->riverMonsterIsKilled);
    EXPECT_EQ(data->lastEnemyHitNameForTower, "");
    EXPECT_EQ(data->lastEnemyHitNameForRiverMonster, "");
}

}  // namespace
