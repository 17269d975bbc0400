/*
 * Moves a hero through its navigation when it has one, otherwise through its transform, and aims
 * the world's newest camera rig at it; neither call keeps any state.
 */
#include "factories/hero/HeroPlacement.h"

#include "core/interfaces/IHeroPlacement.h"
#include "core/interfaces/ILocalPlayerCamera.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace VYR::Actor::Hero::Placement {

void TeleportCharacter(VYR_Hero_Actor& hero, const glm::vec3& position) {
    if (IHeroPlacement* placement =
            MappedOrOwn(hero.ComponentsMap().HeroNavigationController, hero)) {
        placement->TeleportCharacter(position);
        // Leaving here keeps the direct SetPosition below from also moving a hero its navigation
        // has already placed.
        return;
    }
    // A bare hero unit has no navigation: place it directly.
    hero.transform().SetPosition(position);
}

void InitializeCamera(VYR_Hero_Actor& hero, ::Team team) {
    const auto rigs = hero.world().FindComponents<ILocalPlayerCamera>();
    if (rigs.empty()) return;
    ILocalPlayerCamera& rig = *rigs.back();
    rig.SetFocusedTarget(&hero.transform());
    rig.InitializeCamera(team);
}

}  // namespace VYR::Actor::Hero::Placement
