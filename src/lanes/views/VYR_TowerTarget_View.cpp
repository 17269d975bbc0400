/*
 * Draws a line from the tower to its current target. Each target change restarts a routine that
 * moves both ends of the line once per late tick. The routine ends by itself when the target is
 * lost, the tower dies, the model is gone or the generating flag is down.
 */
#include "lanes/views/VYR_TowerTarget_View.h"

#include "platform/scene/game_object.h"

namespace VYR::Views::Tower {

void VYR_TowerTarget_View::Subscribe(Actor::IFighter& model) {
    Listen(model.OnTargetChange(), [this](Actor::ITargettable* target) {
        // Raised before the routine starts, since its first check ends it while the flag is false,
        // as CollapseLine leaves it.
        _IsGeneratingLine = true;
        // The former routine must stop first, or two of them would write the same line for
        // different targets.
        _lineHandle.Stop();
        _lineHandle = StartRoutine(platform::Segment::Late, CreateLaserLine(target));
    });
}

void VYR_TowerTarget_View::CollapseLine() {
    if (platform::LineRenderer* line = _laserLine.Get()) {
        line->SetPosition(0, glm::vec3(0.0f));
        line->SetPosition(1, glm::vec3(0.0f));
    }
    _IsGeneratingLine = false;
}

platform::Routine VYR_TowerTarget_View::CreateLaserLine(Actor::ITargettable* initial) {
    // A target destroyed while the line follows it reads as none.
    platform::Ref<Actor::ITargettable> target(initial);
    for (;;) {
        if (!_IsGeneratingLine || !_model) co_return;
        // Tested ahead of the target, so a tick that finds both lost still hides the two objects.
        if (!_model->IsAlive()) {
            if (auto* range = _range.Get()) range->SetActive(false);
            if (auto* origin = _projectileOrigin.Get()) origin->SetActive(false);
            CollapseLine();
            co_return;
        }
        Actor::ITargettable* t = target.Get();
        if (!t) {
            CollapseLine();
            co_return;
        }
        const VYR_ETargetDescription kind = t->TargetDescription();
        const float h = kind == VYR_ETargetDescription::Minion ? _minionOffset
                        : kind == VYR_ETargetDescription::Hero ? _heroOffset
                                                               : 0.5f;
        _offset = {0.0f, h, 0.0f};
        platform::LineRenderer* line = _laserLine.Get();
        const platform::GameObject* emitter = _laserEmitter.Get();
        if (line && emitter) {
            line->SetPosition(0, emitter->transform().Position());
            line->SetPosition(1, t->Transform().Position() + _offset);
        }
        co_await platform::NextTick{};
    }
}

}  // namespace VYR::Views::Tower
