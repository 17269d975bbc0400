/*
 * Builds a unit's marker as a small tree of flat sprites under the unit and hands the pieces to
 * the view of its kind. AddMinimapMarker creates the root, lets one of three builders attach the
 * view and fill its references, and only then switches the root on. For a unit other than a hero
 * that has an IDamageable, a MarkerWhileAlive on the unit then shows and hides the root as the
 * unit lives and dies.
 */
#include "content/minimap/minimap_markers.h"

#include "actors/hero/VYR_Hero_Actor.h"
#include "actors/tower/VYR_Nexus_Actor.h"
#include "actors/tower/VYR_Tower_Actor.h"
#include "content/match/shared_assets.h"
#include "content/presentation/palette.h"
#include "content/presentation/unit_presentation.h"
#include "minimap/MinimapMarkerPlacement.h"
#include "minimap/VYR_HeroMinimapMarker_View.h"
#include "minimap/VYR_NPC_MinimapMarker_View.h"
#include "minimap/VYR_Tower_MinimapMarker_View.h"
#include "platform/scene/world.h"

namespace VYR::Content {

namespace {

using platform::GameObject;
using platform::SpriteRenderer;
namespace MM = MOBAGame::Minimap;

// Heights above the ground: over every figure (towers stand 6 tall), heroes on top.
constexpr float kHeroMarkerHeight = 12.0f;
// A minion's dot lies one unit above a tower's square and two below a hero's marker, so
// overlapping markers keep a fixed order seen from above.
constexpr float kNpcMarkerHeight = 10.0f;
constexpr float kTowerMarkerHeight = 9.0f;
// Sizes in world units (the panel shows about 130 units across).
constexpr float kHeroRing = 9.0f;
// Leaves (9 - 5.4) / 2 = 1.8 units between the icon's edge and the ring's outer edge on each side.
constexpr float kHeroIcon = 5.4f;
constexpr float kMinionDot = 3.4f;
constexpr float kMonsterDot = 8.5f;
constexpr float kMonsterIcon = 5.5f;
constexpr float kTowerSquare = 6.0f;
constexpr float kNexusSquare = 9.0f;
constexpr glm::vec4 kIconInk{0.06f, 0.07f, 0.09f, 1.0f};

// Sets the layer on each piece it creates, the marker's root included, so a new piece made here
// cannot show up in the match camera by omission. `local` is an offset from the parent, with which
// the piece moves and turns.
GameObject& Part(GameObject& parent, const char* name, glm::vec3 local = glm::vec3(0.0f)) {
    GameObject& o = parent.world().CreateObject(name, &parent.transform());
    o.SetLayer(kMinimapLayer);
    o.transform().SetLocalPosition(local);
    return o;
}

// With billboard off the sprite keeps its object's own orientation instead of turning to face the
// camera. `size` serves as both width and height.
SpriteRenderer& Flat(GameObject& o, const char* sprite, glm::vec4 colour, float size) {
    auto& s = o.AddComponent<SpriteRenderer>(sprite, colour, glm::vec2(size));
    s.billboard = false;
    return s;
}

/// The icon object and its sprite, lying in the icon object's x, y plane.
std::pair<platform::Transform*, SpriteRenderer*> Icon(GameObject& marker, const char* sprite,
                                                      glm::vec4 colour, float size) {
    // Two nested objects: the sprite's fixed turn sits on the inner one, so setting the rotation
    // of the outer one, which the view holds as its icon, does not overwrite it.
    GameObject& icon = Part(marker, "Icon");
    GameObject& image = Part(icon, "IconImage");
    image.transform().SetLocalRotation(MM::IconSpriteTurn());
    return {&icon.transform(), &Flat(image, sprite, colour, size)};
}

// Null in a world that has no SharedAssets; the view's field is then simply left null.
std::shared_ptr<SO_LoadingData> LoadingData(const GameObject& unit) {
    const SharedAssets* assets = SharedAssets::Of(unit.world());
    return assets ? assets->loadingData : nullptr;
}

void HeroMarker(GameObject& marker, const MinimapMarkerLook& look) {
    auto& view = marker.AddComponent<MM::VYR_HeroMinimapMarker_View>();
    view._markerHeight = kHeroMarkerHeight;
    // The ring and the notch share this holder while the icon is its sibling, so turning the
    // holder carries the notch around and does not turn the icon. The notch is centred 9 * 0.5 =
    // 4.5 units ahead, on the ring's edge, and is 9 * 0.3 = 2.7 units wide.
    GameObject& holder = Part(marker, "TeamColorHolder");
    view._teamColorHolder = platform::Ref<platform::GameObject>(&holder);
    view._teamColor = platform::Ref<SpriteRenderer>(
        &Flat(Part(holder, "TeamColor"), "ring", Palette::TeamColor(look.team), kHeroRing));
    // The notch at the ring's front: the ring turns with the hero, so it shows the facing.
    Flat(Part(holder, "Facing", {0.0f, 0.0f, kHeroRing * 0.5f}), "triangle",
         Palette::TeamColor(look.team), kHeroRing * 0.3f);
    auto [icon, image] = Icon(marker, "circle", look.accent, kHeroIcon);
    view._icon = platform::Ref<platform::GameObject>(&icon->gameObject());
    view._iconImage = platform::Ref<SpriteRenderer>(image);
}

void TowerMarker(GameObject& marker, const MinimapMarkerLook& look) {
    // The height goes straight onto the marker here, whereas the hero and NPC views are given
    // theirs through _markerHeight.
    marker.transform().SetLocalPosition({0.0f, kTowerMarkerHeight, 0.0f});
    const float side = look.kind == MinimapMarkerKind::Nexus ? kNexusSquare : kTowerSquare;
    auto& view = marker.AddComponent<MM::VYR_Tower_MinimapMarker_View>();
    view._localLoadingData = LoadingData(marker);
    view._heavenColor = Palette::TeamColor(::Team::HEAVEN);
    view._hellColor = Palette::TeamColor(::Team::HELL);
    GameObject& body = Part(marker, "Marker");
    view._marker = platform::Ref<platform::GameObject>(&body);
    view._teamColor = platform::Ref<SpriteRenderer>(
        &Flat(body, look.kind == MinimapMarkerKind::Nexus ? "diamond" : "square",
              Palette::TeamColor(look.team), side));
    // The icon scales with the square: 6 * 0.55 = 3.3 units on a tower, 9 * 0.55 = 4.95 on a
    // nexus.
    auto [icon, image] = Icon(marker, "triangle", kIconInk, side * 0.55f);
    view._icon = platform::Ref<platform::GameObject>(&icon->gameObject());
    view._iconImage = platform::Ref<SpriteRenderer>(image);
}

void NpcMarker(GameObject& marker, const MinimapMarkerLook& look) {
    const bool monster = look.kind == MinimapMarkerKind::RiverMonster;
    auto& view = marker.AddComponent<MM::VYR_NPC_MinimapMarker_View>();
    view._localLoadingData = LoadingData(marker);
    // A river monster is neutral whatever look.team holds. The dot's first colour below is looked
    // up from this field rather than from `look`, so it follows the same choice.
    view._team = monster ? ::Team::NEUTRAL : look.team;
    view._markerHeight = kNpcMarkerHeight;
    view._heavenColor = Palette::TeamColor(::Team::HEAVEN);
    view._hellColor = Palette::TeamColor(::Team::HELL);
    view._neutralColor = Palette::kRiverMonster;
    GameObject& body = Part(marker, "Marker");
    view._marker = platform::Ref<platform::GameObject>(&body);
    view._color = platform::Ref<SpriteRenderer>(
        &Flat(body, "circle", Palette::TeamColor(view._team), monster ? kMonsterDot : kMinionDot));
    auto [icon, image] = Icon(marker, "diamond", kIconInk, kMonsterIcon);
    view._icon = platform::Ref<platform::GameObject>(&icon->gameObject());
    view._iconImage = platform::Ref<SpriteRenderer>(image);
}

}  // namespace

// Tests run in order and the first match wins, so a unit that answers to both nexus and tower
// counts as a nexus. RiverMonster is never returned: the caller has to set that kind in the look
// itself.
MinimapMarkerKind MinimapMarkerKindOf(const GameObject& unit) {
    if (unit.GetComponent<Actor::Hero::VYR_Hero_Actor>()) return MinimapMarkerKind::Hero;
    if (unit.GetComponent<Actors::Tower::VYR_Nexus_Actor>()) return MinimapMarkerKind::Nexus;
    if (unit.GetComponent<Actors::Tower::VYR_Tower_Actor>()) return MinimapMarkerKind::Tower;
    return MinimapMarkerKind::Minion;
}

// Call it once per unit, since each call creates another child and does not look for an existing
// one.
GameObject& AddMinimapMarker(GameObject& unit, const MinimapMarkerLook& look) {
    GameObject& marker = Part(unit, kMinimapIcon);
    // Built inactive: the view wakes once its pieces are set.
    marker.SetActive(false);
    switch (look.kind) {
        case MinimapMarkerKind::Hero:
            HeroMarker(marker, look);
            break;
        case MinimapMarkerKind::Tower:
        case MinimapMarkerKind::Nexus:
            TowerMarker(marker, look);
            break;
        case MinimapMarkerKind::Minion:
        case MinimapMarkerKind::RiverMonster:
            NpcMarker(marker, look);
            break;
    }
    marker.SetActive(true);
    // Runs after the marker is switched on, because Watch sets it from IsAlive and a unit that is
    // already dead must end up hidden. A unit without an IDamageable gets no watcher, so nothing
    // here hides its marker.
    if (look.kind != MinimapMarkerKind::Hero)
        if (auto* model = unit.GetComponent<Actor::IDamageable>())
            unit.AddComponent<MarkerWhileAlive>().Watch(*model, marker);
    return marker;
}

// Stores both references before anything subscribes, then matches the marker to the model's
// present state. If the component is not enabled yet, its later OnEnable finds the references set
// and subscribes by itself.
void MarkerWhileAlive::Watch(Actor::IDamageable& model, GameObject& marker) {
    _model = platform::Ref<Actor::IDamageable>(&model);
    _marker = platform::Ref<GameObject>(&marker);
    marker.SetActive(model.IsAlive());
    if (IsActiveAndEnabled()) OnEnable();  // added to a live unit: OnEnable has run already
}

void MarkerWhileAlive::OnEnable() {
    // Still empty when the component is enabled on being added, before Watch has run; Watch then
    // calls this method again.
    Actor::IDamageable* model = _model.Get();
    if (!model) return;
    Listen(model->OnIsAlive(), [this](bool alive) {
        // The marker is looked up through its reference at each event, so one that no longer
        // exists is skipped.
        if (GameObject* marker = _marker.Get()) marker->SetActive(alive);
    });
}

}  // namespace VYR::Content
