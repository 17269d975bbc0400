/*
 * Holds the portraits of heroes, minions, buildings and the river monster as one map from name to
 * drawing function, served through IconSet like the ability icons. A portrait is layered from back
 * to front: backdrop or body first, then the details that cover it. Face and Shoulders are helpers
 * for the two heroes, and the remaining shapes come from IconShapes. Since the pen keeps its last
 * colour, some shapes rely on the colour set just before them.
 */
#include "hud/icons/UnitPortraits.h"

#include "hud/icons/IconSet.h"
#include "hud/icons/IconShapes.h"

namespace VYR::Hud::Icons {

namespace {

using V = glm::vec2;

// Colours used by the portraits alone. kNight and kCinder are the heroes' backdrops, and kWall is
// laid over kWallShade to give stone a lit side.
constexpr glm::vec4 kNight{0.12f, 0.2f, 0.36f, 1.0f};
constexpr glm::vec4 kSkin{0.94f, 0.78f, 0.64f, 1.0f};
constexpr glm::vec4 kCloak{0.3f, 0.42f, 0.74f, 1.0f};
constexpr glm::vec4 kRobe{0.44f, 0.22f, 0.56f, 1.0f};
constexpr glm::vec4 kCinder{0.34f, 0.1f, 0.08f, 1.0f};
constexpr glm::vec4 kWall{0.56f, 0.56f, 0.6f, 1.0f};
constexpr glm::vec4 kWallShade{0.38f, 0.38f, 0.44f, 1.0f};
constexpr glm::vec4 kFur{0.2f, 0.36f, 0.24f, 1.0f};
constexpr glm::vec4 kMuzzle{0.46f, 0.6f, 0.42f, 1.0f};
constexpr glm::vec4 kWater{0.2f, 0.5f, 0.86f, 1.0f};

/// A round head with two dark eyes.
void Face(IconPen& pen, V centre, float radius, glm::vec4 skin) {
    // Eyes scale with the head: radius 0.2 puts them 0.076 to either side of the centre with
    // radius 0.024. The pen is left on kDark.
    pen.Colour(skin).Circle(centre, radius);
    pen.Colour(kDark)
        .Circle(centre + V(-0.38f, 0.05f) * radius, 0.12f * radius)
        .Circle(centre + V(0.38f, 0.05f) * radius, 0.12f * radius);
}

/// Shoulders under a head: a wide trapezoid at the portrait's foot.
void Shoulders(IconPen& pen, float top, glm::vec4 colour) {
    // Only the height varies; the upper edge runs from x 0.22 to 0.78, so the head should sit
    // between those.
    pen.Colour(colour).Polygon({V(0.1f, 0.0f), V(0.9f, 0.0f), V(0.78f, top), V(0.22f, top)});
}

const IconDrawings& Drawings() {
    static const IconDrawings drawings = {
        // Adae: a warrior of HEAVEN behind her spear, point up.
        {kAdaePortrait,
         [](IconPen& p) {
             // The backdrop goes first because later shapes cover it; radius 0.48 leaves a margin
             // of 0.02 to the square's edge.
             p.Colour(kNight).Circle(V(0.5f, 0.5f), 0.48f);
             Shoulders(p, 0.3f, kCloak);
             // The head is left of the middle, ending at x 0.63, to leave room for the spear at
             // 0.74 to 0.8.
             Face(p, V(0.44f, 0.5f), 0.19f, kSkin);
             // The helmet's rim at 0.58 stays above the eyes, which reach about 0.53, while its
             // top at 0.8 hides the crown of the head at 0.69.
             p.Colour(kSteel).Polygon({V(0.24f, 0.58f), V(0.64f, 0.58f), V(0.6f, 0.74f),
                                       V(0.44f, 0.8f), V(0.28f, 0.74f)});
             Spear(p, V(0.74f, 0.04f), V(0.8f, 0.96f), 0.075f);
         }},
        // Jelina: a face under a crown of three flames.
        {kJelinaPortrait,
         [](IconPen& p) {
             p.Colour(kCinder).Circle(V(0.5f, 0.5f), 0.48f);
             Shoulders(p, 0.26f, kEmber);
             Face(p, V(0.5f, 0.42f), 0.2f, kSkin);
             p.Colour(kGold).Polygon(
                 {V(0.3f, 0.58f), V(0.7f, 0.58f), V(0.68f, 0.66f), V(0.32f, 0.66f)});
             // The flames' feet, at 0.62 and 0.64, lie within the gold band (0.58 to 0.66), so
             // they seem to grow out of it. The middle one reaches 0.98, the outer two 0.88.
             Flame(p, V(0.32f, 0.62f), 0.26f, kFire, kFlame);
             Flame(p, V(0.5f, 0.64f), 0.34f, kFire, kFlame);
             Flame(p, V(0.68f, 0.62f), 0.26f, kFire, kFlame);
         }},
        // A melee minion: a round shield with a sword rising behind it.
        {kMeleeMinionPortrait,
         [](IconPen& p) {
             // Drawn before the shield, whose top edge is at 0.42 + 0.45 * 0.72 = 0.744, so only
             // the upper blade and part of the guard remain visible.
             p.Colour(kSteel).Line(V(0.5f, 0.3f), V(0.5f, 0.9f), 0.1f);
             p.Colour(kShaft).Line(V(0.36f, 0.74f), V(0.64f, 0.74f), 0.07f);
             Shield(p, V(0.5f, 0.42f), 0.72f, kSky);
             // A smaller shield on top leaves the first one showing as a rim.
             Shield(p, V(0.5f, 0.44f), 0.5f, kHome);
             p.Colour(kWhite).Circle(V(0.5f, 0.46f), 0.07f);
         }},
        // A caster minion: a hooded robe beside a staff topped with a glowing orb.
        {kCasterMinionPortrait,
         [](IconPen& p) {
             p.Colour(kRobe).Polygon(
                 {V(0.14f, 0.04f), V(0.6f, 0.04f), V(0.46f, 0.56f), V(0.28f, 0.56f)});
             // The hood takes the robe's colour from the call above; the dark opening then sits
             // 0.02 lower, leaving more cloth over the brow.
             p.Circle(V(0.37f, 0.62f), 0.14f);
             p.Colour(kDark).Circle(V(0.37f, 0.6f), 0.08f);
             p.Colour(kShaft).Line(V(0.72f, 0.04f), V(0.72f, 0.74f), 0.07f);
             // The halo is translucent, so it comes before the orb, which would otherwise be
             // tinted by it; the staff's end shows through.
             p.Colour(kMirageFaint).Circle(V(0.72f, 0.82f), 0.16f);
             p.Colour(kMirage).Circle(V(0.72f, 0.82f), 0.1f);
             p.Colour(kWhite).Circle(V(0.74f, 0.85f), 0.035f);
         }},
        // A tower: stone body, battlements and the crystal that shoots.
        {kTowerPortrait,
         [](IconPen& p) {
             p.Colour(kWallShade)
                 .Polygon({V(0.22f, 0.04f), V(0.78f, 0.04f), V(0.7f, 0.6f), V(0.3f, 0.6f)});
             // The lit face is narrower than the body: at the foot it covers x 0.3 to 0.6 of 0.22
             // to 0.78, which leaves the broader shadow on the right.
             p.Colour(kWall).Polygon(
                 {V(0.3f, 0.04f), V(0.6f, 0.04f), V(0.56f, 0.6f), V(0.34f, 0.6f)});
             p.Colour(kWall).Polygon(
                 {V(0.2f, 0.58f), V(0.8f, 0.58f), V(0.8f, 0.66f), V(0.2f, 0.66f)});
             // Three blocks 0.16 wide with gaps of 0.06: 0.2 to 0.36, 0.42 to 0.58 and 0.64 to
             // 0.8, flush with the ledge at both ends.
             for (float x : {0.2f, 0.42f, 0.64f})
                 p.Polygon({V(x, 0.66f), V(x + 0.16f, 0.66f), V(x + 0.16f, 0.74f), V(x, 0.74f)});
             p.Colour(kDark).Polygon(
                 {V(0.44f, 0.04f), V(0.56f, 0.04f), V(0.56f, 0.2f), V(0.44f, 0.2f)});
             // The crystal starts at 0.78, clear of the battlements' top at 0.74, so it appears to
             // float.
             p.Colour(kSky).Polygon(
                 {V(0.5f, 0.78f), V(0.58f, 0.87f), V(0.5f, 0.97f), V(0.42f, 0.87f)});
         }},
        // A nexus: a tall crystal on a stepped base.
        {kNexusPortrait,
         [](IconPen& p) {
             p.Colour(kWallShade)
                 .Polygon({V(0.1f, 0.04f), V(0.9f, 0.04f), V(0.8f, 0.18f), V(0.2f, 0.18f)});
             p.Colour(kWall).Polygon(
                 {V(0.24f, 0.18f), V(0.76f, 0.18f), V(0.7f, 0.28f), V(0.3f, 0.28f)});
             // The crystal's foot at 0.26 dips below the base's top at 0.28, so the two join
             // without a gap.
             p.Colour(kHome).Polygon(
                 {V(0.5f, 0.26f), V(0.7f, 0.56f), V(0.5f, 0.96f), V(0.3f, 0.56f)});
             // A lighter facet from the centre line to x 0.58 gives the flat crystal an edge.
             p.Colour(kSky).Polygon({V(0.5f, 0.26f), V(0.58f, 0.56f), V(0.5f, 0.96f)});
             p.Colour(kWhite).Circle(V(0.46f, 0.64f), 0.04f);
         }},
        // Congo, the river monster: a great ape's face above the river's waves.
        {kRiverMonsterPortrait,
         [](IconPen& p) {
             p.Colour(kFur).Circle(V(0.5f, 0.56f), 0.4f);
             // The ears keep the fur colour. Their centres lie about 0.35 from the head's centre,
             // inside its radius of 0.4, so they join it and stick out by about 0.07.
             p.Circle(V(0.18f, 0.7f), 0.12f).Circle(V(0.82f, 0.7f), 0.12f);
             p.Colour(kMuzzle).Ellipse(V(0.5f, 0.46f), V(0.26f, 0.18f));
             p.Colour(kDark).Polygon(
                 {V(0.22f, 0.7f), V(0.78f, 0.7f), V(0.74f, 0.78f), V(0.26f, 0.78f)});
             // The eyes' tops reach 0.695, just under the brow that begins at 0.7.
             p.Colour(kFlame).Circle(V(0.37f, 0.64f), 0.055f).Circle(V(0.63f, 0.64f), 0.055f);
             p.Colour(kDark).Ellipse(V(0.5f, 0.4f), V(0.14f, 0.05f));
             // Fangs hang from 0.42 to 0.35, about the mouth's lower edge, and must follow the
             // mouth to be seen.
             p.Colour(kWhite)
                 .Polygon({V(0.4f, 0.42f), V(0.46f, 0.42f), V(0.43f, 0.35f)})
                 .Polygon({V(0.54f, 0.42f), V(0.6f, 0.42f), V(0.57f, 0.35f)});
             p.Colour(kWater);
             // The centres are close to the lower edge, so just the crests show, at y 0.16. A
             // crest spans about 0.12 to either side of x, which keeps the three waves apart.
             for (float x : {0.2f, 0.5f, 0.8f}) p.Arc(V(x, 0.02f), 0.14f, 0.06f, 30.0f, 150.0f);
         }},
    };
    return drawings;
}

}  // namespace

const std::vector<std::string>& UnitPortraitNames() {
    // The names are copied out once; that is enough because the set is constant after it is built.
    static const std::vector<std::string> names = IconNames(Drawings());
    return names;
}

platform::ui::VectorSprite UnitPortraitArt(std::string_view name) {
    return IconArt(Drawings(), name);
}

void InstallUnitPortraits(platform::World& world) {
    InstallIcons(world, Drawings());
}

}  // namespace VYR::Hud::Icons
