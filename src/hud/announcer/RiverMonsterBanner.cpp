/*
 * Chooses the banner's text by matching the recorded name against the units in the world and
 * comparing the match's team with the local one. The search runs when SetSlayer is called, so a
 * unit gone by then counts as unknown.
 */
#include "hud/announcer/RiverMonsterBanner.h"

#include "core/events/AnnouncedName.h"
#include "core/interfaces/ITargettable.h"
#include "hud/announcer/AnnouncerBannerKeys.h"
#include "hud/announcer/S_DeathAnouncementTranslationKeys.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "platform/ui/localized_text.h"

namespace VYR::Hud {

namespace {

const char* SlainKey(const platform::World& world, std::string_view name, ::Team localTeam) {
    namespace Keys = AnnouncerBannerKeys;
    // Checked first, so that an empty name cannot match a unit whose announced name is empty too.
    if (name.empty()) return Keys::kRiverMonsterSlain;
    // The first unit with the name decides the side; later ones are not looked at.
    for (Actor::ITargettable* unit : world.FindComponents<Actor::ITargettable>())
        if (Events::AnnouncedName(unit) == name)
            return unit->Team() == localTeam ? Keys::kRiverMonsterSlainByAllies
                                             : Keys::kRiverMonsterSlainByEnemies;
    return Keys::kRiverMonsterSlain;
}

}  // namespace

void RiverMonsterBanner::SetSlayer(std::string_view lastEnemyHitName, ::Team localTeam) {
    auto* text = gameObject().GetComponentInChildren<platform::ui::LocalizedText>(true);
    if (text) text->SetEntry(kAnnouncerTable, SlainKey(world(), lastEnemyHitName, localTeam));
}

}  // namespace VYR::Hud
