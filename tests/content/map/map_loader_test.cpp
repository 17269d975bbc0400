/*
 * Checks that map files turn into the expected layout, and that unusable ones are refused with a
 * message giving the file and the JSON path of the field. Most cases read a fixture from disk; the
 * limit cases edit a parsed copy of the valid map, write it to a temporary folder and load that.
 * Two tests go on to BuildMap, for maps that are sound as data but fail once the navmesh is
 * involved. There the loader has to succeed first, and the failed build must leave the world
 * empty.
 */
#include "content/map/map_loader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "content/map/map_builder.h"
#include "platform/assets/asset_store.h"
#include "platform/navigation/navigation.h"
#include "support/temp_dir.h"

using namespace VYR::Content;

namespace {
// The loader puts the path it was given at the front of its messages, so the tests use this same
// string both to load a file and to recognise its errors.
std::string Fixture(const std::string& name) {
    return std::string(VYR_TEST_DATA_DIR) + "/maps/" + name;
}
}  // namespace

TEST(MapLoader, ReadsAValidMapCompletely) {
    const MapLoadResult r = LoadMapLayout(Fixture("small_map.json"));
    ASSERT_TRUE(r) << r.status.Message();
    const MapLayout& m = *r.layout;
    EXPECT_EQ(m.name, "Small");
    EXPECT_EQ(m.defaultArea, 8u);
    EXPECT_EQ(m.navigation.maxAgents, 40);
    EXPECT_EQ(CrowdCapacity(m.navigation), 50);  // a quarter more
    // Costs are looked up by area number: the default area 8 costs 3, while area 10, used by the
    // road below, costs 1.
    EXPECT_FLOAT_EQ(m.navigation.areaCosts[8], 3.0f);
    EXPECT_FLOAT_EQ(m.navigation.areaCosts[10], 1.0f);
    ASSERT_EQ(m.walls.size(), 1u);
    EXPECT_EQ(m.walls[0].name, "Rock");
    ASSERT_EQ(m.areas.size(), 10u);
    EXPECT_EQ(m.areas[2].area, 10u);               // TopRoad
    EXPECT_EQ(m.areas[2].pieces.size(), 2u + 3u);  // two segments, three joints
    EXPECT_EQ(m.lanes[1].name, "Mid");
    // Towers are indexed by team and then by place along the lane, counted from 0, so T3 is index
    // 2. The second number of a position is z on the ground, not height.
    EXPECT_EQ(m.lanes[0].towers[kHell][0].position, glm::vec2(-20, 4));    // HELL's Top T1
    EXPECT_EQ(m.lanes[0].towers[kHeaven][2].position, glm::vec2(12, 20));  // HEAVEN's Top T3
    // Each marker remembers where in the file it came from, written as a JSON path, the same form
    // that the error messages use.
    EXPECT_EQ(m.lanes[0].towers[kHell][0].source, "/lanes/0/towers/0/position");
    EXPECT_EQ(m.teams[kHell].heroSpawns.size(), 5u);
    EXPECT_EQ(m.teams[kHeaven].minionSpawns[1].position, glm::vec2(17, 17));
    EXPECT_FLOAT_EQ(m.riverMonster.yawDegrees, 135.0f);
    // Facings left to the loader: a minion spawn looks towards its lane's innermost tower.
    EXPECT_NEAR(m.teams[kHell].minionSpawns[0].yawDegrees, 0.0f,
                1e-3f);  // Top spawn looks up the road (+z)
}

TEST(MapLoader, WorksThroughTheAssetStore) {
    platform::AssetStore store(std::string(VYR_TEST_DATA_DIR) + "/maps");
    // The parser is passed in as a function, and the name is relative to the folder the store was
    // opened on.
    auto map = store.Load<MapLayout>("small_map.json", ParseMapLayout);
    ASSERT_TRUE(map) << map.status.Message();
    EXPECT_EQ(map->lanes[2].name, "Bot");
}

TEST(MapLoader, BadMapsNameTheFileAndTheField) {
    struct Case {
        const char* file;
        const char* expected;
    };
    // Some files appear several times because they hold several faults. The loader gathers its
    // errors instead of stopping at the first, so one message has to contain all of the texts
    // expected for that file.
    const Case cases[] = {
        {"bad_missing_field.json", "/riverMonster: missing field"},
        {"bad_tower_position.json", "/lanes/0/towers/1/position: expected an array of 2 numbers"},
        {"bad_cell_size.json", "/navigation/cellSize: expected a number from 0.05 to 2, got 5"},
        {"bad_max_agents.json", "/navigation/maxAgents: expected an integer from 1 to 4000, got 0"},
        {"bad_area_name.json",
         "/areas/5/area: expected one of Bush, Base, Jungle, River, Road, HeavenBaseArea, "
         "HellBaseArea, got \"Lava\""},
        {"bad_tower_order.json", "/lanes/1/towers: HELL towers are not in lane order"},
        {"bad_spawn_in_wall.json", "/teams/HELL/heroSpawns/0: is inside the wall \"Rock\""},
        {"bad_concave_area.json", "/areas/1/polygon: expected a convex polygon"},
        {"bad_missing_tower.json", "/lanes/2/towers: HEAVEN T3 is missing"},
        {"bad_hero_spawns.json", "/teams/HEAVEN/heroSpawns: expected at least 5 entries, got 4"},
        {"bad_lane_name.json", "/lanes/2/name: lane Mid appears twice"},
        {"bad_not_json.json", "not valid JSON"},  // truncated
        {"no_such_map.json", "cannot open the file"},
        {"bad_huge_number.json",
         "not valid JSON: [json.exception.out_of_range.406] number overflow"},
        {"bad_wrong_types.json", "/walls: expected an array, got {\"center\":[-8,8]"},
        {"bad_wrong_types.json",
         "/lanes/0/roadWidth: expected a number from 1 to 50, got \"wide\""},
        {"bad_wrong_types.json", "/teams/HEAVEN/nexus: expected an array, got {\"x\":24,\"z\":24}"},
        {"bad_empty_arrays.json", "/ground: expected at least 1 entries, got 0"},
        {"bad_empty_arrays.json", "/lanes/1/waypoints: expected at least 2 entries, got 0"},
        {"bad_empty_arrays.json", "/teams/HELL/heroSpawns: expected at least 5 entries, got 0"},
        {"bad_self_intersecting.json",
         "/areas/1/polygon: expected a convex polygon; it crosses itself"},
        {"bad_degenerate_polygon.json",
         "/areas/1/polygon: expected a convex polygon; it has no area"},
        {"bad_marker_off_ground.json", "/riverMonster/position: is outside the ground"},
    };
    for (const Case& c : cases) {
        const MapLoadResult r = LoadMapLayout(Fixture(c.file));
        EXPECT_FALSE(r) << c.file;
        EXPECT_NE(r.status.Message().find(Fixture(c.file) + ": "), std::string::npos)
            << r.status.Message();
        EXPECT_NE(r.status.Message().find(c.expected), std::string::npos) << c.file << " gave:\n"
                                                                          << r.status.Message();
    }
}

// The loader can test a spawn against the ground outline and the walls, but whether a point is
// walkable is known only once the navmesh exists. That makes this a failure of the build and not
// of the load.
TEST(MapBuilder, MarkerOffTheWalkableGroundStopsTheBuild) {
    const MapLoadResult r = LoadMapLayout(Fixture("bad_spawn_off_navmesh.json"));
    ASSERT_TRUE(r)
        << r.status.Message();  // fine as data: it is on the ground and outside the walls
    platform::World world;
    const MapBuildResult built = BuildMap(world, r.layout);
    EXPECT_FALSE(built);
    // BuildMap is given just the world and the layout, so the file name and the field in this
    // message have to travel with the layout.
    EXPECT_NE(built.status.Message().find(Fixture("bad_spawn_off_navmesh.json") +
                                          ": /teams/HELL/heroSpawns/0: not on the "
                                          "walkable ground"),
              std::string::npos)
        << built.status.Message();
    EXPECT_TRUE(world.Objects().empty());  // nothing half-built
}

TEST(MapBuilder, NavmeshThatCannotBeBuiltStopsTheBuild) {
    const MapLoadResult r = LoadMapLayout(Fixture("bad_navmesh_too_large.json"));
    ASSERT_TRUE(r) << r.status.Message();  // sound as data; too many voxels at its cell size
    platform::World world;
    const MapBuildResult built = BuildMap(world, r.layout);
    EXPECT_FALSE(built);
    EXPECT_NE(built.status.Message().find(Fixture("bad_navmesh_too_large.json") +
                                          ": /navigation: the ground is too large for cell size"),
              std::string::npos)
        << built.status.Message();
    EXPECT_TRUE(world.Objects().empty());
    // The navigation service must be absent as well, because the mesh it would run on was never
    // made.
    EXPECT_EQ(world.GetService<platform::Navigation>(), nullptr);
}

TEST(MapLoader, PointListsNameTheBadEntry) {
    const nlohmann::json doc =
        nlohmann::json::parse(R"({"points": [[1, 2], [3], "north", [4, 5]]})");
    platform::JsonErrors errors("points.json");
    const std::vector<glm::vec2> points =
        platform::JsonReader(doc, "", errors).Vec2Array("points", 2);
    // Bad entries keep their place in the result, so the size stays 4 and the good point after
    // them is still at index 3. Dropping them would shift the indices that later messages refer
    // to.
    ASSERT_EQ(points.size(), 4u);
    EXPECT_EQ(points[3], glm::vec2(4, 5));
    // Reading goes on after the first bad entry, so both are reported, each under its own index.
    ASSERT_EQ(errors.Messages().size(), 2u);
    EXPECT_EQ(errors.Messages()[0],
              "points.json: /points/1: expected an array of 2 numbers, got [3]");
    EXPECT_EQ(errors.Messages()[1],
              "points.json: /points/2: expected an array of 2 numbers, got \"north\"");
}

// Maps beyond the documented limits are refused with the field named, before the costly work
// (a navmesh over 100 000 corners, thousands of spawn points to tear down, deep nesting).
TEST(MapLoader, MapsBeyondTheLimitsAreRejectedNamingTheField) {
    // Parsed once as the common starting point; since this map is valid, whatever the loader
    // rejects below comes from the change that a case makes.
    nlohmann::json base;
    {
        std::ifstream in(Fixture("small_map.json"));
        base = nlohmann::json::parse(in);
    }
    // A case edits a copy of the valid map through change, and expected is the part of the message
    // that names the field and the limit.
    struct Case {
        std::string name;
        std::function<void(nlohmann::json&)> change;
        std::string expected;
    };
    // One more than the limit, the smallest count that has to be refused.
    const std::size_t corners = kMapLimits.cornersPerPolygon + 1;
    const Case cases[] = {
        {"collinear corners",
         [&](nlohmann::json& m) {
             nlohmann::json polygon = nlohmann::json::array();
             // The corners lie on one line at z = 10, 0.001 apart, so the polygon has no area
             // either. The expected text is the one about the count, which must be reported even
             // so.
             for (std::size_t i = 0; i < corners; ++i) polygon.push_back({-14.0 + 1e-3 * i, 10});
             m["areas"][1]["polygon"] = polygon;
         },
         "/areas/1/polygon: expected at most " + std::to_string(corners - 1) + " entries"},
        {"spawn points",
         [](nlohmann::json& m) {
             // The loop below repeats the first spawn until the list is one past the limit, 65
             // entries for a limit of 64. The copies are valid positions, so the count is what is
             // wrong.
             auto& spawns = m["teams"]["HELL"]["heroSpawns"];
             while (spawns.size() <= kMapLimits.heroSpawnsPerTeam) spawns.push_back(spawns[0]);
         },
         "/teams/HELL/heroSpawns: expected at most 64 entries"},
        {"areas",
         [](nlohmann::json& m) {
             while (m["areas"].size() <= kMapLimits.areas) m["areas"].push_back(m["areas"][0]);
         },
         "/areas: expected at most 4096 entries"},
        {"nesting",
         [](nlohmann::json& m) {
             nlohmann::json deep = 1;
             // Wraps the value in 40 arrays, past the 32 levels allowed. json::array is spelled
             // out because braces around a single json value may copy it instead of wrapping it.
             for (int i = 0; i < 40; ++i) deep = nlohmann::json::array({deep});
             m["name"] = deep;
         },
         "/name/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0: nested more than "
         "32 levels deep"},
        {"file size", [](nlohmann::json& m) { m["name"] = std::string(5u << 20, 'x'); },
         "bytes long (this file may be at most 4194304)"},
        {"misspelled key", [](nlohmann::json& m) { m["walls"][0]["heigth"] = 4; },
         "/walls/0/heigth: unknown key"},
    };
    TempDir dir;
    for (const Case& c : cases) {
        // A fresh copy for each case keeps one case's change from leaking into the next.
        nlohmann::json map = base;
        c.change(map);
        const std::string file = (dir.Path() / "map.json").string();
        // The stream is a temporary that closes at the end of this statement, so the whole text is
        // on disk before the loader opens the file. The same path is overwritten by each case.
        std::ofstream(file) << map.dump();
        const MapLoadResult r = LoadMapLayout(file);
        EXPECT_FALSE(r) << c.name;
        // Searching backwards from position 0 can match only at the start, so this requires the
        // message to begin with the file name.
        EXPECT_EQ(r.status.Message().rfind(file + ": ", 0), 0u)
            << c.name << ": " << r.status.Message().substr(0, 300);
        // The printed message is cut to 300 characters because a case can put megabytes of text
        // into the map.
        EXPECT_NE(r.status.Message().find(c.expected), std::string::npos)
            << c.name << ": " << r.status.Message().substr(0, 300);
    }
}
