/*
 * Stateless helpers that find a hero's parts, query the navigation mesh and hand control back
 * after a use. The component lookups can return null, so callers test the result before using it.
 */
#include "abilities/adae/VYR_Adae_Ability_Controller.h"

#include "platform/navigation/nav_mesh.h"
#include "platform/navigation/navigation.h"
#include "platform/scene/world.h"

namespace VYR::Controllers::Abilities::AdaeMoves {

Movement::VYR_HeroMovement_Controller* MovementOf(Hero& hero) {
    // The components map is tried first; an empty or differently typed entry falls back to a
    // search on the hero's own object.
    if (auto* c = dynamic_cast<Movement::VYR_HeroMovement_Controller*>(
            hero.ComponentsMap().HeroMovementController.Get()))
        return c;
    return hero.GetComponent<Movement::VYR_HeroMovement_Controller>();
}

platform::NavAgent* AgentOf(Hero& hero) {
    return hero.GetComponent<platform::NavAgent>();
}

platform::Animator* AnimatorOf(Hero& hero) {
    if (auto* a = dynamic_cast<platform::Animator*>(hero.ComponentsMap().HeroAnimator.Get()))
        return a;
    return hero.GetComponent<platform::Animator>();
}

bool WalkableNear(platform::World& world, const glm::vec3& point, float radius) {
    const auto* navigation = world.GetService<platform::Navigation>();
    const platform::NavMesh* mesh = navigation ? navigation->Mesh() : nullptr;
    // A world without navigation or without a mesh gives false, the same answer as an unwalkable
    // point.
    return mesh && mesh->SamplePosition(point, radius).has_value();
}

glm::vec2 Facing(Hero& hero) {
    const glm::vec3 f = hero.Transform().Forward();
    return {f.x, f.z};
}

void GiveBack(Hero& hero) {
    // A dead or AI hero is left untouched, not set to false; CancelAbility handles the dead case
    // itself.
    if (hero.IsAlive() && !hero.AI()) hero.SetIsControllable(true);
}

}  // namespace VYR::Controllers::Abilities::AdaeMoves
