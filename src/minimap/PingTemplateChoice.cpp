/*
 * Picks the template for the next ping and remembers its index, so a later call with no kind
 * chosen, or one without a template, repeats it.
 */
#include "minimap/PingTemplateChoice.h"

namespace VYR::MOBAGame::Minimap {

const PingTemplate* ChoosePingTemplate(VYR_Minimap_Actor& actor) {
    const std::vector<PingTemplate>& templates = actor.PingTemplates();
    if (actor.SelectedMobaPing() != EMobaPing::None)
        for (std::size_t i = 0; i < templates.size(); ++i)
            if (templates[i].ping == actor.SelectedMobaPing()) {
                actor.SetPreviousPingIndex(static_cast<int>(i));
                return &templates[i];
            }
    const int previous = actor.PreviousPingIndex();
    // An empty list ends here too, as index 0 is already not below size 0.
    if (previous < 0 || previous >= static_cast<int>(templates.size())) return nullptr;
    return &templates[static_cast<std::size_t>(previous)];
}

}  // namespace VYR::MOBAGame::Minimap
