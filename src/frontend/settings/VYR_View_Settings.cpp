/*
 * Switches off all the outlines, then lights the one that matches the device's level.
 */
#include "frontend/settings/VYR_View_Settings.h"

#include "platform/scene/world.h"

namespace VYR::Frontend {

void VYR_View_Settings::RefreshHighlights() {
    for (auto& outline : qualityLevelButtons)
        if (platform::GameObject* o = outline.Get()) o->SetActive(false);
    const int level = world().DeviceInfo().qualityLevel;
    // Maps a level to an index in the button array: level 2 gives 1, while an unlisted level such
    // as 3 gives -1 and leaves all outlines dark.
    const int lit = level == kLowQualityLevel      ? 0
                    : level == kMediumQualityLevel ? 1
                    : level == kHighQualityLevel   ? 2
                                                   : -1;
    if (lit >= 0)
        if (platform::GameObject* o = qualityLevelButtons[static_cast<std::size_t>(lit)].Get())
            o->SetActive(true);
}

}  // namespace VYR::Frontend
