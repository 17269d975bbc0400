/*
 * Reads one JSON root twice: ParseAbilityCatalog takes the ability records, then the "kit" objects
 * fill the tuning structs. The records come first because the healing table is fitted to the
 * MaxLevel of the FireOfLife record. The tuning structs are filled by position, which ties the
 * order of the reads here to the order of the members in the header.
 */
#include "content/abilities/jelina_kit.h"

#include "actors/abilities/PerLevelTables.h"

namespace VYR::Content {

namespace {
constexpr double kLong = 60.0;    // seconds
constexpr double kFar = 100.0;    // world units
constexpr double kFast = 1000.0;  // world units per second
// As a lower bound it keeps zero out: a speed of 0 is rejected, 0.5 passes.
constexpr double kSmall = 1e-3;   // the least positive value of a divisor
}  // namespace

JelinaKitData ParseJelinaKit(
    const platform::JsonReader& file,
    const Controllers::Attack::Implementation::DamageDealerCatalog& dealers) {
    JelinaKitData out{ParseAbilityCatalog(file, dealers), {}};
    // Each missing name gets its own report. Abilities beyond these names are allowed.
    for (const char* name : kJelinaAbilityNames)
        if (!out.abilities.Find(name))
            file.Fail("abilities",
                      std::string("Jelina's kit needs an ability named \"") + name + "\"");
    const platform::JsonReader kit = file.Object("kit");
    JelinaKitTuning& t = out.tuning;
    {
        const platform::JsonReader r = kit.Object("EyeOfPaon");
        // Values reach the members by position and all are floats, so swapping two reads, or two
        // members in the header, still compiles and silently exchanges their values.
        t.EyeOfPaon = {r.Float("CastDuration", 0.0, kLong),
                       r.Float("FireActivationDelay", 0.0, kLong),
                       r.Float("FireLaunchAfterActivationDelay", 0.0, kLong),
                       r.Float("VisionDuration", 0.0, kLong),
                       r.Float("DashTimeWindow", 0.0, kLong),
                       r.Float("DashSpeed", kSmall, kFast),
                       r.Float("EyeSpeed", kSmall, kFast)};
    }
    {
        const platform::JsonReader r = kit.Object("WingsOfTheWind");
        // PushExpansionDuration is the one duration here that must be above zero; the other two
        // may be 0.
        t.WingsOfTheWind = {
            r.Float("CastDuration", 0.0, kLong), r.Float("PushStartDelay", 0.0, kLong),
            r.Float("PushExpansionDuration", kSmall, kLong), r.Float("PushDistance", 0.0, kFar),
            r.Float("PushSpeed", kSmall, kFast)};
    }
    {
        const platform::JsonReader r = kit.Object("FireOfLife");
        t.FireOfLife = {r.Float("CastDuration", 0.0, kLong), r.Float("FireDuration", 0.0, 600.0),
                        r.Float("ShieldDuration", 0.0, kLong),
                        r.FloatArray("HealingPercentagePerLevel", 0.0, 100.0, 1)};
        // A missing record was already reported by the name check above; here it just skips the
        // fitting. With MaxLevel 5 the healing table ends up with five values.
        if (const auto* life = out.abilities.Find("FireOfLife"))
            Actors::Abilities::FitToMaxLevel(t.FireOfLife.HealingPercentagePerLevel,
                                             life->data.MaxLevel,
                                             "HealingPercentagePerLevel can not exceed MaxLevel",
                                             file.Errors().File() + ": " + r.Path());
    }
    {
        const platform::JsonReader r = kit.Object("SolarBurst");
        // Here the cast duration comes third, not first as in the other kit structs.
        t.SolarBurst = {r.Float("ActivationDelay", 0.0, kLong), r.Float("Duration", 0.0, kLong),
                        r.Float("CastDuration", 0.0, kLong), r.Float("RotationSpeed", 0.0, 1.0)};
    }
    {
        // A pulling speed of zero is rejected, while both durations may be 0.
        const platform::JsonReader r = kit.Object("GravityEye");
        t.GravityEye = {r.Float("CastDuration", 0.0, kLong), r.Float("PullingSpeed", kSmall, kFast),
                        r.Float("Duration", 0.0, kLong)};
    }
    return out;
}

platform::AssetResult<JelinaKitData> LoadJelinaKit(
    platform::AssetStore& store, const std::string& relativePath,
    const Controllers::Attack::Implementation::DamageDealerCatalog& dealers) {
    // The parser borrows dealers, which must be alive whenever the store runs it.
    return store.Load<JelinaKitData>(relativePath, [&dealers](const platform::JsonReader& r) {
        return ParseJelinaKit(r, dealers);
    });
}

}  // namespace VYR::Content
