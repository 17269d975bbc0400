/*
 * Passes hero placement and camera set-up on to the navigation controller or camera rig found at
 * the time of the call, keeping no state of its own.
 */
#include "factories/hero/hero_stand_ins.h"

#include "factories/hero/ILocalPlayerCamera.h"
#include "movement/VYR_HeroNavigation_Controller.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace VYR::Actor::Hero::StandIns {

void TeleportCharacter(VYR_Hero_Actor& hero, const glm::vec3& position) {
    using Controllers::Movement::VYR_HeroNavigation_Controller;
    // The cast gives null for an empty slot as well as for a controller of another type, so the
    // component lookup below serves both cases.
    auto* navigation = dynamic_cast<VYR_HeroNavigation_Controller*>(
        hero.ComponentsMap().HeroNavigationController.Get());
    if (!navigation) navigation = hero.GetComponent<VYR_HeroNavigation_Controller>();
    if (navigation) {
        navigation->TeleportCharacter(position);
        return;
    }
    // A bare hero unit has no navigation: place it directly.
    hero.transform().SetPosition(position);
}

void InitializeCamera(VYR_Hero_Actor& hero, ::Team team) {
    const auto rigs = hero.world().FindComponents<ILocalPlayerCamera>();
    if (rigs.empty()) return;
    // back() is valid only because the empty list has already returned above.
    ILocalPlayerCamera& rig = *rigs.back();
    rig.SetFocusedTarget(&hero.transform());
    rig.InitializeCamera(team);
}

}  // namespace VYR::Actor::Hero::StandIns
