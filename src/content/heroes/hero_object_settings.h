// Values the hero object templates author on the hero model itself (not part of the data
// template): portrait, walking speed and what the hero pays its killer. Read from the
// "HeroObject" member of data/heroes/<hero>.json.
#pragma once

#include <cstdint>
#include <string>

#include "core/constants/VYR_GameplayConstants.h"
#include "platform/assets/json_reader.h"

namespace VYR::Content {

struct HeroObjectSettings {
    std::string Icon;
    float Speed = 3.5f;  ///< world units per second, 0.5..20
    std::int32_t ExperienceOnDeath = VYR_GameplayConstants::defaultHeroExperienceGivenOnDeath;
    std::int32_t GoldOnDeath = VYR_GameplayConstants::defaultHeroGoldWorth;
};

/// Reads the "HeroObject" member of a hero file.
HeroObjectSettings ParseHeroObjectSettings(const platform::JsonReader& heroFile);

}  // namespace VYR::Content
