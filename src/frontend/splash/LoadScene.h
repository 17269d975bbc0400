// Loads a scene after a delay (the splash's next scene). When created on a first run (no
// "FirstTimeLoad" stored) it switches post-processing on and marks the run as seen.
#pragma once

#include <string>

#include "platform/scene/component.h"

namespace VYR::Frontend {

class LoadScene : public platform::Component {
  public:
    std::string sceneName;
    float delay = 0.0f;

    /// Replaces the current scene by `sceneName` `delay` seconds from now.
    void Load();

  protected:
    void Awake() override;

  private:
    void LoadNow();
};

}  // namespace VYR::Frontend
