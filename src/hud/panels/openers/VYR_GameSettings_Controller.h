// Opens the settings panel when its channel is raised (the HUD's settings button). The panel
// itself is the front end's: `_content` stays empty until it is given one, and a raise then
// shows nothing.
#pragma once

#include "hud/panels/openers/VYR_Abs_OpenUI_Controller.h"

namespace VYR::Hud {

class VYR_GameSettings_Controller final : public VYR_Abs_OpenUI_Controller {};

}  // namespace VYR::Hud
