/*
 * Equips a hero object with the view components that react to its model. For the local player it
 * also builds a pointer object with a ring child and hands it to VYR_HeroTargetInRange_View, which
 * moves and scales it from target to target. The ring's ScaledGroundSprite turns that scale into a
 * drawn size.
 */
#include "hud/worldui/HeroViews.h"

#include "hud/worldui/ScaledGroundSprite.h"
#include "hud/worldui/VYR_HeroDeath_View.h"
#include "hud/worldui/VYR_HeroMovement_View.h"
#include "hud/worldui/VYR_HeroRespawn_View.h"
#include "hud/worldui/VYR_HeroTargetInRange_View.h"
#include "hud/worldui/VYR_ViewHero_DamageHealParticles.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/world.h"

namespace VYR::Hud {

namespace {
// The ring lies just above the ground rings of the units, so it is drawn over them.
constexpr float kRingHeight = 0.12f;
}  // namespace

void AddHeroViews(platform::GameObject& hero, bool localPlayer, glm::vec4 pointerColor) {
    namespace V = Views::WorldUI;
    hero.AddComponent<V::VYR_HeroDeath_View>();
    hero.AddComponent<V::VYR_HeroRespawn_View>();
    hero.AddComponent<V::VYR_HeroMovement_View>()._accelerationIncrement = kRunningBlendIncrement;
    hero.AddComponent<V::VYR_ViewHero_DamageHealParticles>();
    if (!localPlayer) return;

    platform::World& world = hero.world();
    platform::GameObject& pointer = world.CreateObject("TargetPointer", &hero.transform());
    platform::GameObject& ring = world.CreateObject("Ring", &pointer.transform());
    // The lift is local to the pointer, so the pointer's scale multiplies it: at a y scale of 2
    // the ring sits 0.24 above it.
    ring.transform().SetLocalPosition({0.0f, kRingHeight, 0.0f});
    ring.AddComponent<platform::SpriteRenderer>("ring", pointerColor, glm::vec2(1.0f)).billboard =
        false;
    ring.AddComponent<ScaledGroundSprite>();
    pointer.SetActive(false);
    hero.AddComponent<V::VYR_HeroTargetInRange_View>()._targetPointer = &pointer;
}

}  // namespace VYR::Hud
