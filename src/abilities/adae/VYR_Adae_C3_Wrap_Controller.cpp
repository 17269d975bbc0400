/*
 * Checks a warp's landing before the cast starts, then moves the hero and sets the cooldown
 * itself. TriggerAbility stops an unreachable warp ahead of the base launch; the routine looks the
 * landing up again and falls back to the raw destination if none is found by then.
 */
#include "abilities/adae/VYR_Adae_C3_Wrap_Controller.h"

#include "actors/abilities/adae/WarpLanding.h"
#include "factories/hero/HeroPlacement.h"
#include "platform/log/log.h"

namespace VYR::Controllers::Abilities {

void VYR_Adae_C3_Wrap_Controller::TriggerAbility() {
    const auto* actor = Actor();
    if (actor && !actor->IsDestinationReachable()) {
        platform::Log::Info("WARP DESTINATION UNREACHABLE");
        return;
    }
    VYR_Adae_Ability_Controller::TriggerAbility();
}

platform::Routine VYR_Adae_C3_Wrap_Controller::_AbilityMainCoroutine() {
    auto* actor = Actor();
    Actor::Hero::VYR_Hero_Actor* hero = Hero();
    if (!actor || !hero) co_return;
    // Must come before the teleport, which changes the position read here.
    actor->SetPreviousPosition(hero->Transform().Position());
    const glm::vec3 destination = transform().Position();
    Actor::Hero::Placement::TeleportCharacter(
        *hero, Actors::Abilities::WarpLanding(world(), destination).value_or(destination));
    GiveBackControlIfAlive(*hero);
    co_await platform::WaitSeconds{1.0f};
    // Fetched again because the actor may be gone after the wait.
    if ((actor = Actor())) actor->SetIsOnCooldown(true);
}

}  // namespace VYR::Controllers::Abilities
