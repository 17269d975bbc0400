/*
 * Fills one recap entry: the portrait and the name label are written independently, so a missing
 * image reference does not keep the name from showing.
 */
#include "hud/panels/recap/VYR_HeroKillerDescription_View.h"

#include "hud/panels/hero/Portrait.h"

namespace VYR::Hud {

void VYR_HeroKillerDescription_View::Init(const std::string& sprite, const std::string& text) {
    if (platform::ui::Image* thumbnail = _thumbnail.Get())
        ShowPortrait(world(), *thumbnail, _initial.Get(), sprite, text, _team);
    if (platform::ui::Text* name = _heroName.Get()) name->SetText(text);
}

}  // namespace VYR::Hud
