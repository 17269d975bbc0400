/*
 * Holds the ability icons as one map from key to a small drawing function, which the three public
 * functions read through IconSet. Building the map draws nothing: a drawing runs on a fresh pen
 * when its art is requested. Inside a drawing, order is depth and the pen's colour persists.
 * Shapes such as Spear, Eye and Figure set colours of their own, so a drawing must set its colour
 * again after them.
 */
#include "hud/icons/AbilityIcons.h"

#include "hud/icons/IconSet.h"
#include "hud/icons/IconShapes.h"

namespace VYR::Hud::Icons {

namespace {

using V = glm::vec2;

// Built on the first call and kept for the rest of the program, so the returned reference stays
// valid.
const IconDrawings& Drawings() {
    static const IconDrawings drawings = {
        // Adae
        {"adae_auto_attack",
         [](IconPen& p) {
             p.Colour(kWhite).Arc(V(0.5f, 0.42f), 0.34f, 0.06f, 100.0f, 190.0f);
             Spear(p, V(0.2f, 0.2f), V(0.84f, 0.84f));
         }},
        {"adae_dash_strike",
         [](IconPen& p) {
             p.Colour(kSky);
             // The streaks end at x 0.3 and the spear's butt starts at 0.28, so the middle streak
             // runs into the shaft without a gap.
             for (float y : {0.36f, 0.5f, 0.64f}) p.Line(V(0.08f, y), V(0.3f, y), 0.04f);
             Spear(p, V(0.28f, 0.5f), V(0.94f, 0.5f));
         }},
        {"adae_stance",
         [](IconPen& p) {
             Spear(p, V(0.5f, 0.06f), V(0.5f, 0.94f));
             Shield(p, V(0.42f, 0.42f), 0.5f, kGold);
         }},
        {"adae_stance_attack",
         [](IconPen& p) {
             for (const V tip : {V(0.16f, 0.86f), V(0.5f, 0.94f), V(0.84f, 0.86f)})
                 Spear(p, V(0.5f, 0.1f), tip, 0.055f);
         }},
        {"adae_stance_defense",
         [](IconPen& p) {
             Shield(p, V(0.5f, 0.52f), 0.8f, kSky);
             // The cross is painted in the button face's colour, so it looks cut out of the
             // shield; it has to follow the shield.
             p.Colour(kDark).Line(V(0.5f, 0.22f), V(0.5f, 0.8f), 0.08f);
             p.Line(V(0.26f, 0.6f), V(0.74f, 0.6f), 0.08f);
         }},
        {"adae_warp_stance",
         [](IconPen& p) {
             Figure(p, V(0.32f, 0.12f), 0.72f, kMirageFaint);
             Figure(p, V(0.68f, 0.12f), 0.72f, kMirageFaint);
             // Drawn last so the solid figure covers the inner halves of the two faint ones.
             Figure(p, V(0.5f, 0.1f), 0.8f, kMirage);
         }},
        {"adae_warp_left",
         [](IconPen& p) {
             Figure(p, V(0.7f, 0.12f), 0.7f, kMirageFaint);
             // Figure left the pen on the faint colour, and Arrow draws in whatever colour the pen
             // holds.
             p.Colour(kMirage);
             Arrow(p, V(0.62f, 0.5f), V(0.08f, 0.5f), 0.1f);
         }},
        {"adae_warp_right",
         [](IconPen& p) {
             // Mirror image of adae_warp_left: x becomes 1 - x, so 0.7 turns into 0.3 and the
             // arrow's 0.62 to 0.08 into 0.38 to 0.92. Change the two together.
             Figure(p, V(0.3f, 0.12f), 0.7f, kMirageFaint);
             p.Colour(kMirage);
             Arrow(p, V(0.38f, 0.5f), V(0.92f, 0.5f), 0.1f);
         }},
        // Jelina
        {"jelina_auto_attack",
         [](IconPen& p) {
             p.Colour(kEmber).Circle(V(0.6f, 0.6f), 0.28f);
             p.Colour(kFlame).Circle(V(0.63f, 0.63f), 0.14f);
             // The tail stops at the ball's rim: (0.4, 0.4) lies 0.283 from the centre, against a
             // radius of 0.28.
             p.Colour(kFire).Line(V(0.12f, 0.12f), V(0.4f, 0.4f), 0.08f);
         }},
        {"eye_of_paon",
         [](IconPen& p) {
             p.Colour(kTeal).Arc(V(0.5f, 0.5f), 0.4f, 0.06f, 20.0f, 160.0f);
             Eye(p, V(0.5f, 0.46f), 0.9f);
         }},
        {"eye_of_paon_dash",
         [](IconPen& p) {
             Eye(p, V(0.66f, 0.62f), 0.56f);
             p.Colour(kFlame);
             Arrow(p, V(0.1f, 0.14f), V(0.46f, 0.46f), 0.09f);
         }},
        {"solar_burst",
         [](IconPen& p) {
             p.Colour(kFire).Star(V(0.5f, 0.5f), 0.46f, 0.26f, 10);
             // The disc stays inside the star's core, whose ten corners lie at 0.26 and whose
             // edges come no nearer than about 0.247.
             p.Colour(kGold).Circle(V(0.5f, 0.5f), 0.22f);
         }},
        {"wings_of_the_wind",
         [](IconPen& p) {
             p.Colour(kSky);
             for (int i = 0; i < 4; ++i) {
                 // Feathers shorten downwards: i = 0 ends at y 0.74 and x 0.06 and 0.94, i = 3 at
                 // y 0.38 and x 0.27 and 0.73.
                 const float y = 0.74f - 0.12f * static_cast<float>(i);
                 const float reach = 0.44f - 0.07f * static_cast<float>(i);
                 p.Line(V(0.46f, 0.5f), V(0.5f - reach, y), 0.07f);
                 p.Line(V(0.54f, 0.5f), V(0.5f + reach, y), 0.07f);
             }
             p.Colour(kWhite).Circle(V(0.5f, 0.48f), 0.07f);
         }},
        {"gravity_eye",
         [](IconPen& p) {
             p.Colour(kVoid).Arc(V(0.5f, 0.5f), 0.38f, 0.08f, 0.0f, 300.0f);
             // Angles may pass 360: 420 is the same direction as 60, so this ring's gap is at the
             // top, from 60 to 120, while the outer ring's is at the lower right, from 300 to 360.
             p.Colour(kMirage).Arc(V(0.5f, 0.5f), 0.24f, 0.07f, 120.0f, 420.0f);
             p.Colour(kDark).Circle(V(0.5f, 0.5f), 0.12f);
             p.Colour(kWhite).Circle(V(0.54f, 0.54f), 0.04f);
         }},
        {"fire_of_life", [](IconPen& p) { Flame(p, V(0.5f, 0.08f), 0.86f, kEmber, kFlame); }},
        {"wind_of_fire",
         [](IconPen& p) {
             p.Colour(kFire);
             // The centre sits 0.25 below y and the radius is 0.3, so the crests lie at y + 0.05:
             // 0.35, 0.55 and 0.75.
             for (float y : {0.3f, 0.5f, 0.7f})
                 p.Arc(V(0.5f, y - 0.25f), 0.3f, 0.06f, 50.0f, 130.0f);
             p.Colour(kFlame).Circle(V(0.78f, 0.62f), 0.08f);
         }},
        {"queen_of_fire",
         [](IconPen& p) {
             p.Colour(kGold).Polygon(
                 {V(0.16f, 0.24f), V(0.84f, 0.24f), V(0.84f, 0.44f), V(0.16f, 0.44f)});
             // A crown is not convex, so it is a band plus three triangles; they start at 0.42,
             // inside the band's top at 0.44, to leave no seam.
             for (float x : {0.22f, 0.5f, 0.78f})
                 p.Polygon({V(x - 0.12f, 0.42f), V(x + 0.12f, 0.42f), V(x, 0.8f)});
             p.Colour(kEmber).Circle(V(0.5f, 0.34f), 0.06f);
         }},
        // every hero
        {"speed_boost",
         [](IconPen& p) {
             p.Colour(kLeaf);
             Chevrons(p, V(0.5f, 0.5f), 0.9f);
         }},
        {"recall",
         [](IconPen& p) {
             p.Colour(kHome).Arc(V(0.5f, 0.5f), 0.32f, 0.09f, 110.0f, 400.0f);
             // Both ends are offsets from the ring's point at about 20 degrees (cosine 0.94, sine
             // 0.34), (0.80, 0.61). The base lands near (0.68, 0.71) and the tip near (0.84,
             // 0.85), by the band's end at 400, that is 40, degrees.
             p.Head(V(0.5f + 0.32f * 0.94f, 0.5f + 0.32f * 0.34f) + V(-0.12f, 0.1f),
                    V(0.5f + 0.32f * 0.94f, 0.5f + 0.32f * 0.34f) + V(0.04f, 0.24f), 0.22f);
             p.Colour(kWhite).Polygon(
                 {V(0.4f, 0.38f), V(0.6f, 0.38f), V(0.6f, 0.52f), V(0.5f, 0.62f), V(0.4f, 0.52f)});
         }},
        {"priority_switch",
         [](IconPen& p) {
             p.Colour(kLeaf).Arc(V(0.5f, 0.5f), 0.34f, 0.08f);
             // The hairs cross the ring and stop 0.2 from the centre, leaving 0.1 clear around the
             // dot of radius 0.1.
             p.Line(V(0.5f, 0.04f), V(0.5f, 0.3f), 0.07f)
                 .Line(V(0.5f, 0.7f), V(0.5f, 0.96f), 0.07f);
             p.Line(V(0.04f, 0.5f), V(0.3f, 0.5f), 0.07f)
                 .Line(V(0.7f, 0.5f), V(0.96f, 0.5f), 0.07f);
             p.Circle(V(0.5f, 0.5f), 0.1f);
         }},
        // the river monster
        {"fist_crush",
         [](IconPen& p) {
             p.Colour(kStone).Polygon(
                 {V(0.22f, 0.14f), V(0.78f, 0.14f), V(0.8f, 0.6f), V(0.2f, 0.6f)});
             // Knuckles are 0.15 apart with radius 0.085, so neighbours overlap into one ridge.
             for (float x : {0.28f, 0.43f, 0.58f, 0.73f}) p.Circle(V(x, 0.64f), 0.085f);
             p.Colour(kFlame);
             for (float x : {0.18f, 0.5f, 0.82f}) p.Line(V(x, 0.8f), V(x, 0.94f), 0.05f);
         }},
    };
    return drawings;
}

}  // namespace

const std::vector<std::string>& AbilityIconKeys() {
    static const std::vector<std::string> keys = IconNames(Drawings());
    return keys;
}

platform::ui::VectorSprite AbilityIconArt(std::string_view key) {
    return IconArt(Drawings(), key);
}

void InstallAbilityIcons(platform::World& world) {
    InstallIcons(world, Drawings());
}

}  // namespace VYR::Hud::Icons
