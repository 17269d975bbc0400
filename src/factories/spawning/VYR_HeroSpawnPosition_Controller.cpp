#include "factories/spawning/VYR_HeroSpawnPosition_Controller.h"

#include <glm/geometric.hpp>

#include "platform/scene/transform.h"

namespace VYR::Spawning {

void VYR_HeroSpawnPosition_Controller::OnEnable() {
    Listen(_spawnPosition.OnUsage(), [this](bool used) { OnUsage(used); });
    _spawnPosition.Position = transform().Position();
    if (HeroSpawnPositionsMap) HeroSpawnPositionsMap->AddSpawnPosition(*this);
    // A point disabled while held lost its watch with the object's routines: resume it.
    if (_spawnPosition.IsUsed()) OnUsage(true);
}

void VYR_HeroSpawnPosition_Controller::OnDisable() {
    _releaseWatch.Stop();
    if (HeroSpawnPositionsMap) HeroSpawnPositionsMap->RemoveSpawnPosition(*this);
}

void VYR_HeroSpawnPosition_Controller::OnUsage(bool used) {
    if (!used || _releaseWatch.IsRunning()) return;
    _releaseWatch = StartRoutine(platform::Segment::Physics, _ReleaseWatchCoroutine());
}

platform::Routine VYR_HeroSpawnPosition_Controller::_ReleaseWatchCoroutine() {
    co_await platform::WaitSeconds{kReleaseDelay};
    for (;;) {
        const platform::Transform* user = _spawnPosition.User();
        // A destroyed user can never walk away: free the point rather than hold it forever.
        if (!user || glm::distance(user->Position(), _spawnPosition.Position) > kReleaseDistance) {
            _spawnPosition.SetIsUsed(false);
            _spawnPosition.SetUser(nullptr);
            co_return;
        }
        co_await platform::NextTick{};
    }
}

}  // namespace VYR::Spawning
