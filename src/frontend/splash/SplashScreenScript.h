// The splash screen: before its first frame it starts the "LoadScene" object's delayed load.
#pragma once

#include "platform/scene/component.h"

namespace VYR::Frontend {

class SplashScreenScript : public platform::Component {
  public:
    static constexpr const char* kLoaderName = "LoadScene";

  protected:
    void Start() override;
};

}  // namespace VYR::Frontend
