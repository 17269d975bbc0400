// A panel's health bar (T: an actor implementing IDamageable): on every OnHealthChanged(delta)
// a floating number (a copy of `_damageReceivedDisplayText` for delta <= 0, else of
// `_regenerationDisplayText`; none unless both templates exist) and the fill of `_healthBar` at
// HitPoint / MaxHitPoint. The fill is also set when the view is enabled, so a panel built on a
// hurt unit starts right.
#pragma once

#include <cstdint>

#include "hud/worldui/FloatingNumberPool.h"
#include "platform/refs/ref.h"
#include "platform/scene/component.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace VYR::Views::WorldUI {

/// `part` / `whole` as a fill amount (0 for an empty whole).
inline float FillShare(std::int32_t part, std::int32_t whole) {
    return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0.0f;
}

template <class T>
class VYR_Abs_HealthBar_View : public platform::Component {
  public:
    platform::Ref<T> _actorModel;
    platform::Ref<platform::ui::Image> _healthBar;
    platform::Ref<platform::ui::Text> _regenerationDisplayText;
    platform::Ref<platform::ui::Text> _damageReceivedDisplayText;

  protected:
    void OnEnable() override {
        T* unit = _actorModel.Get();
        if (!unit) return;
        Listen(unit->OnHealthChanged(), [this](std::int32_t delta) { HandleHealthChanged(delta); });
        // Found once: the lookup walks the world, a fight raises many changes.
        _pool = Hud::FloatingNumberPool::Of(world());
        ShowFill();
    }

  private:
    void HandleHealthChanged(std::int32_t delta) {
        Hud::ShowHealthChange(_pool.Get(), _damageReceivedDisplayText.Get(),
                              _regenerationDisplayText.Get(), delta);
        ShowFill();
    }
    void ShowFill() {
        const T* unit = _actorModel.Get();
        if (platform::ui::Image* bar = _healthBar.Get(); bar && unit)
            bar->SetFillAmount(FillShare(unit->HitPoint(), unit->MaxHitPoint()));
    }

    platform::Ref<Hud::FloatingNumberPool> _pool;
};

}  // namespace VYR::Views::WorldUI
