/*
 * Builds a hero's body from primitive meshes and connects it to FigureAnimation. The main body
 * mesh sits on the hero object itself, while the other parts are named children of one figure
 * object; those names decide each part's pose group and let the ability views find it.
 * AddHeroFigure dresses a live hero, and HeroPoseClone returns a template for a translucent copy
 * frozen in one pose. Both go through BuildFigure and then AnimateFigure, in that order, because
 * the animation takes each part's current placement as its rest.
 */
#include "content/presentation/hero_figure.h"

#include <cmath>
#include <initializer_list>
#include <vector>

#include "content/heroes/hero_catalogue.h"
#include "content/presentation/figure_animation.h"
#include "content/presentation/hero_poses.h"
#include "content/presentation/palette.h"
#include "platform/render/mesh_renderer.h"

namespace VYR::Content {

namespace {

using platform::GameObject;
using platform::MeshRenderer;
using platform::PrimitiveShape;

// Colours no minion wears (minions: grey or violet heads over the team colour).
constexpr glm::vec4 kBronze{0.80f, 0.60f, 0.28f, 1.0f};
constexpr glm::vec4 kDarkBronze{0.58f, 0.40f, 0.18f, 1.0f};
constexpr glm::vec4 kCrestGold{1.0f, 0.84f, 0.18f, 1.0f};
constexpr glm::vec4 kSpearWood{0.50f, 0.33f, 0.17f, 1.0f};
constexpr glm::vec4 kSpearSteel{0.88f, 0.92f, 0.97f, 1.0f};
constexpr glm::vec4 kSkin{0.96f, 0.80f, 0.66f, 1.0f};
constexpr glm::vec4 kAuburn{0.46f, 0.15f, 0.09f, 1.0f};
// The two fire colours are used only on parts with `lit` off.
constexpr glm::vec4 kFlame{1.0f, 0.52f, 0.10f, 1.0f};
constexpr glm::vec4 kFlameTip{1.0f, 0.86f, 0.28f, 1.0f};

// One row of a figure's table. Rows that leave out `lit` get true, so only fire has to spell it
// out.
struct FigurePart {
    const char* name;
    PrimitiveShape shape;
    glm::vec4 color;
    glm::vec3 position;  // of the part's centre, hero-local
    glm::vec3 size;
    bool lit = true;  // fire is unlit: it glows the same from every side
};

void AddParts(GameObject& figure, std::initializer_list<FigurePart> parts) {
    for (const FigurePart& p : parts) {
        // The size goes to the mesh and not to the transform, whose scale is what the glow changes
        // on crown flames.
        auto& mesh = AddFigurePart(figure, p.name, p.position)
                         .AddComponent<MeshRenderer>(p.shape, p.color, p.size);
        mesh.lit = p.lit;
    }
}

MeshRenderer& AddBody(GameObject& hero, PrimitiveShape shape, const glm::vec4& color,
                      glm::vec3 size) {
    // Cylinders and capsules span y -1..1 at size 1: stand the body on the pivot.
    auto& body = hero.AddComponent<MeshRenderer>(shape, color, size);
    // Lifting the centre by size.y puts the lowest point at y 0: a capsule with size.y 0.75
    // reaches from 0 to 1.5.
    body.center = glm::vec3(0.0f, size.y, 0.0f);
    return body;
}

// About 2.9 units to the spear's tip, 1.1 across the shoulders.
void AddSpearBearer(GameObject& hero, GameObject& figure, const glm::vec4& team) {
    // The left arm's side is -x and the front is +z. The spear's shaft, centred at 1.3 with size.y
    // 1.25, spans y 0.05 to 2.55, and the head centred at 2.72 covers its end; move one and the
    // other has to follow.
    AddBody(hero, PrimitiveShape::Capsule, team, {1.1f, 0.75f, 0.9f});
    AddParts(
        figure,
        {
            {"Helm", PrimitiveShape::Sphere, kBronze, {0.0f, 1.76f, 0.0f}, {0.62f, 0.62f, 0.62f}},
            {"Crest", PrimitiveShape::Box, kCrestGold, {0.0f, 2.1f, -0.04f}, {0.12f, 0.3f, 0.68f}},
            {"PauldronLeft",
             PrimitiveShape::Sphere,
             kBronze,
             {-0.56f, 1.34f, 0.0f},
             {0.42f, 0.42f, 0.42f}},
            {"PauldronRight",
             PrimitiveShape::Sphere,
             kBronze,
             {0.56f, 1.34f, 0.0f},
             {0.42f, 0.42f, 0.42f}},
            {"Shield",
             PrimitiveShape::Box,
             kDarkBronze,
             {-0.68f, 0.95f, 0.14f},
             {0.1f, 0.82f, 0.64f}},
            {"Spear",
             PrimitiveShape::Cylinder,
             kSpearWood,
             {0.7f, 1.3f, 0.24f},
             {0.08f, 1.25f, 0.08f}},
            {"SpearHead",
             PrimitiveShape::Sphere,
             kSpearSteel,
             {0.7f, 2.72f, 0.24f},
             {0.2f, 0.52f, 0.2f}},
        });
}

// About 2.6 units to the crown's tallest flame; the robe 1.05 across at the hem.
void AddRobedCaster(GameObject& hero, GameObject& figure, const glm::vec4& team) {
    // The robe spans y 0 to 1.1 and the torso 1.03 to 1.87, so they overlap slightly and leave no
    // gap at the waist.
    AddBody(hero, PrimitiveShape::Cylinder, team, {1.05f, 0.55f, 1.05f});
    // The face is a smaller sphere than the hair but set further forward: its front reaches z 0.27
    // against 0.205, so skin shows only in front.
    AddParts(
        figure,
        {
            {"Torso",
             PrimitiveShape::Capsule,
             team * glm::vec4(0.8f, 0.8f, 0.8f, 1.0f),
             {0.0f, 1.45f, 0.0f},
             {0.62f, 0.42f, 0.52f}},
            {"Hair", PrimitiveShape::Sphere, kAuburn, {0.0f, 2.08f, -0.07f}, {0.55f, 0.55f, 0.55f}},
            {"Face", PrimitiveShape::Sphere, kSkin, {0.0f, 2.04f, 0.03f}, {0.48f, 0.48f, 0.48f}},
            {"FireOrb",
             PrimitiveShape::Sphere,
             kFlame,
             {0.5f, 1.3f, 0.36f},
             {0.34f, 0.34f, 0.34f},
             false},
            {"HandLeft", PrimitiveShape::Sphere, kSkin, {-0.5f, 1.25f, 0.3f}, {0.2f, 0.2f, 0.2f}},
            // Fire of Life's flames, shown by its view while she transforms.
            {"HandFlameLeft",
             PrimitiveShape::Sphere,
             kFlameTip,
             {-0.5f, 1.45f, 0.3f},
             {0.26f, 0.5f, 0.26f},
             false},
            {"HandFlameRight",
             PrimitiveShape::Sphere,
             kFlameTip,
             {0.5f, 1.55f, 0.36f},
             {0.26f, 0.5f, 0.26f},
             false},
        });
    // Switched off, the flames are still children of the figure, so AnimateFigure registers them
    // and they follow their group once shown.
    for (const char* flame : {"HandFlameLeft", "HandFlameRight"})
        if (platform::Transform* f = figure.transform().Find(flame))
            f->gameObject().SetActive(false);
    // The flame crown: five flames round the head and a taller one in the middle.
    constexpr float kCrownRadius = 0.21f, kCrownHeight = 2.36f;
    // The flames stand 72 degrees apart, starting at the front: i = 0 lands at z 0.21, i = 1 at
    // about x 0.20, z 0.06. They share one name on purpose, as AnimateFigure picks glow parts by
    // it.
    for (int i = 0; i < 5; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / 5.0f;
        AddParts(figure, {{"CrownFlame",
                           PrimitiveShape::Sphere,
                           i % 2 ? kFlameTip : kFlame,
                           {kCrownRadius * std::sin(a), kCrownHeight, kCrownRadius * std::cos(a)},
                           {0.12f, 0.3f, 0.12f},
                           false}});
    }
    // Centred 0.1 higher and 0.42 tall, it tops out at about 2.67, while the ring ends at 2.51.
    AddParts(figure, {{"CrownFlame",
                       PrimitiveShape::Sphere,
                       kFlameTip,
                       {0.0f, kCrownHeight + 0.1f, 0.0f},
                       {0.14f, 0.42f, 0.14f},
                       false}});
}

// `root` receives the body mesh and the returned child holds the rest. A new figure key needs a
// case here, otherwise its hero gets an empty figure and no body.
GameObject& BuildFigure(GameObject& root, HeroFigureKey key, const glm::vec4& team) {
    GameObject& figure = AddFigurePart(root, kHeroFigure, glm::vec3(0.0f));
    switch (key) {
        case HeroFigureKey::RobedCaster:
            AddRobedCaster(root, figure, team);
            break;
        case HeroFigureKey::SpearBearer:
            AddSpearBearer(root, figure, team);
            break;
    }
    return figure;
}

FigureAnimation& AnimateFigure(GameObject& root, GameObject& figure, HeroFigureKey key) {
    auto& animation = root.AddComponent<FigureAnimation>();
    // Only a pointer is kept, so the book has to outlive the component.
    animation.book = &HeroPoseBook(key);
    for (platform::Transform* part : figure.transform().Children()) {
        animation.AddPart(*part, HeroPartGroup(part->gameObject().Name()));
        // Crown flames are registered twice: they move with their group and also grow with the
        // glow.
        if (part->gameObject().Name() == "CrownFlame") animation.AddGlowPart(*part);
    }
    return animation;
}

// Queen mode's glow: a flame-coloured shell around Jelina, as bright as the glow.
void AddQueenAura(GameObject& hero, FigureAnimation& animation) {
    // Parented to the hero and not to the figure, so the aura is not posed as a part and
    // HeroFigureMeshes does not list it.
    auto& aura =
        AddFigurePart(hero, "QueenAura", glm::vec3(0.0f, 1.2f, 0.0f))
            .AddComponent<MeshRenderer>(PrimitiveShape::Sphere, glm::vec4(1.0f, 0.55f, 0.12f, 1.0f),
                                        glm::vec3(1.9f, 2.8f, 1.9f));
    aura.lit = false;
    animation.AddGlowMesh(aura);
}

}  // namespace

void AddHeroFigure(GameObject& hero, ::Heroes kind, const UnitLook& look) {
    // Works because AddBody puts its mesh on the hero object itself. Any other MeshRenderer placed
    // there beforehand would also count as dressed.
    if (hero.GetComponent<MeshRenderer>()) return;  // already dressed
    const glm::vec4 team = Palette::TeamColor(look.team);
    const HeroFigureKey key = CatalogueEntry(kind).figure;
    GameObject& figure = BuildFigure(hero, key, team);
    const glm::vec4 outline = HeroOccludedOutline(look.team, look.localPlayer);
    for (MeshRenderer* mesh : HeroFigureMeshes(hero)) mesh->occludedOutline = outline;
    AddUnitMarkers(hero, look);
    FigureAnimation& animation = AnimateFigure(hero, figure, key);
    // Read once, so the hero's Animator has to be added before this call; otherwise the reference
    // stays empty.
    animation.animator = platform::Ref<platform::Animator>(hero.GetComponent<platform::Animator>());
    if (key == HeroFigureKey::RobedCaster) AddQueenAura(hero, animation);
}

// Nothing is built until the template is used, which may be long after this call, so key, team and
// pose are captured by value.
platform::ObjectTemplate HeroPoseClone(::Heroes kind, ::Team team, const FigurePose& pose,
                                       const char* name) {
    const HeroFigureKey key = CatalogueEntry(kind).figure;
    return {name, [key, team, pose](GameObject& clone) {
                // A ghost of the figure in the team colour, held in one pose: its own animator
                // keeps the hero's poses off it.
                const glm::vec4 ghost = Palette::TeamColor(team) * glm::vec4(0.7f, 0.85f, 1.2f, 1);
                // The tint reaches only the parts drawn in the team colour, the body and the
                // caster's torso; helm, skin and fire keep their own colours.
                GameObject& figure = BuildFigure(clone, key, ghost);
                clone.AddComponent<platform::Animator>();
                FigureAnimation& animation = AnimateFigure(clone, figure, key);
                // Has to come after AnimateFigure, since a pose moves only parts that are already
                // registered.
                animation.ApplyStill(pose);
                for (MeshRenderer* mesh : HeroFigureMeshes(clone)) mesh->opacity = 0.45f;
            }};
}

// Lists the body first, then the figure's direct children, switched-off ones included. The result
// is empty for an undressed hero, and the pointers do not own the meshes.
std::vector<MeshRenderer*> HeroFigureMeshes(const GameObject& hero) {
    std::vector<MeshRenderer*> out;
    if (auto* body = hero.GetComponent<MeshRenderer>()) out.push_back(body);
    if (const platform::Transform* figure = hero.transform().Find(kHeroFigure))
        for (const platform::Transform* part : figure->Children())
            if (auto* mesh = part->gameObject().GetComponent<MeshRenderer>()) out.push_back(mesh);
    return out;
}

glm::vec4 HeroOccludedOutline(::Team team, bool localPlayer) {
    // The local player's outline is gold on either team. Other heroes get their team colour at
    // three quarters, so a channel of 0.8 becomes 0.6, with a fixed alpha of 0.45.
    if (localPlayer) return {1.0f, 0.86f, 0.3f, 0.9f};
    const glm::vec4 c = Palette::TeamColor(team) * 0.75f;
    return {c.r, c.g, c.b, 0.45f};
}

}  // namespace VYR::Content
