/*
 * Records a chosen ally and updates its icon and text, checking each target separately so that a
 * missing one leaves the others working.
 */
#include "frontend/VYR_AllyHero_Spawning_Conroller.h"

namespace VYR::Frontend {

void VYR_AllyHero_Spawning_Conroller::addAlly(const std::string& allyName) {
    if (_loadingData) _loadingData->allyHeroes.push_back(allyName);
    if (auto* icon = _icon.Get()) {
        glm::vec4 colour = icon->Color();
        colour.a = 1.0f;
        icon->SetColor(colour);
    }
    if (auto* text = allyText.Get()) text->SetText(setTextForAlly);
}

}  // namespace VYR::Frontend
