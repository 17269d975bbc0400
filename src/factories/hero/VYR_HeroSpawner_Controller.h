// Creates the local player's hero once the match scene is ready.
#pragma once

#include <memory>
#include <vector>

#include "factories/hero/SO_LoadingData.h"
#include "platform/scene/component.h"
#include "platform/scene/object_template.h"

namespace VYR::Spawning {

class VYR_HeroSpawner_Controller : public platform::Component {
  public:
    /// The playable heroes' object templates (authored); matched by name.
    std::vector<platform::ObjectTemplate> heroTemplates;
    std::shared_ptr<SO_LoadingData> _loadingData;

    /// Instantiates the first template whose name contains the selected hero's name ("Adae" or
    /// "Jelina") and saves it as the local player (raising OnHeroLoaded); the hero's own
    /// initiator places it. Returns the new object, or null (logged, no local player recorded)
    /// when no template matches.
    platform::GameObject* Spawn();
};

}  // namespace VYR::Spawning
