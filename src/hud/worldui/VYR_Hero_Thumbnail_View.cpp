/*
 * Writes the name only when called, so a later change of SelectedHero needs another
 * UpdateHeroName() to show.
 */
#include "hud/worldui/VYR_Hero_Thumbnail_View.h"

#include "core/types/EnumNames.h"

namespace VYR::Views::WorldUI {

void VYR_Hero_Thumbnail_View::UpdateHeroName() {
    platform::ui::Text* name = _heroName.Get();
    if (!name || !_loadingData) return;
    name->SetText(std::string(ToString(_loadingData->SelectedHero)));
}

}  // namespace VYR::Views::WorldUI
