// Presentation of a tower (and the nexus): model events turned into animation, bar and circle
// colours and the target line. Views never change the model. (The tower's feeder of the
// announcer's record is VYR_Tower_Announcer_View.h.)
//
//   VYR_Tower_View<T>          base: the minion views' base (fetches the model interface T when
//                              enabled; Listen subscriptions are released when disabled)
//   VYR_TowerAttack_View       OnAttack(true) → trigger "AUTO_ATTACK"
//   VYR_TowerDeath_View        OnIsAlive(false) → trigger "DEAD"
//   VYR_TowerHealthBar_View    at start, the bar's fill in heavenColor for HEAVEN, hellColor
//                              otherwise
//   VYR_TowerTarget_View       the line from the emitter to the target (see CreateLaserLine)
//   VYR_TowerRange_View        the range circle's "_EmissionColor": blue without a target, red on
//                              a hero, yellow on a minion; another kind keeps the colour and
//                              logs "Tower should not hit {kind}"
#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>

#include "core/interfaces/IFighter.h"
#include "core/interfaces/ILaneNPC.h"
#include "lanes/views/VYR_MinionHealthBar_View.h"
#include "lanes/views/VYR_Tower_View.h"
#include "platform/refs/ref.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/routines/routine.h"

namespace VYR::Views::Tower {

class VYR_TowerAttack_View : public VYR_Tower_View<ILaneNPC> {
  protected:
    void Subscribe(ILaneNPC& model) override;
};

class VYR_TowerDeath_View : public VYR_Tower_View<Actor::IFighter> {
  protected:
    void Subscribe(Actor::IFighter& model) override;
};

/// The minion's bar colouring, on a tower.
class VYR_TowerHealthBar_View : public Minion::VYR_MinionHealthBar_View {};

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

class VYR_TowerRange_View : public VYR_Tower_View<Actor::IFighter> {
  public:
    static constexpr std::string_view kEmission = "_EmissionColor";

    platform::Ref<platform::MeshRenderer> _mesh;
    glm::vec4 _redRangeCircleColor{1.0f, 0.2f, 0.15f, 1.0f};
    glm::vec4 _blueRangeCircle{0.3f, 0.55f, 1.0f, 1.0f};
    glm::vec4 _yellowRangeCircleColor{1.0f, 0.85f, 0.2f, 1.0f};

  protected:
    void Subscribe(Actor::IFighter& model) override;

  private:
    void Colour(Actor::ITargettable* target);
};

}  // namespace VYR::Views::Tower
