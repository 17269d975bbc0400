// AI heroes take their lane from the loading data before their first frame: Adae reads
// AIAdaeLane, Jelina AIJelinaLane, and the hero's Lane becomes the lane of the same name.
#pragma once

#include <memory>
#include <optional>

#include "actors/hero/VYR_AI_Hero_Actor.h"
#include "actors/hero/VYR_AI_Hero_Jelina_Actor.h"
#include "factories/hero/SO_LoadingData.h"
#include "platform/refs/ref.h"
#include "platform/scene/component.h"

namespace VYR::Actor::AI {

/// The lane named like `lane` (Top, Mid, Bot); none for any other value.
std::optional<Tower::TowerLane> TowerLaneOf(AILane lane);

class VYR_AI_LaneAssigner_Controller : public platform::Component {
  public:
    std::shared_ptr<const SO_LoadingData> _loadingData;
};

template <class Model, AILane SO_LoadingData::*Field>
class AILaneAssigner final : public VYR_AI_LaneAssigner_Controller {
  public:
    /// The AI hero; the sibling model when unset.
    platform::Ref<Model> _aiActorModel;

  protected:
    void Start() override {
        if (!_aiActorModel) _aiActorModel = GetComponent<Model>();
        Model* model = _aiActorModel.Get();
        if (!model || !_loadingData) return;
        if (const auto lane = TowerLaneOf((*_loadingData).*Field)) model->SetLane(*lane);
    }
};

using VYR_Adae_AI_LaneAssigner_Controller =
    AILaneAssigner<Hero::VYR_AI_Hero_Actor, &SO_LoadingData::AIAdaeLane>;
using VYR_Jelina_AI_LaneAssigner_Controller =
    AILaneAssigner<Hero::VYR_AI_Hero_Jelina_Actor, &SO_LoadingData::AIJelinaLane>;

}  // namespace VYR::Actor::AI
