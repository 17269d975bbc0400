/*
 * Sets a flag on the announcer asset at hero death; each notice checks the asset, so it may be
 * assigned after OnEnable.
 */
#include "combat/hero/VYR_Hero_Announcer_View.h"

namespace VYR::Views::Hero {

void VYR_Hero_Announcer_View::OnEnable() {
    Actor::IHeroFighter* hero = Actor();
    if (!hero) return;
    Listen(hero->OnIsAlive(), [this](bool isAlive) {
        if (!isAlive && _announcementData) _announcementData->heroIsKilled = true;
    });
}

}  // namespace VYR::Views::Hero
