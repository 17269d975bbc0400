/*
 * Builds a lane's wave settings from JSON and checks them on the way. A wave entry that is unknown
 * or not allowed is added to the reader's errors and left out, so one pass can report several. The
 * lists are read before the delays because the final check on the wave cycle needs the size of the
 * simple wave.
 */
#include "lanes/waves/VYR_SO_MinionWaveSettings.h"

#include <string>

#include "core/types/EnumNames.h"
#include "platform/assets/json_reader.h"

namespace VYR::Lanes {

namespace {
using EMinionType = Actor::Minion::EMinionType;

constexpr double kMaxDelay = 3'600.0;     // seconds
constexpr std::size_t kMaxWaveSize = 32;  // minions per wave
constexpr double kMinWaveCycle = 1.0;     // seconds: a wave cycle shorter floods the lanes

// Reads one list of minion types in order. With spawnable set, the list needs at least one entry
// and accepts only MELEE and CASTER; otherwise it may be empty and hold any known type.
std::vector<EMinionType> ReadWave(const platform::JsonReader& r, std::string_view key,
                                  bool spawnable) {
    std::vector<EMinionType> wave;
    // The waves between sieges (the spawnable ones) need a minion, or the lanes stay empty most
    // of the match.
    const std::vector<platform::JsonReader> entries = r.Array(key, spawnable ? 1 : 0);
    if (entries.size() > kMaxWaveSize)
        r.Fail(key, "a wave holds at most " + std::to_string(kMaxWaveSize) + " minions, got " +
                        std::to_string(entries.size()));
    // The bound caps the work on an oversized list: of 40 entries, only the first 32 are looked
    // at.
    for (std::size_t i = 0; i < entries.size() && i < kMaxWaveSize; ++i) {
        const auto& entry = entries[i];
        const std::string text = entry.Node().is_string() ? entry.Node().get<std::string>() : "";
        const auto type = ParseEnum<EMinionType>(text);
        if (!type) {
            entry.Errors().Add(entry.Path(), "expected one of CANON, CASTER, MELEE, SUPER, got " +
                                                 platform::DescribeJson(entry.Node()));
            continue;
        }
        // CANON and SUPER are valid names, so they pass the parse above and are refused only for a
        // wave that will be spawned.
        if (spawnable && *type != EMinionType::MELEE && *type != EMinionType::CASTER) {
            entry.Errors().Add(
                entry.Path(), "only MELEE and CASTER minions can be spawned, got \"" + text + "\"");
            continue;
        }
        wave.push_back(*type);
    }
    return wave;
}
}  // namespace

VYR_SO_MinionWaveSettings ParseMinionWaveSettings(const platform::JsonReader& r) {
    VYR_SO_MinionWaveSettings s;
    s.SimpleWaveDefinition = ReadWave(r, "SimpleWaveDefinition", true);

    s.SiegeWaveDefinition = ReadWave(r, "SiegeWaveDefinition", false);
    s.SuperSiegeWaveDefinition = ReadWave(r, "SuperSiegeWaveDefinition", false);
    s.SiegeWaveInterval = r.Int("SiegeWaveInterval", 0, 1000);
    s.DelayBeforeFirstWave = r.Float("DelayBeforeFirstWave", 0.0, kMaxDelay);
    s.DelayBetweenWaves = r.Float("DelayBetweenWaves", 0.0, kMaxDelay);
    s.DelayBetweenEachMinionSpawn = r.Float("DelayBetweenEachMinionSpawn", 0.0, kMaxDelay);
    // The spawn delay is waited after every minion, so it counts once per entry: 3 minions at 0.25
    // s with no wave delay give 0.75 s, which is reported, while 6 at 0.5 s give 3 s and pass.
    // Entries left out by ReadWave do not count.
    const double cycle = double(s.DelayBetweenWaves) + double(s.DelayBetweenEachMinionSpawn) *
                                                           double(s.SimpleWaveDefinition.size());
    if (cycle < kMinWaveCycle)
        r.Fail("DelayBetweenWaves",
               "a wave cycle (DelayBetweenWaves + DelayBetweenEachMinionSpawn "
               "x wave size) must last at least 1 s, got " +
                   std::to_string(cycle) + " s");
    return s;
}

}  // namespace VYR::Lanes
