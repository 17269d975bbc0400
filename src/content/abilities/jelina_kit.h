// Jelina's kit data (data/abilities/jelina.json): her ability records (as in every ability file,
// see ability_data.h) and, under "kit", the values only her abilities have:
//
//   "kit": {
//     "EyeOfPaon":      {"CastDuration", "FireActivationDelay", "FireLaunchAfterActivationDelay",
//                        "VisionDuration", "DashTimeWindow", "DashSpeed", "EyeSpeed"},
//     "WingsOfTheWind": {"CastDuration", "PushStartDelay", "PushExpansionDuration",
//                        "PushDistance", "PushSpeed"},
//     "FireOfLife":     {"CastDuration", "FireDuration", "ShieldDuration",
//                        "HealingPercentagePerLevel": [..]},
//     "SolarBurst":     {"ActivationDelay", "Duration", "CastDuration", "RotationSpeed"},
//     "GravityEye":     {"CastDuration", "PullingSpeed", "Duration"}}
//
// (Her Wind of Fire's stack rules are her auto-attack's, in abilities/autoattacks.json.)
// Seconds, world units and world units per second. Speeds and the durations something is
// divided by must be positive; every record named in kJelinaAbilityNames must exist. Errors name
// the file and the JSON path.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "content/abilities/ability_data.h"

namespace VYR::Content {

/// The records of her kit, in the order of her HeroAbilities list, then her passives.
inline constexpr std::array<const char*, 7> kJelinaAbilityNames = {
    "EyeOfPaon",  "SolarBurst", "WingsOfTheWind", "GravityEye",
    "FireOfLife", "WindOfFire", "QueenOfFire"};

struct JelinaKitTuning {
    struct {
        float CastDuration, FireActivationDelay, FireLaunchAfterActivationDelay, VisionDuration,
            DashTimeWindow, DashSpeed, EyeSpeed;
    } EyeOfPaon{};
    struct {
        float CastDuration, PushStartDelay, PushExpansionDuration, PushDistance, PushSpeed;
    } WingsOfTheWind{};
    struct {
        float CastDuration, FireDuration, ShieldDuration;
        std::vector<float> HealingPercentagePerLevel;
    } FireOfLife{};
    struct {
        float ActivationDelay, Duration, CastDuration, RotationSpeed;
    } SolarBurst{};
    struct {
        float CastDuration, PullingSpeed, Duration;
    } GravityEye{};
};

struct JelinaKitData {
    AbilityCatalog abilities{{}};
    JelinaKitTuning tuning;
};

JelinaKitData ParseJelinaKit(
    const platform::JsonReader& file,
    const Controllers::Attack::Implementation::DamageDealerCatalog& dealers);

platform::AssetResult<JelinaKitData> LoadJelinaKit(
    platform::AssetStore& store, const std::string& relativePath,
    const Controllers::Attack::Implementation::DamageDealerCatalog& dealers);

}  // namespace VYR::Content
