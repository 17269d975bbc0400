// A tower's view: the range circle's "_EmissionColor": blue without a target, red on a hero, yellow
// on a minion; another kind keeps the colour and logs "Tower should not hit {kind}".
#pragma once

#include <glm/vec4.hpp>
#include <string_view>

#include "core/interfaces/IFighter.h"
#include "lanes/views/VYR_Tower_View.h"
#include "platform/refs/ref.h"
#include "platform/render/mesh_renderer.h"

namespace VYR::Views::Tower {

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
