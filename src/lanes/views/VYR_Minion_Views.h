// Presentation of a minion: model events turned into animation, hiding and bar colours. Views
// never change the model.
//
//   VYR_Minion_View<T>          base: fetches the minion's model interface T when enabled (the
//                               subscriptions made through Listen are released when disabled)
//   VYR_MinionAttack_View       OnAttack(true) → trigger "AUTO_ATTACK"
//   VYR_MinionDeath_View        OnIsAlive(false) → trigger "DEAD"; kHideDelay (2 s) later its
//                               object is deactivated (HideAfterDeath), which hides the minion
//   VYR_MinionHealthBar_View    at start, colours the world-space health bar: heavenColor for
//                               HEAVEN, hellColor otherwise
#pragma once

#include <glm/vec4.hpp>

#include "core/constants/VYR_AnimationsConstants.h"
#include "core/interfaces/IFighter.h"
#include "core/interfaces/ILaneNPC.h"
#include "platform/animation/animator.h"
#include "platform/refs/ref.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

namespace VYR::Views::Minion {

template <class T>
class VYR_Minion_View : public platform::Component {
  protected:
    void OnEnable() override {
        _model = nullptr;
        for (const auto& c : gameObject().Components())
            // Scans the object's components for the model kind the view is made for.
            if (auto* model = dynamic_cast<T*>(c.get())) {
                _model = model;
                break;
            }
        if (_model) Subscribe(*_model);
    }
    /// Subscribes to the model's events (through Listen).
    virtual void Subscribe(T& model) = 0;

    platform::Animator* AnimatorOf() const { return GetComponent<platform::Animator>(); }

    T* _model = nullptr;
};

class VYR_MinionAttack_View : public VYR_Minion_View<ILaneNPC> {
  protected:
    void Subscribe(ILaneNPC& model) override {
        Listen(model.OnAttack(), [this](bool attacked) {
            if (!attacked) return;
            if (platform::Animator* a = AnimatorOf())
                a->SetTrigger(VYR_AnimationsConstants::Trigger_AutoAttack);
        });
    }
};

class VYR_MinionDeath_View : public VYR_Minion_View<Actor::IFighter> {
  public:
    /// Seconds between the death and the minion being hidden.
    static constexpr float kHideDelay = 2.0f;

    /// Deactivates the view's own object.
    void HideAfterDeath() { gameObject().SetActive(false); }

  protected:
    void Subscribe(Actor::IFighter& model) override {
        Listen(model.OnIsAlive(), [this](bool alive) {
            if (alive) return;
            if (platform::Animator* a = AnimatorOf())
                a->SetTrigger(VYR_AnimationsConstants::Trigger_Dead);
            Invoke([this] { HideAfterDeath(); }, kHideDelay);
        });
    }
};

class VYR_MinionHealthBar_View : public VYR_Minion_View<Actor::IFighter> {
  public:
    glm::vec4 heavenColor{0.35f, 0.62f, 1.0f, 1.0f};
    glm::vec4 hellColor{0.94f, 0.31f, 0.22f, 1.0f};
    /// The bar's fill.
    platform::Ref<platform::MeshRenderer> bar;

  protected:
    void Subscribe(Actor::IFighter&) override {}
    void Start() override {
        platform::MeshRenderer* fill = bar.Get();
        if (!fill || !_model) return;
        fill->material.color = _model->Team() == ::Team::HEAVEN ? heavenColor : hellColor;
    }
};

}  // namespace VYR::Views::Minion
