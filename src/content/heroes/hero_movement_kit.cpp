/*
 * Equips a hero object for movement, then publishes the agent, navigation and movement controllers
 * through the hero model's components map. The model already on the object is the link: the three
 * controllers receive it as their actor.
 */
#include "content/heroes/hero_movement_kit.h"

#include "actors/hero/VYR_Hero_Actor.h"
#include "input/player_actions.h"
#include "movement/VYR_HeroMovement_Controller.h"
#include "movement/VYR_HeroNavigation_Controller.h"
#include "movement/stealth/VYR_HeroStealth_Controller.h"
#include "platform/input/player_input.h"
#include "platform/log/assert.h"
#include "platform/navigation/nav_agent.h"

namespace VYR::Controllers::Movement {

void AddHeroMovementComponents(platform::GameObject& object, HeroInputSource input) {
    auto* hero = object.GetComponent<Actor::Hero::VYR_Hero_Actor>();
    // Checked before anything is added, so a failed assert leaves the object unchanged, not half
    // equipped.
    if (!VYR_ASSERT(hero,
                    "hero movement components need a VYR_Hero_Actor on \"" + object.Name() + "\""))
        return;
    if (input == HeroInputSource::LocalPlayer)
        VYR::Input::AddStandardActions(object.AddComponent<platform::PlayerInput>().Actions());
    auto& agent = object.AddComponent<platform::NavAgent>();
    auto& navigation = object.AddComponent<VYR_HeroNavigation_Controller>();
    object.AddComponent<Stealth::VYR_HeroStealth_Controller>().SetActor(hero);
    auto& movement = object.AddComponent<VYR_HeroMovement_Controller>();
    navigation.SetActor(hero);
    movement.SetActor(hero);

    // The stealth controller and the player input get no entry here, so code that needs them must
    // find them on the object.
    Actor::Hero::VYR_HeroComponents_Map& map = hero->ComponentsMap();
    map.Agent = &agent;
    map.HeroNavigationController = &navigation;
    map.HeroMovementController = &movement;
}

}  // namespace VYR::Controllers::Movement
