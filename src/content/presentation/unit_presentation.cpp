/*
 * Builds a unit's figure from primitive meshes and child objects, and connects its animator to the
 * game's triggers. AddUnitPresentation makes body, head and facing box, then hands over to
 * AddUnitMarkers, which figures of another shape can call by themselves. The body's MeshRenderer
 * doubles as the sign that a unit is already dressed. AddUnitMarkers makes no such check, so it
 * should run once per unit.
 */
#include "content/presentation/unit_presentation.h"

#include "actors/hero/VYR_Hero_Actor.h"
#include "content/heroes/hero_catalogue.h"
#include "content/minimap/minimap_markers.h"
#include "content/presentation/palette.h"
#include "core/constants/VYR_AnimationsConstants.h"
#include "movement/stealth/VYR_HeroStealth_View.h"
#include "platform/animation/animator.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/world.h"

namespace VYR::Content {

namespace {

using platform::GameObject;
using platform::MeshRenderer;
using platform::PrimitiveShape;

// Binds animation triggers to timed poses. Swings last 0.4 and casts 0.5, while the returns to
// rest take 0 and so are immediate.
void AddPoses(platform::Animator& a) {
    using C = VYR_AnimationsConstants;
    a.AddPoseOnTrigger(C::Trigger_AutoAttack, platform::Pose::Swing, 0.4f);
    // The hero auto-attacks' swing and its end.
    a.AddPoseOnTrigger(C::Trigger_Engage, platform::Pose::Swing, 0.4f);
    a.AddPoseOnTrigger(C::Trigger_Disengage, platform::Pose::Rest, 0.0f);
    for (std::string_view cast :
         {C::Trigger_Ability1, C::Trigger_Ability2, C::Trigger_Ability3, C::Trigger_Recall})
        a.AddPoseOnTrigger(cast, platform::Pose::Cast, 0.5f);
    // Hold keeps the slump after its 0.8 is over, so the body stays down until one of the two Rest
    // entries below lifts it.
    a.AddPoseOnTrigger(C::Trigger_Dead, platform::Pose::Slump, 0.8f, platform::PoseEnd::Hold);
    a.AddPoseOnTrigger(C::Trigger_Respawn, platform::Pose::Rest, 0.0f);
    // A respawned hero's view plays the movement state directly: it stands up at once.
    a.AddPoseOnState(C::MovementBlendThree, platform::Pose::Rest, 0.0f);
}

}  // namespace

GameObject& AddFigurePart(GameObject& unit, const char* name, glm::vec3 local) {
    GameObject& o = unit.world().CreateObject(name, &unit.transform());
    o.transform().SetLocalPosition(local);
    return o;
}

UnitLook HeroLook(::Heroes hero, ::Team team, bool localPlayer) {
    UnitLook look;
    look.team = team;
    look.localPlayer = localPlayer;
    // Chosen by the figure key in the catalogue, not by the hero: a hero with any figure other
    // than RobedCaster gets the steel colour.
    look.accent = CatalogueEntry(hero).figure == HeroFigureKey::RobedCaster
                      ? glm::vec4(0.78f, 0.55f, 1.0f, 1.0f)
                      : glm::vec4(0.82f, 0.84f, 0.88f, 1.0f);
    return look;
}

void AddUnitPresentation(GameObject& unit, const UnitLook& look) {
    // Must stay ahead of everything else here, or a repeated call would add a second set of parts.
    if (unit.GetComponent<MeshRenderer>()) return;  // already dressed
    const glm::vec4 body = Palette::TeamColor(look.team);
    // Needs a height above 1.6 times the radius, or the body shrinks to nothing. For the default
    // look: 2.0 - 2 * 0.5 * 0.8 = 1.2.
    const float bodyHeight = look.height - 2.0f * look.radius * 0.8f;  // the head sits on top

    // The capsule spans y -1..1 at size 1: scale it to the body and stand it on the pivot.
    auto& mesh = unit.AddComponent<MeshRenderer>(
        PrimitiveShape::Capsule, body,
        glm::vec3(2.0f * look.radius, bodyHeight * 0.5f, 2.0f * look.radius));
    mesh.center = glm::vec3(0.0f, bodyHeight * 0.5f, 0.0f);

    // With radius 0.5 the head is 0.65 across and centred at 1.2 + 0.65 * 0.45, about 1.49, so it
    // sinks slightly into the body and leaves no gap.
    const float headSize = look.radius * 1.3f;
    AddFigurePart(unit, "Head", {0.0f, bodyHeight + headSize * 0.45f, 0.0f})
        .AddComponent<MeshRenderer>(PrimitiveShape::Sphere, look.accent, glm::vec3(headSize));
    // Local +z is the unit's front. The centre lies just inside the body's surface, at 0.95 of the
    // radius, so part of the box sticks out.
    AddFigurePart(unit, "Facing", {0.0f, bodyHeight * 0.6f, look.radius * 0.95f})
        .AddComponent<MeshRenderer>(
            PrimitiveShape::Box, look.accent * glm::vec4(0.8f, 0.8f, 0.8f, 1.0f),
            glm::vec3(look.radius * 0.7f, look.radius * 0.35f, look.radius * 0.6f));
    AddUnitMarkers(unit, look);
}

void AddUnitMarkers(GameObject& unit, const UnitLook& look) {
    // A unit whose model drives an animator of its own (a minion) keeps it.
    auto* existing = unit.GetComponent<platform::Animator>();
    auto& animator = existing ? *existing : unit.AddComponent<platform::Animator>();
    AddPoses(animator);
    // Points the hero's model at the animator picked above, whether it was found or just added.
    if (auto* hero = unit.GetComponent<Actor::Hero::VYR_Hero_Actor>())
        hero->ComponentsMap().HeroAnimator = &animator;

    const glm::vec4 body = Palette::TeamColor(look.team);
    // Raised 0.08 so the ring does not coincide with the ground plane. It is sized by the radius:
    // 0.5 gives 0.5 * 3.4 = 1.7.
    GameObject& ring = AddFigurePart(unit, kGroundRing, {0.0f, 0.08f, 0.0f});
    auto& ringSprite = ring.AddComponent<platform::SpriteRenderer>(
        "ring", look.localPlayer ? Palette::kLocalPlayerRing : body * glm::vec4(1, 1, 1, 0.85f),
        glm::vec2(look.radius * 3.4f));
    // Without this the sprite would turn to the camera instead of lying on the ground.
    ringSprite.billboard = false;

    AddMinimapMarker(unit, {MinimapMarkerKindOf(unit), look.team, look.accent});
}

void AddHeroStealthView(GameObject& hero, std::optional<::Team> viewerSide) {
    if (hero.GetComponent<Views::Stealth::VYR_HeroStealth_View>()) return;
    GameObject& icon = AddFigurePart(hero, "StealthIcon", {0.0f, 2.6f, 0.0f});
    icon.AddComponent<platform::SpriteRenderer>("circle", Palette::kStealthIcon, glm::vec2(0.6f));
    // Starts hidden; the view receives the icon just below and has charge of it from then on.
    icon.SetActive(false);
    auto& view = hero.AddComponent<Views::Stealth::VYR_HeroStealth_View>();
    view._stealthIcon = platform::Ref<GameObject>(&icon);
    view.ViewerSide = viewerSide;
}

}  // namespace VYR::Content
