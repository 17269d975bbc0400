// The selection screen's ally picker and lane picker. One picker per ally button: choosing
// appends the ally's name to the loading data (the match places one of each chosen ally on each
// team, a name chosen twice twice), lights its icon and shows its authored text. The lane
// setters store the AI heroes' lanes, which the AI heroes read when the match starts.
#pragma once

#include <memory>
#include <string>

#include "factories/hero/SO_LoadingData.h"
#include "platform/refs/ref.h"
#include "platform/scene/component.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace VYR::Frontend {

class VYR_AllyHero_Spawning_Conroller final : public platform::Component {
  public:
    std::shared_ptr<SO_LoadingData> _loadingData;
    platform::Ref<platform::ui::Button> _allyButton;
    platform::Ref<platform::ui::Image> _icon;
    platform::Ref<platform::ui::Text> allyText;
    std::string setTextForAlly;

    void addAlly(const std::string& allyName);

    void SetAdaeInTop() { SetLane(&SO_LoadingData::AIAdaeLane, AILane::Top); }
    void SetAdaeInMid() { SetLane(&SO_LoadingData::AIAdaeLane, AILane::Mid); }
    void SetAdaeInBot() { SetLane(&SO_LoadingData::AIAdaeLane, AILane::Bot); }
    void SetJelinaInTop() { SetLane(&SO_LoadingData::AIJelinaLane, AILane::Top); }
    void SetJelinaInMid() { SetLane(&SO_LoadingData::AIJelinaLane, AILane::Mid); }
    void SetJelinaInBot() { SetLane(&SO_LoadingData::AIJelinaLane, AILane::Bot); }
    /// The lane of the AI hero whose loading-data field is `field` (the setters above, for any
    /// hero of the roster).
    void SetLane(AILane SO_LoadingData::*field, AILane lane) {
        if (_loadingData) (*_loadingData).*field = lane;
    }
};

/// Shows the chosen lane's picture beside an AI hero's lane buttons.
class VYR_AIAssignedLane_View final : public platform::Component {
  public:
    platform::Ref<platform::ui::Image> _lane;
    std::string _laneImage;

    void AssignLaneImage() {
        if (auto* image = _lane.Get()) image->SetSprite(_laneImage);
    }
};

}  // namespace VYR::Frontend
