/*
 * Turns the monster's death event into two writes on the announcer's data asset; a change to
 * alive, a missing asset or a vanished model leaves that asset untouched.
 */
#include "jungle/VYR_RiverMonster_Announcer_View.h"

#include "hud/announcer/AnnouncedName.h"

namespace VYR::Views::RiverMonster {

void VYR_RiverMonster_Announcer_View::Subscribe(Actor::IFighter& model) {
    Listen(model.OnIsAlive(), [this](bool isAlive) {
        Hud::VYR_SO_Announcer_Data* data = _announcementData.get();
        Actor::IFighter* monster = Model();
        if (isAlive || !data || !monster) return;
        data->riverMonsterIsKilled = true;
        data->lastEnemyHitNameForRiverMonster = Hud::AnnouncedName(monster->LastEnemyHit());
    });
}

}  // namespace VYR::Views::RiverMonster
