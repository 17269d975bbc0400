/*
 * Turns a tower's model events into what the player sees: animator triggers for attack and death,
 * the range circle's colour and a line to the target. Each Subscribe only registers a callback,
 * and the work happens when the event fires. Triggers and colours are done within that callback,
 * while the target line needs a routine that lives across ticks until the target or the tower is
 * lost.
 */
#include "lanes/views/VYR_Tower_Views.h"

#include <string>

#include "core/constants/VYR_AnimationsConstants.h"
#include "core/types/EnumNames.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"

namespace VYR::Views::Tower {

void VYR_TowerAttack_View::Subscribe(ILaneNPC& model) {
    Listen(model.OnAttack(), [this](bool attacked) {
        // The event carries a bool and only true sets the trigger; a false report plays nothing.
        if (!attacked) return;
        if (platform::Animator* a = AnimatorOf())
            a->SetTrigger(VYR_AnimationsConstants::Trigger_AutoAttack);
    });
}

void VYR_TowerDeath_View::Subscribe(Actor::IFighter& model) {
    Listen(model.OnIsAlive(), [this](bool alive) {
        if (alive) return;
        if (platform::Animator* a = AnimatorOf())
            a->SetTrigger(VYR_AnimationsConstants::Trigger_Dead);
    });
}

void VYR_TowerTarget_View::Subscribe(Actor::IFighter& model) {
    Listen(model.OnTargetChange(), [this](Actor::ITargettable* target) {
        _IsGeneratingLine = true;
        // At most one routine may drive the line, so the one following the former target is
        // stopped before its handle is overwritten.
        _lineHandle.Stop();
        _lineHandle = StartRoutine(platform::Segment::Late, CreateLaserLine(target));
    });
}

void VYR_TowerTarget_View::CollapseLine() {
    if (platform::LineRenderer* line = _laserLine.Get()) {
        // Putting both ends on one point gives the line no length, which hides it without
        // disabling the renderer.
        line->SetPosition(0, glm::vec3(0.0f));
        line->SetPosition(1, glm::vec3(0.0f));
    }
    // Lowered even when there is no renderer, so IsGeneratingLine does not depend on one.
    _IsGeneratingLine = false;
}

platform::Routine VYR_TowerTarget_View::CreateLaserLine(Actor::ITargettable* initial) {
    // A target destroyed while the line follows it reads as none.
    platform::Ref<Actor::ITargettable> target(initial);
    for (;;) {
        if (!_IsGeneratingLine || !_model) co_return;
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
        // With the default offsets the line ends 0.7 above a minion's position, 1.2 above a hero's
        // and 0.5 above any other kind's.
        const float h = kind == VYR_ETargetDescription::Minion ? _minionOffset
                        : kind == VYR_ETargetDescription::Hero ? _heroOffset
                                                               : 0.5f;
        _offset = {0.0f, h, 0.0f};
        platform::LineRenderer* line = _laserLine.Get();
        const platform::GameObject* emitter = _laserEmitter.Get();
        // Both are looked up again on every tick; while either is missing the line keeps its last
        // ends and the routine goes on.
        if (line && emitter) {
            line->SetPosition(0, emitter->transform().Position());
            line->SetPosition(1, t->Transform().Position() + _offset);
        }
        co_await platform::NextTick{};
    }
}

void VYR_TowerRange_View::Subscribe(Actor::IFighter& model) {
    Listen(model.OnTargetChange(), [this](Actor::ITargettable* t) { Colour(t); });
}

void VYR_TowerRange_View::Colour(Actor::ITargettable* target) {
    platform::MeshRenderer* mesh = _mesh.Get();
    if (!mesh) return;
    // No target means blue, and returning here keeps the switch below from reading a null pointer.
    if (!target) {
        mesh->material.SetColor(kEmission, _blueRangeCircle);
        return;
    }
    switch (target->TargetDescription()) {
        case VYR_ETargetDescription::Hero:
            mesh->material.SetColor(kEmission, _redRangeCircleColor);
            return;
        case VYR_ETargetDescription::Minion:
            mesh->material.SetColor(kEmission, _yellowRangeCircleColor);
            return;
        default:
            platform::Log::Error("Tower should not hit " +
                                 std::string(ToString(target->TargetDescription())));
    }
}

}  // namespace VYR::Views::Tower
