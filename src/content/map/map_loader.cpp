/*
 * Turns a JSON map document into a MapLayout in two passes. LoadMapLayout reads the file and hands
 * the document to ParseMapLayout, which first reads each section field by field and then, if that
 * left no error, checks the sections against each other and derives the facings. Problems go to
 * one shared JsonErrors list and reading carries on with a fallback value, so a single load can
 * report many of them. Order matters: lanes are read before areas, which may borrow a lane's road,
 * and the cross checks come last because they compare nexus, towers, walls and ground.
 */
#include "content/map/map_loader.h"

#include <algorithm>
#include <cstdio>

#include "content/map/map_shapes.h"
#include "platform/navigation/ground_polygon.h"

namespace VYR::Content {

namespace {

using platform::JsonReader;

// One decimal keeps messages short: 12.34 becomes 12.3. The buffer holds 31 characters and
// snprintf cuts anything longer.
std::string Number(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(v));
    return text;
}

std::string AreaList() {
    std::string list;
    for (const NamedArea& a : kMapAreas) list += (list.empty() ? "" : ", ") + std::string(a.name);
    return list;
}

// An unknown name is reported and index 0 stands in for it so that reading can go on;
// LoadMapLayout drops the layout once there is an error. An empty name gets no message here.
std::uint32_t ReadArea(const JsonReader& r, std::string_view key) {
    const std::string name = r.String(key);
    if (const auto index = AreaIndex(name)) return *index;
    if (!name.empty())
        r.Fail(key, "expected one of " + AreaList() + ", got " + platform::QuoteText(name));
    return 0;
}

glm::vec2 ReadSize(const JsonReader& r, std::string_view key) {
    const glm::vec2 size = r.Vec2(key);
    // Written as a negated "above 0" test so that NaN fails along with zero and negative sizes. A
    // missing key does not get this message.
    if (r.Has(key) && !(size.x > 0.0f && size.y > 0.0f)) r.Fail(key, "expected two sizes above 0");
    return size;
}

// The stored path lets the later checks, which no longer hold a reader, name the point in their
// messages. The facing stays 0 until it is derived after the checks.
MapPoint ReadPoint(const JsonReader& r, std::string_view key) {
    return MapPoint{r.Vec2(key), 0.0f, r.MemberPath(key)};
}

/// One shape entry: exactly one of rect, box, circle, polygon (or, where allowed, lane).
std::vector<MapPolygon> ReadShape(const JsonReader& r, const std::vector<MapLane>* lanes) {
    static constexpr std::string_view kKinds[] = {"rect", "box", "circle", "polygon", "lane"};
    // Without lanes the last kind is not counted: a ground entry with only a lane finds 0 kinds
    // and fails, while an area with both rect and lane finds 2 and fails as well.
    const std::size_t kinds = lanes ? 5 : 4;
    int found = 0;
    for (std::size_t i = 0; i < kinds; ++i) found += r.Has(kKinds[i]);
    if (found != 1) {
        r.Errors().Add(r.Path(), std::string("expected exactly one of rect, box, circle, polygon") +
                                     (lanes ? ", lane" : ""));
        return {};
    }
    if (r.Has("rect")) {
        const JsonReader rect = r.Object("rect");
        const glm::vec2 lo = rect.Vec2("min"), hi = rect.Vec2("max");
        // Equal edges fail too: min (0, 0) with max (5, 0) has no depth. The polygon is still
        // returned; the recorded error is what rejects the map.
        if (!(hi.x > lo.x && hi.y > lo.y)) rect.Fail("max", "expected max above min on both axes");
        return {RectPolygon(lo, hi)};
    }
    if (r.Has("box")) {
        const JsonReader box = r.Object("box");
        return {BoxPolygon(box.Vec2("center"), ReadSize(box, "size"),
                           box.Float("yaw", -360, 360, 0.0f))};
    }
    if (r.Has("circle")) {
        const JsonReader circle = r.Object("circle");
        return {CirclePolygon(circle.Vec2("center"), circle.Float("radius", 0.1, 1000))};
    }
    if (r.Has("polygon")) {
        MapPolygon polygon = r.Vec2Array("polygon", 3, kMapLimits.cornersPerPolygon);
        if (polygon.size() >= 3)
            if (std::string problem = platform::ConvexPolygonProblem(polygon); !problem.empty())
                r.Fail("polygon", "expected a convex polygon; it " + problem);
        return {polygon};
    }
    const std::string lane = r.String("lane");
    // The road is built from waypoints already parsed into the lane, so moving a lane in the file
    // also moves the area that names it.
    for (const MapLane& l : *lanes)
        if (l.name == lane) return RoadPieces(l.waypoints, l.roadWidth);
    if (!lane.empty())
        r.Fail("lane", "expected one of Top, Mid, Bot, got " + platform::QuoteText(lane));
    return {};
}

MapNavigationSettings ReadNavigation(const JsonReader& r) {
    MapNavigationSettings nav;
    nav.maxAgents = r.Int("maxAgents", 1, 4000, nav.maxAgents);
    nav.cellSize = r.Float("cellSize", 0.05, 2.0);
    nav.agentRadius = r.Float("agentRadius", 0.05, 3.0);
    nav.agentHeight = r.Float("agentHeight", 0.5, 10.0);
    if (!r.Has("areaCosts")) return nav;
    const JsonReader costs = r.Object("areaCosts");
    // Walks the keys present instead of the known areas, so a misspelt area is reported under its
    // own path. Areas not listed keep their unit cost, and 1 is the lowest cost accepted, so data
    // can make an area dearer but not cheaper than the default.
    for (const std::string& name : costs.Keys()) {
        if (const auto index = AreaIndex(name))
            nav.areaCosts[*index] = costs.Float(name, 1.0, 100.0);
        else
            costs.Fail(name, "unknown area (expected one of " + AreaList() + ")");
    }
    return nav;
}

MapWall ReadWall(const JsonReader& r) {
    MapWall w;
    w.name = r.String("name");
    w.center = r.Vec2("center");
    w.size = ReadSize(r, "size");
    w.yawDegrees = r.Float("yaw", -360, 360, 0.0f);
    w.height = r.Float("height", 0.1, 100, 3.0f);
    w.source = r.Path();
    return w;
}

// Returns the position of the text in names, or names.size() when nothing matches, which callers
// must test before indexing. With kTeamNames, HELL gives 1 and a misspelling gives 2.
std::size_t ReadIndex(const JsonReader& r, std::string_view key, const auto& names) {
    const std::string text = r.String(key);
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == text) return i;
    if (!text.empty()) {
        std::string list;
        for (std::string_view n : names) list += (list.empty() ? "" : ", ") + std::string(n);
        r.Fail(key, "expected one of " + list + ", got " + platform::QuoteText(text));
    }
    return names.size();
}

void ReadTowers(const JsonReader& lane, MapLane& out) {
    std::array<std::array<bool, Tower::kLaneTowerPositions.size()>, 2> seen{};
    // Two teams of three tiers make exactly 6 towers, so in a full list a repeated pair means
    // another is absent: HELL T1 twice and no HELL T2 yields both messages.
    for (const JsonReader& t : lane.Array("towers", 6, 6)) {
        const std::size_t team = ReadIndex(t, "team", kTeamNames);
        const std::size_t tier = ReadIndex(t, "tier", kTowerTiers);
        const MapPoint p = ReadPoint(t, "position");
        // Skips only after the position has been read, so a bad position is still looked at when
        // the team or tier is wrong too.
        if (team >= 2 || tier >= kTowerTiers.size()) continue;
        if (seen[team][tier])
            t.Errors().Add(t.Path(), std::string(kTeamNames[team]) + " " +
                                         std::string(kTowerTiers[tier]) + " appears twice");
        seen[team][tier] = true;
        out.towers[team][tier] = p;
    }
    // The Has test holds back the six "is missing" messages when the lane has no towers key at
    // all.
    for (std::size_t team = 0; team < 2; ++team)
        for (Tower::TowerPosition position : Tower::kLaneTowerPositions)
            if (!seen[team][Tower::TowerIndex(position)] && lane.Has("towers"))
                lane.Fail("towers", std::string(kTeamNames[team]) + " " +
                                        std::string(ToString(position)) + " is missing");
}

void ReadLanes(const JsonReader& root, MapLayout& map) {
    std::array<bool, 3> seen{};
    const std::vector<JsonReader> lanes = root.Array("lanes", 3, 3);
    for (const JsonReader& r : lanes) {
        // The name, not the order in the file, picks the slot: a Bot lane listed first still lands
        // in lanes[2]. An entry with an unknown or repeated name is skipped whole, so the first
        // lane of a name is kept, whereas a repeated tower overwrites the earlier one.
        const std::size_t slot = ReadIndex(r, "name", kLaneNames);
        if (slot >= 3) continue;
        if (seen[slot]) {
            r.Fail("name", "lane " + std::string(kLaneNames[slot]) + " appears twice");
            continue;
        }
        seen[slot] = true;
        MapLane& lane = map.lanes[slot];
        lane.name = kLaneNames[slot];
        lane.roadWidth = r.Float("roadWidth", 1.0, 50.0);
        lane.waypoints = r.Vec2Array("waypoints", 2, kMapLimits.waypointsPerLane);
        lane.source = r.Path();
        ReadTowers(r, lane);
    }
    // Catches a slot left empty by a bad or repeated name. A list of fewer than three entries is
    // not judged here.
    if (lanes.size() >= 3 && !(seen[0] && seen[1] && seen[2]))
        root.Fail("lanes", "expected the lanes Top, Mid and Bot once each");
}

void ReadTeams(const JsonReader& root, MapLayout& map) {
    const JsonReader teams = root.Object("teams");
    for (std::size_t slot = 0; slot < 2; ++slot) {
        // Looked up by name in slot order, which keeps HEAVEN in teams[0] and HELL in teams[1], as
        // kHeaven and kHell expect, whatever order the file uses.
        const JsonReader r = teams.Object(kTeamNames[slot]);
        MapTeamLayout& team = map.teams[slot];
        team.name = kTeamNames[slot];
        team.nexus = ReadPoint(r, "nexus");
        const JsonReader spawns = r.Object("minionSpawns");
        for (std::size_t lane = 0; lane < 3; ++lane)
            team.minionSpawns[lane] = ReadPoint(spawns, kMinionSpawnNames[lane]);
        const std::vector<JsonReader> heroes =
            r.Array("heroSpawns", 5, kMapLimits.heroSpawnsPerTeam);
        for (const JsonReader& h : heroes)
            team.heroSpawns.push_back(MapPoint{h.AsVec2(), 0.0f, h.Path()});
    }
}

// --- checks across fields, once everything is read

bool OnGround(const MapLayout& map, glm::vec2 p) {
    // The floor is a union, so lying in one polygon is enough and overlapping polygons do no harm.
    return std::any_of(map.ground.begin(), map.ground.end(),
                       [&](const MapPolygon& g) { return Contains(g, p); });
}

void CheckPlaced(const MapLayout& map, const MapPoint& point, platform::JsonErrors& errors) {
    // A point without a source was not read from the file, so it is passed over instead of being
    // judged at its default (0, 0).
    if (point.source.empty()) return;
    if (!OnGround(map, point.position)) errors.Add(point.source, "is outside the ground");
    for (const MapWall& w : map.walls)
        if (Contains(w.Footprint(), point.position))
            errors.Add(point.source, "is inside the wall " + platform::QuoteText(w.name));
}

void CheckLanes(const MapLayout& map, platform::JsonErrors& errors) {
    const glm::vec2 hell = map.teams[kHell].nexus.position,
                    heaven = map.teams[kHeaven].nexus.position;
    for (const MapLane& lane : map.lanes) {
        if (lane.waypoints.size() < 2 || lane.source.empty()) continue;
        // Only the first waypoint is tested. With HELL at (0, 0) and HEAVEN at (100, 100), a road
        // starting at (90, 95) is nearer HEAVEN and is refused as reversed; a start equally far
        // from both passes.
        if (glm::length(lane.waypoints.front() - hell) >
            glm::length(lane.waypoints.front() - heaven))
            errors.Add(lane.source + "/waypoints",
                       "expected the road to run from HELL's base to HEAVEN's base");
        for (std::size_t team = 0; team < 2; ++team) {
            std::array<float, Tower::kLaneTowerPositions.size()> along{};
            for (std::size_t tier = 0; tier < along.size(); ++tier) {
                const MapPoint& t = lane.towers[team][tier];
                if (t.source.empty()) continue;
                // Measuring along the polyline lets towers be ordered on a bent road as on a
                // straight one. The sideways distance may reach the full width: on a road 8 wide,
                // a tower 7 from the line passes and one 9 away fails.
                const PolylineProjection p = Project(lane.waypoints, t.position);
                along[tier] = p.along;
                if (p.distance > lane.roadWidth)
                    errors.Add(t.source, Number(p.distance) +
                                             " away from the lane's road (at most its width, " +
                                             Number(lane.roadWidth) + ")");
            }
            // Along the road from HELL: HELL's T3 comes first, HEAVEN's T1 comes first.
            using Tower::TowerPosition;
            const auto at = [&along](TowerPosition p) { return along[Tower::TowerIndex(p)]; };
            const float t1 = at(TowerPosition::T1), t2 = at(TowerPosition::T2),
                        t3 = at(TowerPosition::T3);
            // On a road 100 long, HELL's T3, T2, T1 might lie at 10, 25, 40 and HEAVEN's T1, T2,
            // T3 at 60, 75, 90. The comparisons are strict, so two towers level with each other
            // fail.
            const bool ordered = team == kHell ? t3 < t2 && t2 < t1 : t1 < t2 && t2 < t3;
            if (!ordered)
                errors.Add(lane.source + "/towers",
                           std::string(kTeamNames[team]) +
                               " towers are not in lane order (T1 outermost, T3 nearest the base)");
        }
    }
}

void CheckMarkers(const MapLayout& map, platform::JsonErrors& errors) {
    for (const MapTeamLayout& team : map.teams) {
        CheckPlaced(map, team.nexus, errors);
        for (const MapPoint& p : team.minionSpawns) CheckPlaced(map, p, errors);
        for (const MapPoint& p : team.heroSpawns) CheckPlaced(map, p, errors);
    }
    for (const MapLane& lane : map.lanes)
        for (const auto& team : lane.towers)
            for (const MapPoint& t : team) CheckPlaced(map, t, errors);
    CheckPlaced(map, map.riverMonster, errors);
}

/// Facings the data leaves out: spawns face into the map, minion spawns down their lane.
void FaceMarkers(MapLayout& map) {
    const glm::vec2 centre = (map.BoundsMin() + map.BoundsMax()) * 0.5f;
    for (std::size_t t = 0; t < 2; ++t) {
        MapTeamLayout& team = map.teams[t];
        for (MapPoint& p : team.heroSpawns) p.yawDegrees = YawTowards(p.position, centre);
        // Each minion spawn faces its own team's T3 in that lane, so the towers must be filled in
        // first. Towers themselves keep yaw 0.
        for (std::size_t lane = 0; lane < 3; ++lane) {
            MapPoint& spawn = team.minionSpawns[lane];
            spawn.yawDegrees = YawTowards(
                spawn.position,
                map.lanes[lane].towers[t][Tower::TowerIndex(Tower::TowerPosition::T3)].position);
        }
        team.nexus.yawDegrees = YawTowards(team.nexus.position, centre);
    }
}

}  // namespace

// The result is fit for use only while the reader's error list is Ok; otherwise it can hold
// fallback values and facings still at 0.
MapLayout ParseMapLayout(const JsonReader& root) {
    MapLayout map;
    map.file = root.Errors().File();
    map.name = root.String("name");
    for (const JsonReader& g : root.Array("ground", 1, kMapLimits.groundShapes))
        for (MapPolygon& p : ReadShape(g, nullptr)) map.ground.push_back(std::move(p));
    map.navigation = ReadNavigation(root.Object("navigation"));
    map.defaultArea = ReadArea(root, "defaultArea");
    for (const JsonReader& w : root.Array("walls", 0, kMapLimits.walls))
        map.walls.push_back(ReadWall(w));
    ReadLanes(root, map);
    // Copied into a vector because ReadShape takes one; passing it is also what allows the lane
    // kind for areas, while ground passes null.
    const std::vector<MapLane> lanes(map.lanes.begin(), map.lanes.end());
    for (const JsonReader& a : root.Array("areas", 0, kMapLimits.areas)) {
        MapAreaShape shape;
        shape.name = a.String("name");
        shape.area = ReadArea(a, "area");
        shape.pieces = ReadShape(a, &lanes);
        shape.source = a.Path();
        map.areas.push_back(std::move(shape));
    }
    ReadTeams(root, map);
    const JsonReader monster = root.Object("riverMonster");
    map.riverMonster = ReadPoint(monster, "position");
    if (!root.Errors().Ok()) return map;  // cross-field checks need sound fields

    CheckLanes(map, root.Errors());
    CheckMarkers(map, root.Errors());
    FaceMarkers(map);
    const glm::vec2 centre = (map.BoundsMin() + map.BoundsMax()) * 0.5f;
    // An authored yaw wins over the facing towards the centre. An out-of-range yaw adds its error
    // only now, after the cross checks, so callers must test the list again once the parse
    // returns.
    map.riverMonster.yawDegrees =
        monster.Float("yaw", -360, 360, YawTowards(map.riverMonster.position, centre));
    return map;
}

MapLoadResult LoadMapLayout(const std::string& file) {
    platform::JsonErrors errors(file);
    const nlohmann::json doc = platform::ReadJsonFile(file, errors, kMapLimits.fileBytes);
    if (!errors.Ok()) return {nullptr, platform::Status::Failure(errors.Text())};
    auto layout =
        std::make_shared<MapLayout>(ParseMapLayout(platform::JsonReader(doc, "", errors)));
    // Runs even when the parse found errors, so unknown keys are listed with the other problems in
    // one failure text.
    platform::ReportUnknownKeys(doc, errors);
    if (!errors.Ok()) return {nullptr, platform::Status::Failure(errors.Text())};
    return {std::move(layout), {}};
}

}  // namespace VYR::Content
