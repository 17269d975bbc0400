// Gives a new minion what depends on its team, once the factory has set it (before the minion's
// first frame): its tag and the enemy lane registry its AI walks towards.
#pragma once

#include <memory>
#include <string>

#include "actors/minion/VYR_Minion_Actor.h"
#include "lanes/minion/VYR_Abs_MinionAI_Controller.h"
#include "lanes/registry/VYR_SO_Lane_Map.h"
#include "platform/scene/component.h"

namespace VYR::Content {

class MinionTeamSetup : public platform::Component {
  public:
    using AI = Controllers::Minion::VYR_Abs_MinionAI_Controller<Actor::Minion::VYR_Minion_Actor>;

    /// "MinionMelee" or "MinionRange": the tag after the team's colour.
    std::string kindTag;
    std::shared_ptr<const Maps::VYR_SO_Lane_Map> heavenLaneMap;
    std::shared_ptr<const Maps::VYR_SO_Lane_Map> hellLaneMap;

  protected:
    void Start() override {
        auto* minion = GetComponent<Actor::Minion::VYR_Minion_Actor>();
        if (!minion) return;
        const bool heaven = minion->Team() == ::Team::HEAVEN;
        gameObject().SetTag((heaven ? "Blue" : "Red") + kindTag);
        if (auto* ai = GetComponent<AI>()) ai->_laneMap = heaven ? hellLaneMap : heavenLaneMap;
    }
};

}  // namespace VYR::Content
