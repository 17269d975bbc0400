// Jelina's kit entry (see hero_kit.h): data/abilities/jelina.json, her own hero models, her
// ability objects (jelina_kit_objects.h) and her AI decision loop.
#pragma once

#include "content/heroes/hero_kit.h"

namespace VYR::Content {

const HeroKitEntry& JelinaKit();

}  // namespace VYR::Content
