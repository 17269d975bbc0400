// The authored battlefield (data/maps/jungle.json): what the lane game and the heroes rely on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "content/map/map_builder.h"
#include "content/map/map_geometry.h"
#include "content/map/map_loader.h"
#include "content/map/map_shapes.h"
#include "core/types/MapArea.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/navigation.h"

using namespace VYR::Content;
using platform::AreaBit;

namespace {

// These are area numbers, as the navmesh polygons report them. Queries by point return a mask
// instead, so expectations pass the number through AreaBit first.
constexpr std::uint32_t kBush = MapArea::Bush, kBase = MapArea::Base, kJungle = MapArea::Jungle,
                        kRiver = MapArea::River, kRoad = MapArea::Road,
                        kHeavenBase = MapArea::HeavenBaseArea, kHellBase = MapArea::HellBaseArea;
constexpr float kTowerRange = 8.0f;  // until tower data exists
// Used both as the walker's speed and to work out how long each leg may take, so the two stay in
// step.
constexpr float kMinionSpeed = 3.5f;

/// Walking speeds of the authored heroes (data/heroes/*.json, HeroObject.Speed).
std::vector<float> HeroSpeeds() {
    std::vector<float> speeds;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(VYR_DATA_DIR) + "/heroes")) {
        std::ifstream in(entry.path());
        // With exceptions turned off, a file that does not parse gives a discarded value. That is
        // not an object, so the file is skipped.
        const nlohmann::json hero = nlohmann::json::parse(in, nullptr, false);
        // A hero without a Speed counts as 0, which becomes the slowest speed and makes the upper
        // time limit in the walking test fail instead of passing unnoticed.
        if (hero.is_object() && hero.contains("HeroObject"))
            speeds.push_back(hero["HeroObject"].value("Speed", 0.0f));
    }
    return speeds;
}

// Map points are flat: their y becomes the world's z, and the height is 0.
glm::vec3 At(glm::vec2 p) {
    return {p.x, 0.0f, p.y};
}

// The map is loaded and built once for the whole suite, and the tests share the result. They
// should only read it; a test that steps a world builds its own.
class JungleMap : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        const MapLoadResult r = LoadMapLayout(std::string(VYR_DATA_DIR) + "/maps/jungle.json");
        ASSERT_TRUE(r) << r.status.Message();
        layout_ = r.layout;
        world_ = std::make_unique<platform::World>();
        const MapBuildResult built = BuildMap(*world_, layout_);
        ASSERT_TRUE(built) << built.status.Message();
        mesh_ = built.scene->navMesh;
    }
    static void TearDownTestSuite() {
        // The members are static, so they are released here instead of staying alive until the
        // program exits.
        world_.reset();
        mesh_.reset();
        layout_.reset();
    }
    static const MapLayout& Map() { return *layout_; }
    static const platform::NavMesh& Mesh() { return *mesh_; }

    static std::shared_ptr<const MapLayout> layout_;
    static std::unique_ptr<platform::World> world_;
    static std::shared_ptr<platform::NavMesh> mesh_;
};
std::shared_ptr<const MapLayout> JungleMap::layout_;
std::unique_ptr<platform::World> JungleMap::world_;
std::shared_ptr<platform::NavMesh> JungleMap::mesh_;

/// Half-way along a lane's road.
glm::vec2 LaneMiddle(const MapLane& lane) {
    const float half = PolylineLength(lane.waypoints) * 0.5f;
    float walked = 0.0f;
    for (std::size_t i = 1; i < lane.waypoints.size(); ++i) {
        const float len = glm::length(lane.waypoints[i] - lane.waypoints[i - 1]);
        // The segment that contains the half-way distance is interpolated by what is left to walk.
        // With segments of 30 and 50, half is 40: the first is passed, and the second gives (40 -
        // 30) / 50, a fifth of the way along it.
        if (walked + len >= half)
            return glm::mix(lane.waypoints[i - 1], lane.waypoints[i], (half - walked) / len);
        walked += len;
    }
    // Reached for a lane with a single waypoint, or if rounding keeps the sum just short of half.
    // The lane must have at least one waypoint.
    return lane.waypoints.back();
}

}  // namespace

TEST_F(JungleMap, NavmeshHasEveryArea) {
    std::set<std::uint32_t> areas;
    Mesh().ForEachPolygon(
        [&](const std::vector<glm::vec3>&, std::uint32_t area) { areas.insert(area); });
    // Comparing whole sets fails on an unexpected area as well as on a missing one.
    EXPECT_EQ(areas, (std::set<std::uint32_t>{kBush, kBase, kJungle, kRiver, kRoad, kHeavenBase,
                                              kHellBase}));
}

TEST_F(JungleMap, AreaUnderKnownPoints) {
    struct Case {
        glm::vec2 point;
        std::uint32_t area;
        const char* what;
    };
    // The two sides mirror each other by swapping the coordinates and negating both: (-33, -12) on
    // HELL's side becomes (12, 33) on HEAVEN's. The equality below is on the full mask, so a point
    // must lie on exactly the one area.
    const Case cases[] = {
        {{0, 0}, kRoad, "mid lane where it fords the river"},
        {{-50, 0}, kRoad, "top lane"},
        {{0, -50}, kRoad, "bot lane"},
        {{-44, 44}, kRoad, "top lane's corner, across the river mouth"},
        {{15, -15}, kRiver, "river"},
        {{-23, 23}, kRiver, "the monster's pit"},
        {{-33, -12}, kJungle, "HELL's jungle"},
        {{12, 33}, kJungle, "HEAVEN's jungle (the mirror of the point above)"},
        {{-44.8f, -4}, kBush, "bush beside the top lane"},
        {{-17.5f, 8.5f}, kBush, "bush on the river bank"},
        {{-46, -40}, kBase, "HELL's base"},
        {{40, 46}, kBase, "HEAVEN's base"},
        {{-55.5f, -55.5f}, kHellBase, "HELL's fountain"},
        {{55.5f, 55.5f}, kHeavenBase, "HEAVEN's fountain"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Mesh().AreaMaskAt(At(c.point)), AreaBit(c.area)) << c.what;
}

TEST_F(JungleMap, MarkersStandOnTheirAreas) {
    for (std::size_t t = 0; t < 2; ++t) {
        const MapTeamLayout& team = Map().teams[t];
        const std::uint32_t fountain = t == kHell ? kHellBase : kHeavenBase;
        EXPECT_GE(team.heroSpawns.size(), 5u);
        for (const MapPoint& s : team.heroSpawns)
            EXPECT_EQ(Mesh().AreaMaskAt(At(s.position)), AreaBit(fountain)) << s.source;
        EXPECT_EQ(Mesh().AreaMaskAt(At(team.nexus.position)), AreaBit(kBase));
        for (const MapPoint& s : team.minionSpawns)
            EXPECT_EQ(Mesh().AreaMaskAt(At(s.position)), AreaBit(kBase)) << s.source;
        for (const MapLane& lane : Map().lanes)
            for (const MapPoint& tower : lane.towers[t])
                EXPECT_EQ(Mesh().AreaMaskAt(At(tower.position)), AreaBit(kRoad)) << tower.source;
    }
    EXPECT_EQ(Mesh().AreaMaskAt(At(Map().riverMonster.position)), AreaBit(kRiver));
}

TEST_F(JungleMap, WallObjectsMatchTheFootprintsCarvedFromTheNavmesh) {
    ASSERT_FALSE(Map().walls.empty());
    for (const MapWall& w : Map().walls) {
        // The name is the link between a wall in the layout and its object in the world.
        platform::GameObject* o = world_->Find(w.name);
        ASSERT_TRUE(o) << w.name;
        const glm::vec3 size = o->GetComponent<MapWallBox>()->Size();
        const MapPolygon footprint = w.Footprint();
        for (const glm::vec2 sign :
             {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)}) {
            // Takes the four bottom corners of the box in local space and moves them into the
            // world. For a size of (4, 2, 6) and sign (1, -1), the local corner is (2, -1, -3).
            // The height check that follows requires the wall to stand on the ground.
            const glm::vec3 corner = o->transform().TransformPoint(
                0.5f * glm::vec3(sign.x * size.x, -size.y, sign.y * size.z));
            EXPECT_NEAR(corner.y, 0.0f, 1e-4f);
            // Any footprint corner may match, so the test does not depend on where the polygon
            // starts or which way it winds.
            const bool matches = std::any_of(footprint.begin(), footprint.end(), [&](glm::vec2 f) {
                return glm::length(f - glm::vec2(corner.x, corner.z)) < 1e-3f;
            });
            EXPECT_TRUE(matches) << w.name;
        }
        EXPECT_EQ(Mesh().AreaMaskAt(At(w.center)), 0u) << w.name << " is carved out";
    }
}

TEST_F(JungleMap, NoTowerIsInReachOfAnother) {
    std::vector<const MapPoint*> towers;
    for (const MapLane& lane : Map().lanes)
        for (const auto& team : lane.towers)
            for (const MapPoint& t : team) towers.push_back(&t);
    // The nexuses are held to the same spacing as the towers.
    for (const MapTeamLayout& team : Map().teams) towers.push_back(&team.nexus);
    // Starting j after i visits each pair once and never compares a tower with itself. The
    // required gap is twice the range, 16 units, so the reach of two towers cannot overlap.
    for (std::size_t i = 0; i < towers.size(); ++i)
        for (std::size_t j = i + 1; j < towers.size(); ++j)
            EXPECT_GT(glm::length(towers[i]->position - towers[j]->position), 2.0f * kTowerRange)
                << towers[i]->source << " and " << towers[j]->source;
}

TEST_F(JungleMap, HeroesReachEveryLaneInTwentyToThirtySecondsOnBothSides) {
    const std::vector<float> speeds = HeroSpeeds();
    ASSERT_FALSE(speeds.empty());
    // The fastest hero is held to the lower limit and the slowest to the upper, which covers all
    // speeds between. With speeds of 4 and 5, a path of 110 units takes 22 seconds at best and
    // 27.5 at worst, and passes.
    const float fastest = *std::max_element(speeds.begin(), speeds.end());
    const float slowest = *std::min_element(speeds.begin(), speeds.end());
    for (std::size_t lane = 0; lane < 3; ++lane) {
        float length[2] = {};
        for (std::size_t t = 0; t < 2; ++t) {
            const auto path = Mesh().FindPath(At(Map().teams[t].heroSpawns[0].position),
                                              At(LaneMiddle(Map().lanes[lane])));
            ASSERT_TRUE(path && path->complete);
            length[t] = path->Length();
            EXPECT_GE(length[t] / fastest, 20.0f) << kTeamNames[t] << " to " << kLaneNames[lane];
            EXPECT_LE(length[t] / slowest, 30.0f) << kTeamNames[t] << " to " << kLaneNames[lane];
        }
        // The time limits alone would let one team have a noticeably shorter walk, so the two path
        // lengths are also compared directly.
        EXPECT_NEAR(length[0], length[1], 0.5f) << "the map is fair: " << kLaneNames[lane];
    }
}

TEST_F(JungleMap, MinionPathsFollowTheirRoadToTheEnemyBase) {
    for (std::size_t t = 0; t < 2; ++t) {
        const std::size_t enemy = 1 - t;
        for (std::size_t lane = 0; lane < 3; ++lane) {
            // Each walker gets a new world, so stepping it neither disturbs the shared one nor
            // lets walkers affect each other.
            platform::World world;
            ASSERT_TRUE(BuildMap(world, layout_));
            platform::GameObject& o = world.CreateObject("Walker");
            o.transform().SetPosition(At(Map().teams[t].minionSpawns[lane].position));
            auto& agent = o.AddComponent<platform::NavAgent>();
            agent.SetSpeed(kMinionSpeed);
            // The arrival checks below allow a little more than this distance: 2.1 for the
            // remaining path and 2.5 for the straight line to the target.
            agent.SetStoppingDistance(2.0f);
            ASSERT_TRUE(agent.IsOnNavMesh());
            // Like a minion: the enemy's towers of the lane in order, then the enemy nexus.
            std::vector<glm::vec2> targets;
            for (const MapPoint& tower : Map().lanes[lane].towers[enemy])
                targets.push_back(tower.position);
            targets.push_back(Map().teams[enemy].nexus.position);
            int steps = 0, offRoad = 0;
            for (const glm::vec2& target : targets) {
                ASSERT_TRUE(agent.SetDestination(At(target)));
                const auto path = Mesh().FindPath(o.transform().Position(), At(target));
                // A partial path would let the walker "arrive" at the end of a blocked road.
                ASSERT_TRUE(path && path->complete)
                    << kTeamNames[t] << " " << kLaneNames[lane] << " cannot reach " << target.x
                    << ", " << target.y;
                // The number of steps allowed for this leg, at 0.02 seconds a step: the ideal
                // walking time plus 30 percent, plus 3 seconds. A path of 35 units takes 10
                // seconds, is allowed 16 and so gets about 800 steps.
                const int budget = int((path->Length() / kMinionSpeed * 1.3f + 3.0f) / 0.02f);
                int leg = 0;
                // leg restarts for each target, while steps runs over the whole route for the
                // off-road share. Arrival leaves by the break, so leg stays below budget; reaching
                // budget means that time ran out.
                for (; leg < budget; ++leg, ++steps) {
                    world.RunPhysicsStep();
                    const std::uint32_t mask = agent.AreaMaskUnder();
                    // Base ground counts as road because every route starts in one base and ends
                    // in the other. An empty mask, with no navmesh under the agent, counts as off
                    // the road.
                    offRoad += (mask & (AreaBit(kRoad) | AreaBit(kBase))) == 0;
                    // The remaining distance is only judged once no path is pending, so a leg
                    // cannot end before the route to its new target is ready.
                    if (!agent.PathPending() && agent.RemainingDistance() <= 2.1f) break;
                }
                ASSERT_LT(leg, budget) << kTeamNames[t] << " " << kLaneNames[lane]
                                       << " did not reach " << target.x << ", " << target.y;
                const glm::vec3 p = o.transform().Position();
                EXPECT_LE(glm::length(glm::vec2(p.x, p.z) - target), 2.5f)
                    << kTeamNames[t] << " " << kLaneNames[lane] << " stopped short of " << target.x
                    << ", " << target.y;
            }
            // Up to one step in a hundred may leave the road, for example 50 in a walk of 5000.
            EXPECT_LE(float(offRoad) / float(steps), 0.01f)
                << kTeamNames[t] << " " << kLaneNames[lane] << ": " << offRoad << " of " << steps
                << " steps off the road";
        }
    }
}
