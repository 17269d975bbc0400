// A preference-driven object: every frame its first child is shown exactly when the stored
// integer named after this object is 1 (an object named "PostProcessing" holds the full-screen
// effect, so the effect follows the settings panel's toggle at once).
#pragma once

#include "platform/scene/component.h"

namespace VYR::Frontend {

class VYR_FetchPlayerPref : public platform::Component {
  protected:
    void Update() override;
};

}  // namespace VYR::Frontend
