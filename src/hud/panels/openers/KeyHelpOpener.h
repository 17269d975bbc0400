// Opens the key help (the "?" button) when its channel is raised.
#pragma once

#include "hud/panels/openers/VYR_Abs_OpenUI_Controller.h"

namespace VYR::Hud {

class KeyHelpOpener final : public VYR_Abs_OpenUI_Controller {};

}  // namespace VYR::Hud
