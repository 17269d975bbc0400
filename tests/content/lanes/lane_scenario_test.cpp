// Headless scenario on the jungle map: the six spawners' waves walk their lanes, meet near the
// middle of each lane and fight; the dead are hidden and reclaimed, so the live minions and the
// scene objects stay bounded.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <set>
#include <vector>

#include "actors/minion/VYR_Minion_Actor.h"
#include "content/match/match_scene.h"
#include "content/match/shared_assets.h"
#include "platform/scenes/scene_manager.h"

namespace vyr_test {
namespace {

using VYR::Actor::Minion::VYR_Minion_Actor;
using namespace VYR::Content;

/// The point halfway along a polyline.
glm::vec2 Middle(const std::vector<glm::vec2>& line) {
    float total = 0.0f;
    for (std::size_t i = 1; i < line.size(); ++i) total += glm::distance(line[i - 1], line[i]);
    float left = total * 0.5f;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const float d = glm::distance(line[i - 1], line[i]);
        if (left <= d) return line[i - 1] + (line[i] - line[i - 1]) * (left / d);
        left -= d;
    }
    return line.back();
}

struct Death {
    Team team;
    int lane;
    glm::vec2 at;
};

TEST(LaneScenario, WavesMeetMidLaneFightDieAndAreReclaimed) {
    platform::World world;
    ASSERT_EQ(SharedAssets::Install(world, VYR_DATA_DIR).Message(), "");
    SharedAssets& assets = *SharedAssets::Of(world);
    RegisterMatchScene(platform::SceneManager::Of(world));
    ASSERT_GE(platform::SceneManager::Of(world).Load(kMatchLogicScene), 0);
    const int madeBefore = assets.minions.factory->count;

    std::vector<Death> deaths;
    std::set<std::uint64_t> seen;
    std::size_t peakLive = 0, objectsAtMinute = 0, maxObjectsLater = 0;
    constexpr float kFrame = 1.0f / 60.0f;
    constexpr double kSeconds = 130.0;
    for (int frame = 0; frame < static_cast<int>(kSeconds / kFrame); ++frame) {
        world.Step(kFrame);
        if (frame % 30 != 0) continue;
        std::size_t live = 0;
        for (VYR_Minion_Actor* m : world.FindComponents<VYR_Minion_Actor>()) {
            if (m->IsAlive()) {
                ++live;
                continue;
            }
            if (seen.insert(m->gameObject().Id()).second)
                deaths.push_back({m->Team(), static_cast<int>(m->Lane()), m->Position()});
        }
        peakLive = std::max(peakLive, live);
        if (world.Time().time >= 60.0 && objectsAtMinute == 0)
            objectsAtMinute = world.Objects().size();
        if (world.Time().time > 60.0)
            maxObjectsLater = std::max(maxObjectsLater, world.Objects().size());
    }

    const int made = assets.minions.factory->count - madeBefore;
    EXPECT_EQ(made, 6 * 6 * 4) << "four waves of six on each of the six lanes";
    for (int lane = 0; lane < 3; ++lane) {
        const glm::vec2 middle = Middle(assets.map->lanes[lane].waypoints);
        for (Team team : {Team::HEAVEN, Team::HELL}) {
            int died = 0, nearMiddle = 0;
            for (const Death& d : deaths)
                if (d.team == team && d.lane == lane) {
                    ++died;
                    if (glm::distance(d.at, middle) < 30.0f) ++nearMiddle;
                }
            EXPECT_GT(died, 0) << "lane " << lane << " team " << int(team);
            EXPECT_GT(nearMiddle, died / 2) << "lane " << lane << " team " << int(team)
                                            << ": the fights are near the lane's middle";
        }
    }
    // Every shot ends: at a unit, or at the lane mark it was fired at.
    std::size_t shots = 0;
    for (const auto& o : world.Objects()) shots += o->Name() == "MinionBolt" ? 1 : 0;
    EXPECT_LT(shots, 36u) << "shots in flight, never piling up";
    // Hidden dead minions are destroyed: far fewer objects remain than minions were made.
    std::size_t minionObjects = world.FindComponents<VYR_Minion_Actor>().size();
    EXPECT_LT(minionObjects, static_cast<std::size_t>(made) - deaths.size() / 2);
    EXPECT_LE(peakLive, 6u * 6u * 3u) << "waves die: never more than three per lane alive";
    EXPECT_LT(maxObjectsLater, objectsAtMinute + 6 * 6 * 2 * 2) << "objects stay bounded";
}

}  // namespace
}  // namespace vyr_test
