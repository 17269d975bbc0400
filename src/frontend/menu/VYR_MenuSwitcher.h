// Shows the main menu made for the device: the mobile one on phones (or when forced), the
// standalone one elsewhere.
#pragma once

#include "platform/refs/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

namespace VYR::Frontend {

class VYR_MenuSwitcher : public platform::Component {
  public:
    platform::Ref<platform::GameObject> _mobileMenu;
    platform::Ref<platform::GameObject> _standaloneMenu;
    bool _forceMobileMenu = false;

  protected:
    void Awake() override;
};

}  // namespace VYR::Frontend
