/*
 * Walks the built map's objects and adds renderers according to the components each one carries:
 * markers get team shapes or ground sprites, wall boxes get a box mesh. The floor is drawn
 * afterwards from the layout held by the root's MapGeometry, as flat polygons stacked by small
 * height steps so that overlapping areas do not share a plane. Nothing here checks for earlier
 * renderers, so a second PresentMap on the same root would add a second set.
 */
#include "content/presentation/map_presentation.h"

#include "content/map/map_geometry.h"
#include "content/map/map_marker.h"
#include "content/presentation/palette.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/world.h"

namespace VYR::Content {

namespace {

using platform::GameObject;
using platform::MeshRenderer;
using platform::PrimitiveShape;

constexpr float kRankLift = 0.012f;  // world units between painting ranks
constexpr float kBorder = 6.0f;      // dark margin around the floor, world units

GameObject& View(GameObject& parent, const std::string& name = "View") {
    return parent.world().CreateObject(name, &parent.transform());
}

// Layout outlines are 2D points whose y is the world's z. The object is placed with a world
// position, not a local one, so that y is a height in the world whatever the height of its parent.
MeshRenderer& FlatPolygon(GameObject& parent, const std::string& name,
                          const std::vector<glm::vec2>& outline, glm::vec4 color, float y) {
    GameObject& o = View(parent, name);
    o.transform().SetPosition({0.0f, y, 0.0f});
    auto& m = o.AddComponent<MeshRenderer>(PrimitiveShape::Polygon, color);
    m.SetPolygon(outline);
    return m;
}

void Floor(GameObject& ground, const MapLayout& map) {
    // The margin is added on all four sides, so the plane is 12 units longer than the map's bounds
    // in x and in z. It lies at -0.05, under the floor at 0, and shows only where no floor piece
    // covers it.
    const glm::vec2 lo = map.BoundsMin() - kBorder, hi = map.BoundsMax() + kBorder;
    GameObject& border = View(ground, "Border");
    border.transform().SetPosition({0.5f * (lo.x + hi.x), -0.05f, 0.5f * (lo.y + hi.y)});
    border
        .AddComponent<MeshRenderer>(PrimitiveShape::Plane, Palette::kMapBorder,
                                    glm::vec3(hi.x - lo.x, 1.0f, hi.y - lo.y))
        .lit = false;
    for (const MapPolygon& piece : map.ground)
        FlatPolygon(ground, "Floor", piece, Palette::AreaColor(map.defaultArea), 0.0f);

    // Areas in authored order; the rank goes up each time the area kind changes.
    int rank = 0;
    // The rank depends on the shape just before, not on the set of kinds seen so far. With kinds
    // A, A, B, A after a different default area, the ranks are 1, 1, 2, 3 and the heights 0.012,
    // 0.012, 0.024, 0.036, so the last A covers B. Reordering map.areas therefore changes what is
    // visible.
    std::uint32_t previous = map.defaultArea;
    for (const MapAreaShape& shape : map.areas) {
        if (shape.area != previous) ++rank, previous = shape.area;
        for (const MapPolygon& piece : shape.pieces)
            FlatPolygon(ground, shape.name, piece, Palette::AreaColor(shape.area),
                        kRankLift * static_cast<float>(rank));
    }
    // One step above the highest rank, so no area polygon can cover the lane lines.
    const float roadLine = kRankLift * static_cast<float>(rank + 1);
    for (const MapLane& lane : map.lanes) {
        GameObject& o = View(ground, lane.name + "Line");
        auto& line = o.AddComponent<platform::LineRenderer>();
        line.width = 0.25f;
        line.color = {1.0f, 0.96f, 0.85f, 0.35f};
        std::vector<glm::vec3> points;
        for (glm::vec2 p : lane.waypoints) points.push_back({p.x, roadLine, p.y});
        line.SetPositions(std::move(points));
    }
}

void Wall(GameObject& wall) {
    const auto* box = wall.GetComponent<MapWallBox>();
    if (!box) return;
    wall.AddComponent<MeshRenderer>(PrimitiveShape::Box, Palette::kWall, box->Size());
}

// The lift of 0.1 keeps the sprite above the painted areas for a marker at ground level: eight
// ranks reach 0.096, and a ninth would cover it. With billboard off the sprite lies on the ground
// instead of turning to the camera.
platform::SpriteRenderer& GroundSprite(GameObject& marker, const char* sprite, glm::vec4 color,
                                       float size) {
    GameObject& o = View(marker);
    o.transform().SetLocalPosition({0.0f, 0.1f, 0.0f});
    auto& s = o.AddComponent<platform::SpriteRenderer>(sprite, color, glm::vec2(size));
    s.billboard = false;
    return s;
}

void Marker(GameObject& object, const MapMarker& marker) {
    // Any team number other than 0 counts as HELL. For hero and river monster spawns this makes no
    // difference, as their colours come from the palette.
    const ::Team team = marker.Team() == 0 ? ::Team::HEAVEN : ::Team::HELL;
    const glm::vec4 color = Palette::TeamColor(team);
    switch (marker.Kind()) {
        case MapMarkerKind::Tower: {
            GameObject& v = View(object);
            // Read as half heights, the cylinders' y sizes stack the parts without a gap: the
            // pedestal spans 0 to 0.6 and the top 0.6 to 2.6. Change a size and its position
            // together.
            v.transform().SetLocalPosition({0.0f, 0.3f, 0.0f});
            v.AddComponent<MeshRenderer>(PrimitiveShape::Cylinder,
                                         color * glm::vec4(0.8f, 0.8f, 0.8f, 1),
                                         glm::vec3(2.2f, 0.3f, 2.2f));
            GameObject& top = View(object, "Top");
            top.transform().SetLocalPosition({0.0f, 1.6f, 0.0f});
            top.AddComponent<MeshRenderer>(PrimitiveShape::Cylinder, color,
                                           glm::vec3(1.1f, 1.0f, 1.1f));
            return;
        }
        case MapMarkerKind::Nexus: {
            GameObject& plinth = View(object);
            plinth.transform().SetLocalPosition({0.0f, 0.4f, 0.0f});
            plinth.AddComponent<MeshRenderer>(PrimitiveShape::Cylinder,
                                              color * glm::vec4(0.7f, 0.7f, 0.7f, 1),
                                              glm::vec3(4.0f, 0.4f, 4.0f));
            GameObject& crystal = View(object, "Crystal");
            crystal.transform().SetLocalPosition({0.0f, 2.6f, 0.0f});
            crystal.AddComponent<MeshRenderer>(PrimitiveShape::Sphere, color,
                                               glm::vec3(2.6f, 3.6f, 2.6f));
            return;
        }
        case MapMarkerKind::HeroSpawn:
            GroundSprite(object, "ring", Palette::kHeroSpawn, 1.6f);
            return;
        case MapMarkerKind::MinionSpawn:
            GroundSprite(object, "square", color * glm::vec4(1, 1, 1, 0.8f), 1.2f);
            return;
        case MapMarkerKind::RiverMonsterSpawn:
            GroundSprite(object, "ring", Palette::kRiverMonster, 4.0f);
            return;
    }
}

// Depth first, parent before children. The views that Marker has just added are among the children
// too, but they carry neither a marker nor a wall box, so the walk passes over them.
void Dress(GameObject& object) {
    if (const auto* marker = object.GetComponent<MapMarker>()) Marker(object, *marker);
    if (object.GetComponent<MapWallBox>()) Wall(object);
    // Children made here are appended while walking: take the list first.
    const std::vector<platform::Transform*> children = object.transform().Children();
    for (platform::Transform* child : children) Dress(child->gameObject());
}

}  // namespace

void PresentMap(GameObject& root) {
    const auto* geometry = root.GetComponent<MapGeometry>();
    // Runs before Floor, so the walk does not have to visit the floor polygons. It also runs
    // without a MapGeometry, in which case markers and walls are dressed but no floor is drawn.
    Dress(root);
    if (!geometry) return;
    // Floor adds its objects under Ground, not under the root, so the list being walked here does
    // not change.
    for (platform::Transform* child : root.transform().Children())
        if (child->gameObject().Name() == "Ground") Floor(child->gameObject(), geometry->Layout());
}

}  // namespace VYR::Content
