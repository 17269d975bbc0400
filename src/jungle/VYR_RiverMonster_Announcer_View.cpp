/*
 * Records the monster's death in a data asset shared with the announcer; nothing here resets the
 * flag.
 */
#include "jungle/VYR_RiverMonster_Announcer_View.h"

#include "core/events/AnnouncedName.h"

namespace VYR::Views::RiverMonster {

void VYR_RiverMonster_Announcer_View::Subscribe(Actor::IFighter& model) {
    Listen(model.OnIsAlive(), [this](bool isAlive) {
        Events::VYR_SO_Announcer_Data* data = _announcementData.get();
        Actor::IFighter* monster = Model();
        // The asset and model are looked up when the event fires, so either may be null by then.
        if (isAlive || !data || !monster) return;
        data->riverMonsterIsKilled = true;
        data->lastEnemyHitNameForRiverMonster = Events::AnnouncedName(monster->LastEnemyHit());
    });
}

}  // namespace VYR::Views::RiverMonster
