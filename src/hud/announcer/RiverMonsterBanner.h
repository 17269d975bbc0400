// The text of a river-monster banner: which side slew the monster. The announcer's record keeps
// only the name of the unit the monster hit last (lastEnemyHitNameForRiverMonster); the monster
// fights whoever fights it, so that unit's side is taken as the side that brought it down. A
// name no live unit carries (or none) gives the plain "The river monster has been slain".
#pragma once

#include <string_view>

#include "core/types/Enums.h"
#include "platform/scene/component.h"

namespace VYR::Hud {

class RiverMonsterBanner final : public platform::Component {
  public:
    /// Sets the banner's LocalizedText (on its object or below) to the slayer's side, seen from
    /// `localTeam`.
    void SetSlayer(std::string_view lastEnemyHitName, ::Team localTeam);
};

}  // namespace VYR::Hud
