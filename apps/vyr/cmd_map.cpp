// vyr map: loads a map, builds its navmesh and draws it top-down into a PNG, turned as a player
// of the chosen team sees it (their base at the bottom), in the game's colours:
// areas in colour, the unwalkable margin along walls and borders darker, walls, lane roads,
// towers with their range, nexus, spawn points, the river monster, the navmesh polygons and the
// lane names.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <numbers>
#include <optional>

#include "command.h"
#include "content/map/map_builder.h"
#include "content/map/map_loader.h"
#include "content/map/map_vocabulary.h"
#include "content/presentation/palette.h"
#include "core/types/EnumNames.h"
#include "core/types/MapArea.h"
#include "errors.h"
#include "map_lane_labels.h"
#include "map_view.h"
#include "options.h"
#include "output_file.h"
#include "platform/render/raster_canvas.h"

namespace {

using Canvas = platform::RasterCanvas;
using platform::Rgb;

constexpr float kTowerRange = 8.0f;  // drawn as a ring: no tower's range should reach the next
// In pixels, added to the right of the map's own width.
constexpr int kLegendWidth = 230;
constexpr float kMargin = 2.0f;       // world units around the ground
constexpr int kMaxPixels = 16384;     // per side
constexpr float kFitPixels = 880.0f;  // without --cell, the longer side of the map is this long
// Stands for "no limit" as Label's right edge: the canvas width is then always the smaller of the
// two.
constexpr float kUnbounded = 1e9f;

// The game's palette, so the picture and the window agree.
using platform::ToRgb;
Rgb AreaColour(std::uint32_t area) {
    return ToRgb(VYR::Content::Palette::AreaColor(area));
}

const Rgb kBackground{22, 22, 26}, kMarginColour{58, 58, 52},
    kWall = ToRgb(VYR::Content::Palette::kWall), kWallEdge{34, 28, 22};
const Rgb kHeaven = ToRgb(VYR::Content::Palette::TeamColor(::Team::HEAVEN)),
          kHell = ToRgb(VYR::Content::Palette::TeamColor(::Team::HELL)),
          kHeroSpawn = ToRgb(VYR::Content::Palette::kHeroSpawn),
          kMonster = ToRgb(VYR::Content::Palette::kRiverMonster);
const Rgb kInk{16, 16, 16}, kText{236, 236, 236};

using View = vyr_app::MapView;

// Draws the circle as 72 chords of 5 degrees; the last one ends at a full turn and closes it. A
// chord strays from the circle by about a thousandth of the radius, 0.1 pixel at a radius of 100.
void Ring(Canvas& c, glm::vec2 centre, float radius, Rgb colour, float width, float alpha) {
    constexpr int kSegments = 72;
    for (int i = 0; i < kSegments; ++i) {
        const float a0 = 2.0f * std::numbers::pi_v<float> * float(i) / kSegments;
        const float a1 = 2.0f * std::numbers::pi_v<float> * float(i + 1) / kSegments;
        c.Line(centre + radius * glm::vec2(std::cos(a0), std::sin(a0)),
               centre + radius * glm::vec2(std::cos(a1), std::sin(a1)), colour, width, alpha);
    }
}

/// Centred on `at`, moved inside the map part of the picture (x below `right`) if it would
/// stick out: otherwise the legend covers a label near the right edge.
void Label(Canvas& c, glm::vec2 at, std::string_view text, int scale = 2,
           float right = kUnbounded) {
    const glm::vec2 size(float(Canvas::TextWidth(text, scale)), float(Canvas::TextHeight(scale)));
    const glm::vec2 pad{float(scale)};
    const glm::vec2 limit(std::min(right, float(c.Width())), float(c.Height()));
    // The pad leaves room for the box, which is larger than the text by one scale on each side.
    // With a text 100 wide, scale 2 and right at 880, a label centred on 870 would start at 820;
    // it is moved to 778, and its box ends at 880.
    const glm::vec2 topLeft = glm::clamp(at - size * 0.5f, pad, limit - size - pad);
    c.FillRect(topLeft - glm::vec2(float(scale)), topLeft + size + glm::vec2(float(scale)), kInk,
               0.55f);
    c.Text(topLeft, text, kText, scale);
}

void DrawTerrain(Canvas& c, const View& v, const VYR::Content::MapLayout& map,
                 const platform::NavMesh& mesh) {
    // Later layers cover earlier ones. The whole ground gets the margin colour first, and the
    // navmesh polygons are painted over it, so the margin colour stays just where the ground has
    // no navmesh.
    for (const VYR::Content::MapPolygon& g : map.ground) c.FillPolygon(v.Px(g), kMarginColour);
    // One buffer serves all polygons of both passes, so each callback has to clear it first.
    std::vector<glm::vec2> px;
    mesh.ForEachPolygon([&](const std::vector<glm::vec3>& corners, std::uint32_t area) {
        px.clear();
        for (const glm::vec3& p : corners) px.push_back(v.Px(p));
        c.FillPolygon(px, AreaColour(area));
    });
    // The outlines need a pass of their own: drawn together with the fills, a shared edge would be
    // partly covered by the neighbour filled after it.
    mesh.ForEachPolygon([&](const std::vector<glm::vec3>& corners, std::uint32_t) {
        px.clear();
        for (const glm::vec3& p : corners) px.push_back(v.Px(p));
        c.OutlinePolygon(px, kInk, 1.0f, 0.22f);
    });
    for (const VYR::Content::MapWall& w : map.walls) {
        c.FillPolygon(v.Px(w.Footprint()), kWall);
        c.OutlinePolygon(v.Px(w.Footprint()), kWallEdge, 1.5f);
    }
    // Counting from 1 pairs each waypoint with the one before it; a lane with fewer than two draws
    // nothing.
    for (const VYR::Content::MapLane& lane : map.lanes)
        for (std::size_t i = 1; i < lane.waypoints.size(); ++i)
            c.Line(v.Px(lane.waypoints[i - 1]), v.Px(lane.waypoints[i]), kText, 1.5f, 0.45f);
}

void DrawMarkers(Canvas& c, const View& v, const VYR::Content::MapLayout& map, float right) {
    // In pixels. The floor keeps towers visible on a coarse picture: at 2 units per pixel, 1.4
    // units would be only 0.7 pixels. The nexus and the monster are sized from this value too.
    const float towerRadius = std::max(3.0f, v.Len(1.4f));
    const auto label = [&](glm::vec2 at, std::string_view text, int scale = 2) {
        Label(c, at, text, scale, right);
    };
    // The same index picks the team's layout and its towers in each lane, so both have to be
    // stored in the order that kHeaven sets.
    for (std::size_t t = 0; t < 2; ++t) {
        const Rgb colour = t == VYR::Content::kHeaven ? kHeaven : kHell;
        const VYR::Content::MapTeamLayout& team = map.teams[t];
        // All rings of a team come before its discs, so that the ring of one tower does not run
        // across the disc of another in the same team.
        for (const VYR::Content::MapLane& lane : map.lanes)
            for (const VYR::Content::MapPoint& tower : lane.towers[t])
                Ring(c, v.Px(tower.position), v.Len(kTowerRange), colour, 1.5f, 0.5f);
        for (const VYR::Content::MapLane& lane : map.lanes)
            for (std::size_t tier = 0; tier < lane.towers[t].size(); ++tier) {
                const glm::vec2 p = v.Px(lane.towers[t][tier].position);
                c.Disc(p, towerRadius + 1.5f, kInk);
                c.Disc(p, towerRadius, colour);
                // A tower is named by its place in the lane's list, so the order of that list
                // matters and it must not be longer than kTowerTiers.
                label(p + glm::vec2(0, towerRadius + 9), VYR::Content::kTowerTiers[tier]);
            }
        const glm::vec2 nexus = v.Px(team.nexus.position);
        c.Disc(nexus, towerRadius * 1.8f + 2, kInk);
        c.Disc(nexus, towerRadius * 1.8f, colour);
        // The team's name goes with its nexus: a label of its own crowded the base.
        label(nexus + glm::vec2(0, towerRadius * 1.8f + 10), team.name + " nexus");
        for (std::size_t lane = 0; lane < 3; ++lane) {
            const glm::vec2 p = v.Px(team.minionSpawns[lane].position);
            // Half the side of the square, in pixels; the ink square behind it is 1.5 larger all
            // round and forms the border.
            const float h = std::max(2.5f, v.Len(0.7f));
            c.FillRect(p - glm::vec2(h + 1.5f), p + glm::vec2(h + 1.5f), kInk);
            c.FillRect(p - glm::vec2(h), p + glm::vec2(h), colour);
            // Away from the nexus, so the three labels around it stay apart.
            const glm::vec2 offset = p - nexus;
            const float length = glm::length(offset);
            // A spawn right on the nexus has no direction, and dividing by its length would give
            // no usable number; its label then goes straight below.
            const glm::vec2 away = length > 1e-3f ? offset / length : glm::vec2(0, 1);
            label(p + away * (h + 16.0f), VYR::Content::kMinionSpawnNames[lane]);
        }
        for (const VYR::Content::MapPoint& s : team.heroSpawns) {
            c.Disc(v.Px(s.position), std::max(2.0f, v.Len(0.6f)) + 1.5f, kInk);
            c.Disc(v.Px(s.position), std::max(2.0f, v.Len(0.6f)), kHeroSpawn);
        }
    }
    const glm::vec2 monster = v.Px(map.riverMonster.position);
    c.Disc(monster, towerRadius * 1.4f + 1.5f, kInk);
    c.Disc(monster, towerRadius * 1.4f, kMonster);
    label(monster + glm::vec2(0, towerRadius * 1.4f + 10), "River monster");
    // The lane names come last and in larger text, so no other marker covers them.
    for (const vyr_app::LaneLabel& lane : vyr_app::LaneLabels(map, v))
        label(lane.centre, lane.name, 3);
}

void DrawLegend(Canvas& c, const VYR::Content::MapLayout& map, const platform::NavMesh& mesh,
                int x0, ::Team team) {
    c.FillRect({float(x0), 0}, {float(c.Width()), float(c.Height())}, {30, 30, 34});
    // The pen position down the column: line and symbol draw at y and then move it on, so the
    // order of the calls below is the order of the rows.
    float y = 16;
    const auto line = [&](std::string_view text, int scale = 2) {
        c.Text({float(x0 + 14), y}, text, kText, scale);
        y += float(Canvas::TextHeight(scale)) + 10;
    };
    line(map.name, 3);
    const glm::vec2 size = map.BoundsMax() - map.BoundsMin();
    char text[64];
    std::snprintf(text, sizeof text, "%.0f X %.0f UNITS", double(size.x), double(size.y));
    line(text);
    std::snprintf(text, sizeof text, "%d NAVMESH POLYGONS", mesh.PolygonCount());
    line(text);
    y += 10;
    // The rows follow the table of areas, so an added area gets its own row and pushes everything
    // below it down by 24 pixels.
    for (const VYR::Content::NamedArea& a : VYR::Content::kMapAreas) {
        c.FillRect({float(x0 + 14), y - 2}, {float(x0 + 34), y + 12}, AreaColour(a.index));
        c.Text({float(x0 + 44), y}, a.label, kText);
        y += 24;
    }
    // This colour has no entry in the area table: it is the ground that DrawTerrain leaves
    // uncovered.
    c.FillRect({float(x0 + 14), y - 2}, {float(x0 + 34), y + 12}, kMarginColour);
    c.Text({float(x0 + 44), y}, "Unwalkable edge", kText);
    y += 24;
    c.FillRect({float(x0 + 14), y - 2}, {float(x0 + 34), y + 12}, kWall);
    c.Text({float(x0 + 44), y}, "Wall", kText);
    y += 34;
    const auto symbol = [&](Rgb colour, std::string_view name) {
        c.Disc({float(x0 + 24), y + 5}, 6, kInk);
        c.Disc({float(x0 + 24), y + 5}, 4.5f, colour);
        c.Text({float(x0 + 44), y}, name, kText);
        y += 24;
    };
    symbol(kHeaven, "Heaven tower");
    symbol(kHell, "Hell tower");
    symbol(kHeroSpawn, "Hero spawn");
    symbol(kMonster, "River monster");
    y += 6;
    line("Squares: minion spawns");
    // The number is written out here and has to change together with kTowerRange.
    line("Rings: tower range 8");
    line("Pale lines: lane roads");
    line("Dark lines: navmesh");
    line(std::string("As a ") + std::string(VYR::ToString(team)) + " player sees it");
}

// Checks run from cheap to costly: options, the output path, the map file, then the navmesh. Bad
// options and an oversized picture give 2, a map that cannot be loaded or built gives 1.
int RunMap(const std::vector<std::string>& args) {
    vyr_app::Options opts("map");
    opts.Required("--png FILE", "where to write the picture")
        .Value("--cell N",
               "world units per pixel, from 0.05 to 2 (default: the map's longer side "
               "fits in 880 pixels)")
        .Value("--team TEAM", "draw the map as this team's player sees it: HEAVEN or HELL",
               "HEAVEN")
        .Value("--map FILE", "map file to draw", std::string(VYR_DATA_DIR) + "/maps/jungle.json");
    if (!opts.Parse(args)) return 2;
    if (opts.HelpShown()) return 0;
    const std::optional<std::string> teamName = opts.Choice("--team", {"HEAVEN", "HELL"});
    if (!teamName) return 2;
    // The value is used below without a check, so every name offered to Choice has to be one that
    // ParseEnum knows.
    const std::optional<::Team> team = VYR::ParseEnum<::Team>(*teamName);
    const std::string png = opts.Get("--png");
    // Before the navmesh is built: that takes a while, and the picture could not be kept.
    if (const auto refused = vyr_app::RefuseUnwritable("map", "--png", png)) return *refused;
    // Stays empty without --cell: the fitting size depends on the map's bounds, which are known
    // only after loading.
    std::optional<double> cell;
    if (opts.Has("--cell")) {
        cell = opts.Number("--cell", 0.05, 2.0);
        if (!cell) return 2;
    }

    const VYR::Content::MapLoadResult loaded = VYR::Content::LoadMapLayout(opts.Get("--map"));
    if (!loaded) {
        vyr_app::WriteError(loaded.status.Message());
        return 1;
    }
    platform::World world;
    // A terminal shows one line rewritten with the progress; a pipe or a log gets one line.
    const bool tty = vyr_app::ErrorStreamIsTerminal();
    if (!tty) vyr_app::WriteErrorFormat("vyr map: building the navmesh\n");
    const VYR::Content::MapBuildResult built =
        VYR::Content::BuildMap(world, loaded.layout, [tty](float fraction, std::string_view stage) {
            // The carriage return goes back to the start of the line, and the twelve blanks at the
            // end wipe what a longer stage name left there. The stage is a string_view, so its
            // length is passed along. Adding 0.5 rounds: 0.376 shows as 38%.
            if (tty)
                vyr_app::WriteErrorFormat("\rvyr map: building the navmesh %3d%% (%.*s)%-12s",
                                          int(fraction * 100.0f + 0.5f), int(stage.size()),
                                          stage.data(), "");
        });
    // Ends the rewritten line before anything else is printed, whether the build worked or not.
    if (tty) vyr_app::WriteErrorFormat("\n");
    if (!built) {
        vyr_app::WriteError(built.status.Message());
        return 1;
    }

    // Refers into loaded, which has to live as long as the drawing goes on.
    const VYR::Content::MapLayout& map = *loaded.layout;
    const glm::vec2 low = map.BoundsMin() - glm::vec2(kMargin),
                    high = map.BoundsMax() + glm::vec2(kMargin);
    if (!cell) {
        const float longer = std::max(high.x - low.x, high.y - low.y);
        // A map 100 units long is 104 with its margins, and 104 / 880 gives about 0.118 units per
        // pixel. One of 20 units would get 0.027 and is raised to 0.05, so it comes out 480 pixels
        // long. The limits are those of --cell.
        cell = std::clamp(double(longer / kFitPixels), 0.05, 2.0);
    }
    const View view(*team, low, high, float(*cell));
    const glm::vec2 extent = view.Extent();
    // Tested before the canvas is made, so that an oversized picture costs no memory. A map of
    // 1000 units at 0.05 would need 1004 / 0.05 = 20080 pixels and is refused.
    if (extent.x > kMaxPixels || extent.y > kMaxPixels) {
        vyr_app::WriteError("vyr map: the picture would be ", std::ceil(extent.x), " x ",
                            std::ceil(extent.y), " pixels (at most ", kMaxPixels,
                            " a side); use a larger --cell\n");
        return 2;
    }
    // Rounding up keeps a last, partly covered pixel. The least height of 560 is for the legend,
    // whose rows take the same room however flat the map is.
    const int mapWidth = int(std::ceil(extent.x)), height = std::max(int(std::ceil(extent.y)), 560);
    Canvas canvas(mapWidth + kLegendWidth, height, kBackground);
    // The order matters: markers lie on the terrain, and the legend's background, painted last,
    // covers whatever ran past the map's right edge, such as a tower ring.
    DrawTerrain(canvas, view, map, *built.scene->navMesh);
    DrawMarkers(canvas, view, map, float(mapWidth));
    DrawLegend(canvas, map, *built.scene->navMesh, mapWidth, *team);
    if (const platform::Status written = canvas.WritePng(png); !written)
        return vyr_app::CannotWriteOutput("map", written.Message());
    // The result goes to standard output, apart from the progress and the errors.
    std::cout << "vyr map: wrote " << png << " (" << canvas.Width() << " x " << canvas.Height()
              << " pixels, " << built.scene->navMesh->PolygonCount() << " navmesh polygons)\n";
    return 0;
}

// Nothing here calls RunMap directly; it is handed over when this object is constructed at program
// start.
const vyr_app::RegisterCommand kRegister{
    {"map", "draw the map and its navmesh into a PNG (vyr map --png FILE [--team TEAM])", RunMap}};

}  // namespace
