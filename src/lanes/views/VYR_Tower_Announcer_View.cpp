/*
 * Stores the name of the tower's last enemy hit in the shared announcer record when the tower
 * dies, and logs it.
 */
#include "lanes/views/VYR_Tower_Announcer_View.h"

#include "core/events/AnnouncedName.h"
#include "platform/log/log.h"

namespace VYR::Views::Tower {

void VYR_Tower_Announcer_View::death() {
    if (_model) _model->SetHitPoint(1);
}

void VYR_Tower_Announcer_View::Subscribe(Actor::IFighter& model) {
    Listen(model.OnIsAlive(), [this](bool alive) {
        // Looked up when the event fires, so a record assigned after subscribing is still used.
        Events::VYR_SO_Announcer_Data* data = _announcementData.get();
        if (alive || !data || !_model) return;
        data->lastEnemyHitNameForTower = Events::AnnouncedName(_model->LastEnemyHit());
        platform::Log::Info(data->lastEnemyHitNameForTower);
    });
}

}  // namespace VYR::Views::Tower
