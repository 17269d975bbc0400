#include "hud/icons/AbilityIcons.h"

#include <functional>
#include <map>

#include "hud/icons/IconPen.h"

namespace VYR::Hud::Icons {

namespace {

using V = glm::vec2;

constexpr glm::vec4 kFire{1.0f, 0.52f, 0.14f, 1.0f};
constexpr glm::vec4 kFlame{1.0f, 0.86f, 0.3f, 1.0f};
constexpr glm::vec4 kEmber{0.86f, 0.2f, 0.14f, 1.0f};
constexpr glm::vec4 kSteel{0.82f, 0.86f, 0.92f, 1.0f};
constexpr glm::vec4 kShaft{0.62f, 0.44f, 0.26f, 1.0f};
constexpr glm::vec4 kSky{0.5f, 0.82f, 1.0f, 1.0f};
constexpr glm::vec4 kMirage{0.74f, 0.5f, 1.0f, 1.0f};
constexpr glm::vec4 kMirageFaint{0.74f, 0.5f, 1.0f, 0.45f};
constexpr glm::vec4 kLeaf{0.45f, 0.95f, 0.5f, 1.0f};
constexpr glm::vec4 kHome{0.5f, 0.7f, 1.0f, 1.0f};
constexpr glm::vec4 kGold{1.0f, 0.82f, 0.28f, 1.0f};
constexpr glm::vec4 kWhite{0.96f, 0.96f, 1.0f, 1.0f};
constexpr glm::vec4 kTeal{0.2f, 0.72f, 0.66f, 1.0f};
constexpr glm::vec4 kDark{0.08f, 0.09f, 0.11f, 1.0f};  ///< the button face: cut-outs
constexpr glm::vec4 kVoid{0.42f, 0.22f, 0.7f, 1.0f};
constexpr glm::vec4 kStone{0.66f, 0.52f, 0.4f, 1.0f};

/// A spear from `butt` to `tip`: shaft, then a steel head.
void Spear(IconPen& pen, V butt, V tip, float width = 0.07f) {
    const V along = glm::normalize(tip - butt);
    const V neck = tip - along * 0.2f;
    pen.Colour(kShaft).Line(butt, neck, width);
    pen.Colour(kSteel).Head(neck, tip, width * 2.6f);
}

/// A shield, point down.
void Shield(IconPen& pen, V centre, float size, glm::vec4 colour) {
    pen.Colour(colour).Polygon({centre + V(-0.5f, 0.45f) * size, centre + V(0.5f, 0.45f) * size,
                                centre + V(0.45f, -0.1f) * size, centre + V(0.0f, -0.55f) * size,
                                centre + V(-0.45f, -0.1f) * size});
}

/// A standing figure: head and body.
void Figure(IconPen& pen, V feet, float size, glm::vec4 colour) {
    pen.Colour(colour)
        .Circle(feet + V(0.0f, 0.78f) * size, 0.16f * size)
        .Polygon({feet + V(-0.28f, 0.0f) * size, feet + V(0.28f, 0.0f) * size,
                  feet + V(0.18f, 0.58f) * size, feet + V(-0.18f, 0.58f) * size});
}

/// A flame: a round foot and a pointed top.
void Flame(IconPen& pen, V foot, float size, glm::vec4 outer, glm::vec4 inner) {
    pen.Colour(outer)
        .Circle(foot + V(0.0f, 0.3f) * size, 0.3f * size)
        .Polygon({foot + V(-0.29f, 0.38f) * size, foot + V(0.29f, 0.38f) * size,
                  foot + V(0.05f, 1.0f) * size});
    pen.Colour(inner)
        .Circle(foot + V(0.0f, 0.24f) * size, 0.15f * size)
        .Polygon({foot + V(-0.14f, 0.28f) * size, foot + V(0.14f, 0.28f) * size,
                  foot + V(0.02f, 0.62f) * size});
}

/// An eye: white almond, iris, pupil.
void Eye(IconPen& pen, V centre, float size) {
    pen.Colour(kWhite).Polygon({centre + V(-0.5f, 0.0f) * size, centre + V(-0.3f, -0.2f) * size,
                                centre + V(0.0f, -0.28f) * size, centre + V(0.3f, -0.2f) * size,
                                centre + V(0.5f, 0.0f) * size, centre + V(0.3f, 0.2f) * size,
                                centre + V(0.0f, 0.28f) * size, centre + V(-0.3f, 0.2f) * size});
    pen.Colour(kTeal).Circle(centre, 0.2f * size);
    pen.Colour(kDark).Circle(centre, 0.09f * size);
}

/// Two chevrons pointing right.
void Chevrons(IconPen& pen, V at, float size) {
    for (float dx : {-0.2f, 0.2f}) {
        const V c = at + V(dx, 0.0f) * size;
        pen.Line(c + V(-0.15f, 0.3f) * size, c + V(0.15f, 0.0f) * size, 0.12f * size);
        pen.Line(c + V(0.15f, 0.0f) * size, c + V(-0.15f, -0.3f) * size, 0.12f * size);
    }
}

/// An arrow along `from` → `to`.
void Arrow(IconPen& pen, V from, V to, float width) {
    const V along = glm::normalize(to - from);
    const V neck = to - along * (width * 2.2f);
    pen.Line(from, neck, width).Head(neck, to, width * 3.0f);
}

using Drawing = std::function<void(IconPen&)>;

const std::map<std::string, Drawing, std::less<>>& Drawings() {
    static const std::map<std::string, Drawing, std::less<>> drawings = {
        // Adae
        {"adae_auto_attack",
         [](IconPen& p) {
             p.Colour(kWhite).Arc(V(0.5f, 0.42f), 0.34f, 0.06f, 100.0f, 190.0f);
             Spear(p, V(0.2f, 0.2f), V(0.84f, 0.84f));
         }},
        {"adae_dash_strike",
         [](IconPen& p) {
             p.Colour(kSky);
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
             p.Colour(kDark).Line(V(0.5f, 0.22f), V(0.5f, 0.8f), 0.08f);
             p.Line(V(0.26f, 0.6f), V(0.74f, 0.6f), 0.08f);
         }},
        {"adae_warp_stance",
         [](IconPen& p) {
             Figure(p, V(0.32f, 0.12f), 0.72f, kMirageFaint);
             Figure(p, V(0.68f, 0.12f), 0.72f, kMirageFaint);
             Figure(p, V(0.5f, 0.1f), 0.8f, kMirage);
         }},
        {"adae_warp_left",
         [](IconPen& p) {
             Figure(p, V(0.7f, 0.12f), 0.7f, kMirageFaint);
             p.Colour(kMirage);
             Arrow(p, V(0.62f, 0.5f), V(0.08f, 0.5f), 0.1f);
         }},
        {"adae_warp_right",
         [](IconPen& p) {
             Figure(p, V(0.3f, 0.12f), 0.7f, kMirageFaint);
             p.Colour(kMirage);
             Arrow(p, V(0.38f, 0.5f), V(0.92f, 0.5f), 0.1f);
         }},
        // Jelina
        {"jelina_auto_attack",
         [](IconPen& p) {
             p.Colour(kEmber).Circle(V(0.6f, 0.6f), 0.28f);
             p.Colour(kFlame).Circle(V(0.63f, 0.63f), 0.14f);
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
             p.Colour(kGold).Circle(V(0.5f, 0.5f), 0.22f);
         }},
        {"wings_of_the_wind",
         [](IconPen& p) {
             p.Colour(kSky);
             for (int i = 0; i < 4; ++i) {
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
             p.Colour(kMirage).Arc(V(0.5f, 0.5f), 0.24f, 0.07f, 120.0f, 420.0f);
             p.Colour(kDark).Circle(V(0.5f, 0.5f), 0.12f);
             p.Colour(kWhite).Circle(V(0.54f, 0.54f), 0.04f);
         }},
        {"fire_of_life", [](IconPen& p) { Flame(p, V(0.5f, 0.08f), 0.86f, kEmber, kFlame); }},
        {"wind_of_fire",
         [](IconPen& p) {
             p.Colour(kFire);
             for (float y : {0.3f, 0.5f, 0.7f})
                 p.Arc(V(0.5f, y - 0.25f), 0.3f, 0.06f, 50.0f, 130.0f);
             p.Colour(kFlame).Circle(V(0.78f, 0.62f), 0.08f);
         }},
        {"queen_of_fire",
         [](IconPen& p) {
             p.Colour(kGold).Polygon(
                 {V(0.16f, 0.24f), V(0.84f, 0.24f), V(0.84f, 0.44f), V(0.16f, 0.44f)});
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
             p.Head(V(0.5f + 0.32f * 0.94f, 0.5f + 0.32f * 0.34f) + V(-0.12f, 0.1f),
                    V(0.5f + 0.32f * 0.94f, 0.5f + 0.32f * 0.34f) + V(0.04f, 0.24f), 0.22f);
             p.Colour(kWhite).Polygon(
                 {V(0.4f, 0.38f), V(0.6f, 0.38f), V(0.6f, 0.52f), V(0.5f, 0.62f), V(0.4f, 0.52f)});
         }},
        {"priority_switch",
         [](IconPen& p) {
             p.Colour(kLeaf).Arc(V(0.5f, 0.5f), 0.34f, 0.08f);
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
             for (float x : {0.28f, 0.43f, 0.58f, 0.73f}) p.Circle(V(x, 0.64f), 0.085f);
             p.Colour(kFlame);
             for (float x : {0.18f, 0.5f, 0.82f}) p.Line(V(x, 0.8f), V(x, 0.94f), 0.05f);
         }},
    };
    return drawings;
}

}  // namespace

const std::vector<std::string>& AbilityIconKeys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> out;
        for (const auto& [key, drawing] : Drawings()) out.push_back(key);
        return out;
    }();
    return keys;
}

platform::ui::VectorSprite AbilityIconArt(std::string_view key) {
    const auto it = Drawings().find(key);
    if (it == Drawings().end()) return {};
    IconPen pen;
    it->second(pen);
    return pen.Done();
}

void InstallAbilityIcons(platform::World& world) {
    platform::ui::SpriteLibrary& library = platform::ui::SpriteLibraryOf(world);
    for (const std::string& key : AbilityIconKeys())
        if (!library.Find(key)) library.Add(key, AbilityIconArt(key));
}

}  // namespace VYR::Hud::Icons
