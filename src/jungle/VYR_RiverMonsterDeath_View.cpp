/*
 * Shows a monster's death and then removes its body. Subscribe reacts to the death notification
 * and hands over to _SinkCoroutine, which ends by destroying the object this view belongs to.
 */
#include "jungle/VYR_RiverMonsterDeath_View.h"

#include "core/constants/VYR_AnimationsConstants.h"
#include "platform/scene/world.h"

namespace VYR::Views::RiverMonster {

void VYR_RiverMonsterDeath_View::Subscribe(Actor::IDamageable& model) {
    Listen(model.OnIsAlive(), [this](bool isAlive) {
        if (isAlive) return;
        if (platform::Animator* animator = _animator.Get())
            animator->SetTrigger(VYR_AnimationsConstants::Trigger_Dead);
        _sinking = StartRoutine(platform::Segment::Frame, _SinkCoroutine());
    });
}

platform::Routine VYR_RiverMonsterDeath_View::_SinkCoroutine() {
    co_await platform::WaitSeconds{_deathAnimationDuration};
    float sunk = 0.0f;
    // The limit is in seconds but the step is per frame: 3 s at 60 frames per second sinks about 9
    // units, at 30 about 4.5.
    while (sunk < _goUndergroundDuration) {
        sunk += world().Time().deltaTime;
        transform().SetPosition(transform().Position() - glm::vec3(0.0f, kSinkStepPerFrame, 0.0f));
        co_await platform::NextTick{};
    }
    platform::GameObject& body = gameObject();
    body.SetActive(false);
    world().Destroy(body);
}

}  // namespace VYR::Views::RiverMonster
