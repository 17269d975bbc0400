/*
 * Keeps one pointer object under the hero's current target by re-parenting it from unit to unit.
 * Target changes and the target's death both go through HandleOnTargetChange, where a null or dead
 * target sends the pointer back to the hero, inactive.
 */
#include "hud/worldui/VYR_HeroTargetInRange_View.h"

#include "platform/log/log.h"

namespace VYR::Views::WorldUI {

void VYR_HeroTargetInRange_View::EnableView(Actor::IAttacker& modelData) {
    Listen(modelData.OnTargetChange(),
           [this](Actor::ITargettable* target) { HandleOnTargetChange(target); });
    HandleOnTargetChange(modelData.TargetInRange());
}

void VYR_HeroTargetInRange_View::HandleOnTargetChange(Actor::ITargettable* target) {
    // Drop the old target's subscription first, or its later death would hide the pointer under
    // the new target.
    _targetDeath.Reset();
    platform::GameObject* pointer = _targetPointer.Get();
    if (!pointer) return;
    platform::Transform& ring = pointer->transform();
    if (!target || !target->IsAlive()) {
        // Back under the hero, so that destroying the former target does not take the pointer with
        // it.
        ring.SetParent(&transform());
        ring.SetPosition(transform().Position());
        pointer->SetActive(false);
        _targetPointerSize = nullptr;
        return;
    }
    platform::Transform& at = target->Transform();
    ring.SetParent(&at);
    ring.SetPosition({at.Position().x, ring.Position().y, at.Position().z});
    pointer->SetActive(true);
    platform::Transform* size = at.Find(kTargetPointerReference);
    _targetPointerSize = size ? &size->gameObject() : nullptr;
    if (size)
        ring.SetLocalScale(size->LocalScale());
    else
        platform::Log::Error("target \"" + at.gameObject().Name() + "\" has no " +
                             kTargetPointerReference + " child");
    _targetDeath = target->OnIsAlive().Subscribe([this](bool alive) {
        if (!alive) HandleOnTargetChange(nullptr);
    });
}

}  // namespace VYR::Views::WorldUI
