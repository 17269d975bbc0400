#include "content/presentation/ability_indicators.h"

#include <glm/gtc/quaternion.hpp>

#include "actors/hero/VYR_Hero_Actor.h"
#include "content/presentation/warp_destination_marker.h"
#include "input/targeting/VYR_AbilityTargetting_AreaTarget.h"
#include "platform/input/player_input.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/world.h"

namespace VYR::Content {

namespace {
using Ability = Actors::Abilities::VYR_Abs_HeroAbility_Actor;
constexpr glm::vec4 kRange{1.0f, 1.0f, 1.0f, 0.35f};
constexpr glm::vec4 kShape{0.45f, 0.85f, 1.0f, 0.55f};
constexpr glm::vec4 kMarker{1.0f, 0.85f, 0.3f, 0.8f};
constexpr float kGround = 0.1f;

platform::GameObject& Flat(platform::GameObject& parent, const char* name, const char* sprite,
                           glm::vec4 colour, glm::vec2 size, glm::vec3 at) {
    platform::GameObject& o = parent.world().CreateObject(name, &parent.transform());
    o.transform().SetLocalPosition(at);
    auto& s = o.AddComponent<platform::SpriteRenderer>(sprite, colour, size);
    s.billboard = false;
    return o;
}

void AddIndicator(platform::GameObject& hero, Ability& ability, platform::PlayerInput* input) {
    const VYR_EAbilityDisplay display = ability.AbilityTargetingDisplayType();
    if (display == VYR_EAbilityDisplay::None) return;
    const std::string slot = ability.InputButtonType() ? ability.InputButtonType()->InputName : "";
    platform::World& world = hero.world();
    platform::GameObject& o = world.CreateObject("Indicator_" + slot, &hero.transform());
    o.SetActive(false);
    // A disc of unit diameter: the range scaling stretches it to the ability's reach.
    platform::GameObject& range = world.CreateObject("Range", &o.transform());
    range.transform().SetLocalPosition({0, kGround, 0});
    auto& disc = range.AddComponent<platform::MeshRenderer>(platform::PrimitiveShape::Cylinder,
                                                            kRange, glm::vec3(1.0f, 0.01f, 1.0f));
    disc.lit = false;
    const float reach = std::max(ability.AbilityRange(), 1.0f);
    // The shapes' tip points along +z (the sprite's up is the object's local z). They sit under
    // the range display, so they show and hide with it; the range scaling (2 x AbilityRange on
    // x and z) is undone on them, as they are drawn in world units.
    platform::GameObject& shape = world.CreateObject("Shape", &range.transform());
    shape.transform().SetLocalPosition({0, 0.01f, 0});
    if (const float scaled = 2.0f * ability.AbilityRange(); scaled > 0.0f)
        shape.transform().SetLocalScale({1.0f / scaled, 1.0f, 1.0f / scaled});
    Input::VYR_Abs_AbilityTargetting* indicator = nullptr;
    switch (display) {
        case VYR_EAbilityDisplay::Arrow:
            Flat(shape, "Arrow", "triangle", kShape, {0.9f, reach}, {0, 0, reach * 0.5f});
            break;
        case VYR_EAbilityDisplay::MultiArrow:
            for (float x : {-0.7f, 0.0f, 0.7f})
                Flat(shape, "Arrow", "triangle", kShape, {0.6f, reach}, {x, 0, reach * 0.5f});
            break;
        case VYR_EAbilityDisplay::Cone:
            Flat(shape, "Cone", "triangle", kShape, {reach * 1.2f, reach}, {0, 0, reach * 0.5f});
            break;
        default:
            break;
    }
    if (display == VYR_EAbilityDisplay::CrossHair) {
        auto& area = o.AddComponent<Input::VYR_AbilityTargetting_AreaTarget>();
        // The marker's parent lies flat (turned -90 degrees about x), so moving the marker
        // along its local -y moves it out along the indicator's forward.
        platform::GameObject& plane = world.CreateObject("Plane", &shape.transform());
        plane.transform().SetLocalRotation(
            glm::angleAxis(glm::radians(-90.0f), glm::vec3(1, 0, 0)));
        plane.transform().SetLocalScale(glm::vec3(2.0f * reach));
        plane.transform().SetLocalPosition({0, 0.01f, 0});
        platform::GameObject& marker = world.CreateObject("Marker", &plane.transform());
        // Its look is turned back to lie on the ground.
        platform::GameObject& look = world.CreateObject("MarkerLook", &marker.transform());
        look.transform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)));
        look.AddComponent<platform::SpriteRenderer>("diamond", kMarker, glm::vec2(1.2f)).billboard =
            false;
        area._targetDisplay = &marker;
        indicator = &area;
    } else {
        indicator = &o.AddComponent<Input::VYR_AbilityTargetting_Controller>();
    }
    indicator->_playerInput = input;
    indicator->_actor = &ability;
    indicator->_rangeDisplay = &range;
    o.SetActive(true);
}
}  // namespace

void AddAbilityIndicators(platform::GameObject& heroObject) {
    auto* hero = heroObject.GetComponent<Actor::Hero::VYR_Hero_Actor>();
    if (!hero) return;
    auto* input = heroObject.GetComponent<platform::PlayerInput>();
    for (const auto* list : {&hero->HeroAbilities(), &hero->GenericAbility(), &hero->AutoAttacks()})
        for (const auto& ability : *list)
            if (Ability* a = ability.Get()) AddIndicator(heroObject, *a, input);
    AddWarpDestinationMarkers(heroObject);
}

}  // namespace VYR::Content
