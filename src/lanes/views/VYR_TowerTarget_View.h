// A tower's view: the line from the emitter to the target (see CreateLaserLine).
#pragma once

#include <glm/vec3.hpp>

#include "core/interfaces/IFighter.h"
#include "lanes/views/VYR_Tower_View.h"
#include "platform/refs/ref.h"
#include "platform/render/line_renderer.h"
#include "platform/routines/routine.h"

namespace VYR::Views::Tower {

class VYR_TowerTarget_View : public VYR_Tower_View<Actor::IFighter> {
  public:
    platform::Ref<platform::GameObject> _laserEmitter;
    platform::Ref<platform::LineRenderer> _laserLine;
    platform::Ref<platform::GameObject> _range;
    platform::Ref<platform::GameObject> _projectileOrigin;
    glm::vec3 _offset{0.0f};
    float _heroOffset = 1.2f;
    float _minionOffset = 0.7f;

    bool IsGeneratingLine() const { return _IsGeneratingLine; }

  protected:
    void Subscribe(Actor::IFighter& model) override;

  private:
    /// Every late frame: while the tower lives and has a target, the line runs from the emitter
    /// to the target raised by the offset of its kind; without a target it collapses and ends;
    /// once the tower is dead it also hides the range and projectile origin objects.
    platform::Routine CreateLaserLine(Actor::ITargettable* target);
    void CollapseLine();

    platform::RoutineHandle _lineHandle;
    bool _IsGeneratingLine = false;
};

}  // namespace VYR::Views::Tower
