/*
 * Creates markers and notices on request and keeps no hold on them. The ping limit is not checked
 * here: the caller decides which of the two to show. A notice is given its removal time here,
 * while a marker's own VYR_MobaPing schedules the marker's.
 */
#include "minimap/VYR_MinimapPing_View.h"

#include "minimap/PingTemplateChoice.h"
#include "platform/localization/localization.h"
#include "platform/scene/world.h"
#include "platform/ui/text.h"

namespace VYR::MOBAGame::Minimap {

platform::GameObject* VYR_MinimapPing_View::ShowPing() {
    VYR_Minimap_Actor* actor = _actor.Get();
    const PingTemplate* chosen = actor ? ChoosePingTemplate(*actor) : nullptr;
    // A kind without a usable template shows nothing, though the ping has already been counted.
    if (!chosen || !chosen->object) return nullptr;
    return &world().Instantiate(chosen->object, actor->LastPingPosition());
}

const std::string& VYR_MinimapPing_View::NotifierText() const {
    const platform::Localization* texts = platform::Localization::Of(world());
    if (texts && texts->Has(notifierTable, notifierKey))
        return texts->Get(notifierTable, notifierKey);
    return notifierText;
}

platform::GameObject* VYR_MinimapPing_View::PromptNotifier() {
    if (!pingNotifier) return nullptr;
    platform::GameObject& notice =
        world().Instantiate(pingNotifier, glm::vec3(0.0f), glm::quat(1, 0, 0, 0),
                            notifierParent ? &notifierParent->transform() : nullptr);
    const auto& children = notice.transform().Children();
    // A notice without children, or whose first child has no Text, still appears, with its
    // template's wording.
    if (!children.empty())
        if (auto* text = children.front()->gameObject().GetComponent<platform::ui::Text>())
            text->SetText(NotifierText());
    world().Destroy(notice, notifierDuration);
    return &notice;
}

}  // namespace VYR::MOBAGame::Minimap
