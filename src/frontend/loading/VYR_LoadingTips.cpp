/*
 * Picks a random tip key and hands it to the localized text.
 */
#include "frontend/loading/VYR_LoadingTips.h"

#include "platform/scene/world.h"

namespace VYR::Frontend {

void VYR_LoadingTips::OnEnable() {
    platform::ui::LocalizedText* text = tipsText.Get();
    // An empty list must stop here, before tips is indexed.
    if (!text || tips.empty()) return;
    const int pick = world().Rng().Range(0, static_cast<int>(tips.size()));
    text->SetEntry(tipsTable, tips[static_cast<std::size_t>(pick)]);
}

}  // namespace VYR::Frontend
