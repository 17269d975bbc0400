// Stealth in bushes: while enabled, every change of the unit's navigation area sets IsStealth to
// whether the new area is a Bush. The unit raises OnStealthChanged only when IsStealth changes.
#pragma once

#include <cstdint>
#include <type_traits>

#include "core/controllers/VYR_Abs_Actor_Controller.h"
#include "core/interfaces/INavigationUser.h"
#include "core/types/MapArea.h"

namespace VYR::Controllers::Stealth {

template <class T>
class VYR_Abs_Stealh_Controller : public VYR_Abs_Actor_Controller<T> {
    static_assert(std::is_base_of_v<INavigationUser, T>, "stealth follows a navigation user");

  protected:
    void OnEnable() override {
        T* actor = this->Actor();
        if (!actor) return;
        this->Listen(actor->OnNavigationLayerChanged(), [this](std::uint32_t layer) {
            if (T* unit = this->Actor()) unit->SetIsStealth(layer == MapArea::Bush);
        });
    }
};

}  // namespace VYR::Controllers::Stealth
