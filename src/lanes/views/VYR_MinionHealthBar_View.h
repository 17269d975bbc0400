// A minion's health bar view: at start, colours the world-space health bar: heavenColor for
// HEAVEN, hellColor otherwise.
#pragma once

#include <glm/vec4.hpp>

#include "core/interfaces/IFighter.h"
#include "lanes/views/VYR_Minion_View.h"
#include "platform/refs/ref.h"
#include "platform/render/mesh_renderer.h"

namespace VYR::Views::Minion {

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
