/*
 * Opens and closes the panel by switching its object active; without a panel both do nothing and
 * IsOpen answers false.
 */
#include "frontend/settings/SettingsPanelOpener.h"

namespace VYR::Frontend {

void SettingsPanelOpener::Open() {
    if (platform::GameObject* p = panel.Get()) p->SetActive(true);
}

void SettingsPanelOpener::Close() {
    if (platform::GameObject* p = panel.Get()) p->SetActive(false);
}

bool SettingsPanelOpener::IsOpen() const {
    const platform::GameObject* p = panel.Get();
    return p && p->ActiveSelf();
}

}  // namespace VYR::Frontend
