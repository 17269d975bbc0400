// A minion's health bar view: at start, colours the fill of the health bar on the minion's
// floating panel: heavenColor for HEAVEN, hellColor otherwise. (The bar itself is the panel's
// Views::WorldUI::VYR_MinionHealthBar_View, which shares this name.)
#pragma once

#include <glm/vec4.hpp>

#include "core/interfaces/IFighter.h"
#include "lanes/views/VYR_Minion_View.h"
#include "platform/refs/ref.h"
#include "platform/ui/image.h"

namespace VYR::Views::Minion {

class VYR_MinionHealthBar_View : public VYR_Minion_View<Actor::IFighter> {
  public:
    glm::vec4 heavenColor{0.35f, 0.62f, 1.0f, 1.0f};
    glm::vec4 hellColor{0.94f, 0.31f, 0.22f, 1.0f};
    /// The bar's fill.
    platform::Ref<platform::ui::Image> bar;

  protected:
    void Subscribe(Actor::IFighter&) override {}
    void Start() override {
        platform::ui::Image* fill = bar.Get();
        if (!fill || !_model) return;
        fill->SetColor(_model->Team() == ::Team::HEAVEN ? heavenColor : hellColor);
    }
};

}  // namespace VYR::Views::Minion
