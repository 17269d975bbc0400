// Adae's kit entry (see hero_kit.h): data/abilities/adae.json, the plain hero models, her ability
// objects (hero_ability_kit.h) and her AI decision loop.
#pragma once

#include "content/heroes/hero_kit.h"

namespace VYR::Content {

const HeroKitEntry& AdaeKit();

}  // namespace VYR::Content
