/*
 * Shows and hides the content object; a missing one makes each call do nothing.
 */
#include "hud/panels/openers/VYR_Abs_OpenUI_Controller.h"

#include "platform/scene/transform.h"

namespace VYR::Hud {

bool VYR_Abs_OpenUI_Controller::IsContentShown() const {
    const platform::GameObject* content = _content.Get();
    // Reads the panel's own flag, not whether its parents are active.
    return content && content->ActiveSelf();
}

void VYR_Abs_OpenUI_Controller::HideContent() {
    if (platform::GameObject* content = _content.Get()) content->SetActive(false);
}

void VYR_Abs_OpenUI_Controller::ShowContent() {
    platform::GameObject* content = _content.Get();
    if (!content) return;
    // Siblings are hidden before the content is shown, so two panels are not active together. A
    // content without a parent is simply shown.
    if (const platform::Transform* parent = content->transform().Parent())
        for (platform::Transform* sibling : parent->Children())
            if (&sibling->gameObject() != content) sibling->gameObject().SetActive(false);
    content->SetActive(true);
}

}  // namespace VYR::Hud
