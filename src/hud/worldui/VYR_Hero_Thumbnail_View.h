// A thumbnail's hero name: UpdateHeroName() writes the name of the loading data's SelectedHero
// ("Adae" or "Jelina") into `_heroName`.
#pragma once

#include "factories/hero/SO_LoadingData.h"
#include "platform/refs/ref.h"
#include "platform/scene/component.h"
#include "platform/ui/text.h"

namespace VYR::Views::WorldUI {

class VYR_Hero_Thumbnail_View : public platform::Component {
  public:
    platform::Ref<platform::ui::Text> _heroName;
    /// The run's loading data (a shared asset that outlives the scene).
    SO_LoadingData* _loadingData = nullptr;

    void UpdateHeroName();
};

}  // namespace VYR::Views::WorldUI
