// A minimal actor for tests: implements the fighter interfaces through the shared actor
// properties, the way every real actor does.
#pragma once

#include "actors/common/CombatStateProperties.h"
#include "actors/common/FighterProperties.h"
#include "actors/common/LaneNPCProperties.h"
#include "actors/common/NavigationProperties.h"
#include "core/interfaces/ICrowdControllable.h"
#include "core/props/Props.h"
#include "core/rules/TargetGeometry.h"
#include "platform/scene/component.h"

namespace vyr_test {

using namespace VYR::Actor;
namespace Props = VYR::Props;

// The property bases hold most of the state, so the class fills in only what they leave open: the
// transform, the position and the stun flag. It has to stay concrete with a constructor that takes
// no arguments, because tests create it through AddComponent<TestFighter>().
class TestFighter : public platform::Component,
                    public FighterProperties,
                    public CombatStateProperties,
                    public LaneNPCProperties,
                    public NavigationProperties,
                    public ICrowdControllable {
  public:
    TestFighter()
        : FighterProperties(VYR_ETargetDescription::Minion),
          NavigationProperties(MapArea::NoSingleArea) {}

    // ITargettable
    platform::Transform& Transform() const override { return transform(); }
    // Read from the transform on each call, so a moved object reports its new position with no
    // cached copy to refresh.
    glm::vec2 Position() const override { return GroundPosition(transform()); }

    // ICrowdControllable
    platform::Event<bool>& OnIsStun() override { return _onIsStun; }
    bool IsStun() const override { return _isStun; }
    // The helper receives the field, the value and the event together, which keeps the flag and
    // its listeners on one path.
    void SetIsStun(bool v) override { Props::EverySet(_isStun, v, _onIsStun); }

  private:
    bool _isStun = false;
    platform::Event<bool> _onIsStun;
};

}  // namespace vyr_test
