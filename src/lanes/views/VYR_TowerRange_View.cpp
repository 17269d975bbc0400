/*
 * Recolours the tower's range circle whenever the model reports a change of target, so the circle
 * shows what kind of unit is being aimed at.
 */
#include "lanes/views/VYR_TowerRange_View.h"

#include <string>

#include "core/types/EnumNames.h"
#include "platform/log/log.h"

namespace VYR::Views::Tower {

void VYR_TowerRange_View::Subscribe(Actor::IFighter& model) {
    Listen(model.OnTargetChange(), [this](Actor::ITargettable* t) { Colour(t); });
}

void VYR_TowerRange_View::Colour(Actor::ITargettable* target) {
    platform::MeshRenderer* mesh = _mesh.Get();
    if (!mesh) return;
    // Handled ahead of the switch, which reads the target's kind through the pointer.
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
        // The material is not touched here: after a hero, the circle stays red until a later
        // target change recolours it.
        default:
            platform::Log::Error("Tower should not hit " +
                                 std::string(ToString(target->TargetDescription())));
    }
}

}  // namespace VYR::Views::Tower
