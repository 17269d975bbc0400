/*
 * Places a marker under each warp destination of a hero and picks every frame whether it shows as
 * open, blocked or not at all. AddWarpDestinationMarkers scans the abilities once, so they must
 * already be in the hero's list when it is called. AddMarker builds both variants up front, and
 * LateUpdate only switches those two children, never the marker that carries the component.
 */
#include "content/presentation/warp_destination_marker.h"

#include <glm/gtc/quaternion.hpp>

#include "actors/hero/VYR_Hero_Actor.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/world.h"

namespace VYR::Content {

namespace {
using Actors::Abilities::VYR_Adae_C3_Actor;
using Actors::Abilities::VYR_Adae_C3_Wrap_Actor;
using platform::GameObject;

constexpr glm::vec4 kOpen{0.45f, 0.85f, 1.0f, 0.75f};
constexpr glm::vec4 kBlocked{1.0f, 0.25f, 0.2f, 0.85f};
constexpr float kGround = 0.12f;  // above the range discs, below the units
constexpr float kSize = 1.6f;     // about a hero's width

// Creates one flat sprite as a child of `parent`, turned by `turn` degrees about the vertical
// axis.
GameObject& Look(GameObject& parent, const char* name, const char* sprite, glm::vec4 colour,
                 glm::vec2 size, float turn = 0.0f) {
    GameObject& o = parent.world().CreateObject(name, &parent.transform());
    o.transform().SetLocalRotation(glm::angleAxis(glm::radians(turn), glm::vec3(0, 1, 0)));
    o.AddComponent<platform::SpriteRenderer>(sprite, colour, size).billboard = false;
    return o;
}

void AddMarker(VYR_Adae_C3_Actor& stance, GameObject* destination) {
    // A stance with no destination object on this side, or one without the warp component, simply
    // gets no marker.
    auto* warp = destination ? destination->GetComponent<VYR_Adae_C3_Wrap_Actor>() : nullptr;
    if (!warp) return;
    GameObject& marker = destination->world().CreateObject("WarpMarker", &destination->transform());
    GameObject& open = destination->world().CreateObject("Open", &marker.transform());
    Look(open, "Ring", "ring", kOpen, glm::vec2(kSize));
    Look(open, "Centre", "diamond", kOpen, glm::vec2(kSize * 0.3f));
    GameObject& blocked = destination->world().CreateObject("Blocked", &marker.transform());
    Look(blocked, "Ring", "ring", kBlocked, glm::vec2(kSize));
    // Two bars at right angles form the cross, each 1.52 long and 0.224 wide.
    for (float turn : {45.0f, -45.0f})
        Look(blocked, "Bar", "square", kBlocked, {kSize * 0.95f, kSize * 0.14f}, turn);
    // Both variants stay hidden until the first LateUpdate has asked the stance.
    open.SetActive(false);
    blocked.SetActive(false);
    auto& m = marker.AddComponent<WarpDestinationMarker>();
    m.stance = &stance;
    m.warp = warp;
    m.open = &open;
    m.blocked = &blocked;
}
}  // namespace

void WarpDestinationMarker::LateUpdate() {
    const VYR_Adae_C3_Actor* s = stance.Get();
    const VYR_Adae_C3_Wrap_Actor* w = warp.Get();
    // The null checks come first, and `reachable` tests `offered` before it touches `w`, so a lost
    // stance or warp just hides both variants.
    const bool offered = s && w && s->ShowSubAbilities();
    const bool reachable = offered && w->IsDestinationReachable();
    if (offered) {
        // On the ground under the destination, whatever height the destination was given.
        const Actor::Hero::VYR_Hero_Actor* hero = w->HeroActor();
        const glm::vec3 at = w->transform().Position();
        // The hero's height stands in for the ground. With the hero at y 0 and the destination at
        // y 1.5, the marker lies at 0.12; with no hero the destination's own height is used.
        const float ground = hero ? hero->Transform().Position().y : at.y;
        // A world position, set anew each frame because the marker is a child of the destination
        // and would otherwise follow its height.
        transform().SetPosition({at.x, ground + kGround, at.z});
    }
    // The two conditions exclude each other, so at most one variant is active; when nothing is
    // offered, both are off.
    if (GameObject* o = open.Get()) o->SetActive(offered && reachable);
    if (GameObject* o = blocked.Get()) o->SetActive(offered && !reachable);
}

void AddWarpDestinationMarkers(GameObject& heroObject) {
    const auto* hero = heroObject.GetComponent<Actor::Hero::VYR_Hero_Actor>();
    if (!hero) return;
    for (const auto& ability : hero->HeroAbilities())
        // Scans the kit for the one kind of ability (Adae's warp stance) that offers destinations.
        if (auto* stance = dynamic_cast<VYR_Adae_C3_Actor*>(ability.Get())) {
            // Each side is handled separately, so a missing left destination does not cost the
            // right one its marker.
            AddMarker(*stance, stance->_leftWrapPosition.Get());
            AddMarker(*stance, stance->_rightWrapPosition.Get());
        }
}

}  // namespace VYR::Content
