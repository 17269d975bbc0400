#include "ai/VYR_SparringPartner_Controller.h"

#include <glm/geometric.hpp>

#include "movement/VYR_HeroNavigation_Controller.h"
#include "platform/navigation/nav_agent.h"
#include "platform/scene/game_object.h"

namespace VYR::Actor::AI {

namespace {
float GroundDistance(const glm::vec3& a, const glm::vec3& b) {
    return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
}
}  // namespace

void VYR_SparringPartner_Controller::Start() {
    // Keeping clear of the heroes around it (the player's stands a few steps away) would hold
    // it short of its place: it keeps apart only from units that touch it.
    if (auto* agent = GetComponent<platform::NavAgent>())
        agent->SetAvoidanceQuality(platform::Avoidance::Lane);
    GoToPlace();
}

void VYR_SparringPartner_Controller::OnEnable() {
    if (!_hero) _hero = platform::Ref<Hero::VYR_Hero_Actor>(GetComponent<Hero::VYR_Hero_Actor>());
    if (Hero::VYR_Hero_Actor* hero = _hero.Get())
        Listen(hero->OnIsAlive(), [this](bool alive) {
            if (alive) GoToPlace();
        });
}

void VYR_SparringPartner_Controller::GoToPlace() {
    if (auto* navigation = GetComponent<Controllers::Movement::VYR_HeroNavigation_Controller>())
        navigation->TeleportCharacter(place);
    else
        transform().SetPosition(place);
}

void VYR_SparringPartner_Controller::FixedUpdate() {
    const Hero::VYR_Hero_Actor* hero = _hero.Get();
    auto* agent = GetComponent<platform::NavAgent>();
    if (!hero || !hero->IsAlive() || !agent || !agent->IsOnNavMesh()) return;
    const bool away = GroundDistance(transform().Position(), place) > kDrift;
    if (away && !agent->HasPath()) {
        // Right onto its place: the stopping distance the chaser leaves is an attack's reach.
        agent->SetStoppingDistance(0.0f);
        agent->SetDestination(place);
    } else if (!away && agent->HasPath())
        agent->ResetPath();
}

}  // namespace VYR::Actor::AI
