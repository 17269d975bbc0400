/*
 * Runs a monster's attack loop from its combat state. CheckCombatState turns each combat change
 * into a start or a stop, and CombatCoroutine raises launch requests on the ability at the pace of
 * its cooldown. It only asks for the attack and deals no damage itself.
 */
#include "jungle/VYR_CongoCombatAI_Controller.h"

namespace VYR::Controllers::Attack::RiverMonster {

using Actors::Abilities::VYR_Congo_FistCrush_Actor;

namespace {
// Searches depth first, finishing one child's whole subtree before the next, so a deep match under
// the first child wins over a shallow one under the second. Returns null when there is none.
VYR_Congo_FistCrush_Actor* FindAbility(const platform::GameObject& monster) {
    if (auto* own = monster.GetComponent<VYR_Congo_FistCrush_Actor>()) return own;
    for (const platform::Transform* child : monster.transform().Children())
        if (auto* found = FindAbility(child->gameObject())) return found;
    return nullptr;
}
}  // namespace

void VYR_CongoCombatAI_Controller::Awake() {
    if (!_actor) _actor = GetComponent<Actor::RiverMonster::VYR_RiverMonster_Actor>();
    if (!_abilityActor) _abilityActor = FindAbility(gameObject());
}

void VYR_CongoCombatAI_Controller::OnEnable() {
    auto* monster = _actor.Get();
    if (!monster) return;
    monster->SetIsTargettable(true);
    Listen(monster->OnCombatStateChanged(), [this](bool state) { CheckCombatState(state); });
}

void VYR_CongoCombatAI_Controller::CheckCombatState(bool state) {
    const auto* monster = _actor.Get();
    if (state && monster && monster->IsAlive()) {
        EnterCombat();
        return;
    }
    combatCoroutine.Stop();
}

void VYR_CongoCombatAI_Controller::EnterCombat() {
    if (!combatCoroutine.IsRunning())
        combatCoroutine = StartRoutine(platform::Segment::Frame, CombatCoroutine());
}

platform::Routine VYR_CongoCombatAI_Controller::CombatCoroutine() {
    if (const auto* monster = _actor.Get(); monster && !monster->AreChainsBroken)
        co_await platform::WaitSeconds{monster->BreakingChainsDuration()};
    for (;;) {
        // The ability is looked up again after each wait, and the loop ends if it no longer
        // resolves.
        auto* ability = _abilityActor.Get();
        if (!ability) co_return;
        ability->SetIsLaunched(true);
        co_await platform::WaitSeconds{ability->Cooldown()};
    }
}

}  // namespace VYR::Controllers::Attack::RiverMonster
