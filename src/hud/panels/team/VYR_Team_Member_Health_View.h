// On an ally's thumbnail in the HUD: from its first frame, every frame, while its own object's
// name contains `_allyThumbnailName`, the health image's fill is the slot's current over
// maximum health (0 while the maximum is not known yet). The fill is written only when it
// changes.
#pragma once

#include <memory>
#include <string>

#include "hud/panels/team/VYR_SO_TeamMember_Data.h"
#include "platform/refs/ref.h"
#include "platform/scene/component.h"
#include "platform/ui/image.h"

namespace VYR::Hud {

class VYR_Team_Member_Health_View final : public platform::Component {
  public:
    platform::Ref<platform::ui::Image> _teamMemberHealh;
    float _health = 0.0f;  ///< not read
    std::shared_ptr<VYR_SO_TeamMember_Data> heroDamageAbleTemplate;
    std::string _allyThumbnailName;
    int _allyThumbnailIndex = 0;

  protected:
    void Update() override;
};

}  // namespace VYR::Hud
