// The floating panel of a unit (T: an actor implementing IDamageable and ITargettable): the
// view sits on the panel's object, which joins the "HealthBarCanvas" when the view is enabled
// and then follows the unit after every frame (late-frame segment, so it uses the frame's final
// unit and camera positions) at the main camera's screen point of the unit's origin raised by
// `_offset`. `_content` (the visible part) shows while the unit is alive and targettable.
//
//   <panel>       RectTransform, this view (and the health bar views)
//     Sight       `_sight`: off while the unit's point is off the screen or the viewer cannot
//                 see the unit (an enemy in a bush), so those panels are not drawn
//       Content   `_content`
//
// A dead unit's panel stays where it was; without a main camera panels stop following. A unit
// that is destroyed (a reclaimed minion, a fallen tower) takes its panel with it, since the
// panel no longer lives under the unit.
#pragma once

#include "hud/worldui/WorldPanelPlacement.h"
#include "platform/refs/ref.h"
#include "platform/routines/scheduler.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace VYR::Views::WorldUI {

template <class T>
class VYR_Abs_ActorWorldUI_View : public platform::Component {
  public:
    platform::Ref<T> _actorModel;
    /// World units above the unit's origin.
    float _offset = 2.0f;
    platform::Ref<platform::GameObject> _content;
    platform::Ref<platform::GameObject> _sight;

    virtual void HandleOnIsTargettable(bool state) {
        T* unit = _actorModel.Get();
        if (unit && unit->IsAlive()) ShowContent(state);
    }

  protected:
    void OnEnable() override {
        T* unit = _actorModel.Get();
        if (!unit) return;
        Listen(unit->OnIsAlive(), [this](bool alive) { HandleOnIsAlive(alive); });
        Listen(unit->OnIsTargettable(), [this](bool state) { HandleOnIsTargettable(state); });
        // The panel may be made after the unit's flags were set (a tower behind another, the
        // closed nexus): it starts from the unit's state as it is now.
        HandleOnIsAlive(unit->IsAlive());
        Hud::AttachToHealthBarCanvas(gameObject());
        _follow = StartRoutine(platform::Segment::Late, _FollowCoroutine());
    }
    void OnDisable() override { _follow.Stop(); }

    void HandleOnIsAlive(bool alive) {
        ShowContent(alive);
        if (const T* unit = _actorModel.Get(); unit && unit->IsAlive())
            ShowContent(unit->IsTargettable());
    }

  private:
    void ShowContent(bool shown) {
        if (platform::GameObject* content = _content.Get();
            content && content->ActiveSelf() != shown)
            content->SetActive(shown);
    }

    platform::Routine _FollowCoroutine() {
        while (Follow()) co_await platform::NextTick{};
    }

    /// One step of following; false once the unit is gone.
    bool Follow() {
        T* unit = _actorModel.Get();
        if (!unit) {
            world().Destroy(gameObject());
            return false;
        }
        if (!unit->IsAlive()) return true;
        const platform::Camera* camera = Hud::MainCameraOf(world(), _camera);
        if (!camera) return true;
        glm::vec3 point = unit->Transform().Position();
        point.y += _offset;
        const bool seen = Hud::PlacePanelAt(gameObject(), *camera, point) &&
                          !Hud::HiddenFromViewer(unit->Transform().gameObject());
        if (platform::GameObject* sight = _sight.Get(); sight && sight->ActiveSelf() != seen)
            sight->SetActive(seen);
        return true;
    }

    platform::RoutineHandle _follow;
    platform::Ref<platform::Camera> _camera;
};

}  // namespace VYR::Views::WorldUI
