// Stealth in bushes: while enabled, every change of the unit's navigation area sets IsStealth to
// whether the new area is a Bush. The unit raises OnStealthChanged only when IsStealth changes.
#pragma once

#include <cstdint>
#include <type_traits>

#include "core/interfaces/INavigationUser.h"
#include "core/types/MapArea.h"
#include "platform/refs/ref.h"
#include "platform/scene/component.h"

namespace VYR::Controllers::Stealth {

template <class T>
class VYR_Abs_Stealh_Controller : public platform::Component {
    static_assert(std::is_base_of_v<INavigationUser, T>, "stealth follows a navigation user");

  public:
    /// The unit (authored; when unset, the T on this object is taken when it wakes).
    T* ActorModel() const { return _actorModel.Get(); }
    void SetActorModel(T* actor) { _actorModel = platform::Ref<T>(actor); }

  protected:
    void Awake() override {
        if (!_actorModel) _actorModel = platform::Ref<T>(GetComponent<T>());
    }

    void OnEnable() override {
        T* actor = _actorModel.Get();
        if (!actor) return;
        Listen(actor->OnNavigationLayerChanged(), [this](std::uint32_t layer) {
            if (T* unit = _actorModel.Get()) unit->SetIsStealth(layer == MapArea::Bush);
        });
    }

  private:
    platform::Ref<T> _actorModel;
};

}  // namespace VYR::Controllers::Stealth
