/*
 * Chooses between two menu objects once, in Awake, from the device's platform kind.
 */
#include "frontend/menu/VYR_MenuSwitcher.h"

#include "platform/scene/world.h"

namespace VYR::Frontend {

void VYR_MenuSwitcher::Awake() {
    const platform::PlatformKind kind = world().DeviceInfo().platform;
    const bool phone =
        kind == platform::PlatformKind::Android || kind == platform::PlatformKind::IPhone;
    const bool mobile = phone || _forceMobileMenu;
    // Both menus are set explicitly, so the result does not depend on which was active in the
    // scene.
    if (platform::GameObject* m = _mobileMenu.Get()) m->SetActive(mobile);
    if (platform::GameObject* s = _standaloneMenu.Get()) s->SetActive(!mobile);
}

}  // namespace VYR::Frontend
