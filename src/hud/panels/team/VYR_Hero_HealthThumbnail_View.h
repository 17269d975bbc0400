// On an allied hero: writes its health into its slot of the team-member data. Before its first
// frame it stores HitPoint and MaxHitPoint; while enabled, each OnHealthChanged (resp.
// OnMaxHealthChanged) refreshes the slot, but only while the hero is on the local player's side
// (SelectedTeam) and its object's name contains `_allyName`.
#pragma once

#include <memory>
#include <string>

#include "factories/hero/SO_LoadingData.h"
#include "hud/panels/team/VYR_SO_TeamMember_Data.h"
#include "platform/scene/component.h"

namespace VYR::Hud {

class VYR_Hero_HealthThumbnail_View final : public platform::Component {
  public:
    std::shared_ptr<VYR_SO_TeamMember_Data> _teamMemberData;
    std::shared_ptr<SO_LoadingData> _loadingData;
    std::string _allyName;
    int _allyIndex = 0;

  protected:
    void Start() override;
    void OnEnable() override;

  private:
    bool IsTheAlly() const;
    /// The slot's entry of `list`, or null (logged) when the list is too short.
    std::int32_t* Slot(std::vector<std::int32_t>& list) const;
};

}  // namespace VYR::Hud
