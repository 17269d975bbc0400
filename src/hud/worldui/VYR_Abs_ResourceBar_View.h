// A panel's mana bar (T: an actor implementing IAbilityRessourceUser): on every
// OnResourceChanged the fill of `_manaBar` at Resource / MaxResource (also set when the view is
// enabled). The two texts are templates no rule writes yet.
#pragma once

#include <cstdint>

#include "hud/worldui/VYR_Abs_HealthBar_View.h"
#include "platform/refs/ref.h"
#include "platform/scene/component.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace VYR::Views::WorldUI {

template <class T>
class VYR_Abs_ResourceBar_View : public platform::Component {
  public:
    platform::Ref<T> _actorModel;
    platform::Ref<platform::ui::Image> _manaBar;
    platform::Ref<platform::ui::Text> _manaRegenerationDisplayText;
    platform::Ref<platform::ui::Text> _manaUsedDisplayText;

  protected:
    void OnEnable() override {
        T* unit = _actorModel.Get();
        if (!unit) return;
        Listen(unit->OnResourceChanged(), [this](std::int32_t) { ShowFill(); });
        ShowFill();
    }

  private:
    void ShowFill() {
        const T* unit = _actorModel.Get();
        if (platform::ui::Image* bar = _manaBar.Get(); bar && unit)
            bar->SetFillAmount(FillShare(unit->Resource(), unit->MaxResource()));
    }
};

}  // namespace VYR::Views::WorldUI
