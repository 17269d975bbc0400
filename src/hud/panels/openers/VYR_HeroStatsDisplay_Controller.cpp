/*
 * Fills the statistics panel from the local hero at the moment its channel is raised, then shows
 * it through the base class.
 */
#include "hud/panels/openers/VYR_HeroStatsDisplay_Controller.h"

#include <string>

#include "hud/texts/HudTexts.h"

namespace VYR::Hud {

void VYR_HeroStatsDisplay_Controller::OnEventRaised() {
    // Without loading data or a hero the texts keep what they had, but the panel still opens.
    if (const Actor::Hero::VYR_Hero_Actor* hero =
            _loadingData ? _loadingData->LocalPlayerActor() : nullptr) {
        WriteText(_physicalDamageText, std::to_string(hero->PhysicalDamage()));
        WriteText(_magicalDamageText, std::to_string(hero->MagicalDamage()));
        // PlainNumber is for the fractions: std::to_string would write a float of 0.5 as
        // "0.500000".
        WriteText(_physicalDefenseText, PlainNumber(hero->PhysicalDefense()));
        WriteText(_magicalDefenseText, PlainNumber(hero->MagicalDefense()));
        WriteText(_criticalChanceText, std::to_string(hero->CriticalDamageChance()));
        WriteText(_physicalDefensePenetrationText,
                  std::to_string(hero->PhysicalArmorPenetration()));
        WriteText(_magicalDefensePenetrationText, PlainNumber(hero->MagicalPenetration()));
        WriteText(_hpRegenText, std::to_string(hero->HitPointRegeneration()));
        WriteText(_manaRegenText, std::to_string(hero->ResourceRegeneration()));
        WriteText(_movementSpeed, PlainNumber(hero->Speed()));
    }
    ShowContent();
}

}  // namespace VYR::Hud
