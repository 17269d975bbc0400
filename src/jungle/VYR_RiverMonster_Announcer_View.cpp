#include "jungle/VYR_RiverMonster_Announcer_View.h"

#include "core/interfaces/ITargettable.h"
#include "platform/scene/game_object.h"

namespace VYR::Views::RiverMonster {

namespace {
// A unit without a display name is named by its scene object.
std::string NameOf(const Actor::ITargettable* unit) {
    if (!unit) return {};
    if (!unit->ActorName().empty()) return unit->ActorName();
    return unit->Transform().gameObject().Name();
}
}  // namespace

void VYR_RiverMonster_Announcer_View::Subscribe(Actor::IFighter& model) {
    Listen(model.OnIsAlive(), [this](bool isAlive) {
        Hud::VYR_SO_Announcer_Data* data = _announcementData.get();
        Actor::IFighter* monster = Model();
        if (isAlive || !data || !monster) return;
        data->riverMonsterIsKilled = true;
        data->lastEnemyHitNameForRiverMonster = NameOf(monster->LastEnemyHit());
    });
}

}  // namespace VYR::Views::RiverMonster
