// The language drop-down: once the localization service is ready it lists the locales by their
// own names with the selected one chosen, then selects the stored "LanguagePreference". A
// choice selects that locale (every localized text renders again) and stores its index.
#pragma once

#include "platform/refs/ref.h"
#include "platform/routines/routine.h"
#include "platform/scene/component.h"
#include "platform/ui/dropdown.h"

namespace VYR::Frontend {

class LocaleSelectionMenu : public platform::Component {
  public:
    platform::Ref<platform::ui::Dropdown> dropDown;

    void LocaleSelected(int index);

  protected:
    void Start() override;
    void OnEnable() override;

  private:
    platform::Routine _FillWhenReady();
};

}  // namespace VYR::Frontend
