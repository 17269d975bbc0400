// Opens the scoreboard when its channel is raised (the HUD's score button, Tab).
#pragma once

#include "hud/panels/openers/VYR_Abs_OpenUI_Controller.h"

namespace VYR::Hud {

class VYR_ScoreBoard_Controller final : public VYR_Abs_OpenUI_Controller {};

}  // namespace VYR::Hud
