// The team panel's record: the shared team-member data, the thumbnails' parent and the loading
// data. It has no behaviour; the thumbnails and the allies' views do the work.
#pragma once

#include <memory>

#include "factories/hero/SO_LoadingData.h"
#include "hud/panels/team/VYR_SO_TeamMember_Data.h"
#include "platform/refs/ref.h"
#include "platform/scene/component.h"

namespace VYR::Hud {

class VYR_Team_Member_View final : public platform::Component {
  public:
    std::shared_ptr<VYR_SO_TeamMember_Data> _teamMemberData;
    platform::Ref<platform::GameObject> _teamMembersThumbnail;
    std::shared_ptr<SO_LoadingData> _loadingData;
};

}  // namespace VYR::Hud
