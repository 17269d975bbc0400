// The small utilities in the top-left corner under the match's title band: the frame-rate
// counter (the run's average) and the battery indicator (hidden on a machine without a
// battery). Built once per run and kept across scene loads, as the counter's average is the
// whole run's.
#pragma once

#include "platform/scene/world.h"

namespace VYR::Content {

inline constexpr const char* kUtilitiesHud = "UtilitiesHud";

void BuildUtilitiesHud(platform::World& world, int sortingOrder);

}  // namespace VYR::Content
