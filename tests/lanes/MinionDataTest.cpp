// Minion data files: the shipped ones load; broken ones are refused with the file and the field.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/minions/minion_content.h"
#include "factories/minion/VYR_SO_MinionDataTemplate.h"
#include "lanes/waves/VYR_SO_MinionWaveSettings.h"
#include "platform/assets/asset_store.h"

namespace vyr_test {
namespace {

using VYR::Factory::Minion::ParseMinionDataTemplate;
using VYR::Factory::Minion::VYR_SO_MinionDataTemplate;
using VYR::Lanes::ParseMinionWaveSettings;
using VYR::Lanes::VYR_SO_MinionWaveSettings;

/// Loads `file` from `root` with the reader its name calls for; returns the error text.
std::string LoadError(const std::string& root, const std::string& file) {
    platform::AssetStore store(root);
    // rfind with position 0 matches only at the start of the name, so this is a prefix test.
    // waves_unknown_kind.json goes to the wave reader, and a name with neither prefix, such as
    // melee.json or minion_zero_interval.json, falls through to the minion template reader. A new
    // data file must be named accordingly or the wrong reader will judge it.
    if (file.rfind("waves", 0) == 0)
        return store.Load<VYR_SO_MinionWaveSettings>(file, ParseMinionWaveSettings)
            .status.Message();
    if (file.rfind("objects", 0) == 0)
        return store
            .Load<VYR::Content::MinionObjectSettings>(file, VYR::Content::ParseMinionObjectSettings)
            .status.Message();
    return store.Load<VYR_SO_MinionDataTemplate>(file, ParseMinionDataTemplate).status.Message();
}

TEST(MinionData, TheShippedFilesLoad) {
    // An empty message means the load succeeded; the streamed name tells which of the files
    // failed.
    for (const char* file : {"melee.json", "caster.json", "waves.json", "objects.json"})
        EXPECT_EQ(LoadError(std::string(VYR_DATA_DIR) + "/minions", file), "") << file;
}

TEST(MinionData, TheCasterShotMustNameAMinionProjectile) {
    platform::AssetStore store(std::string(VYR_TEST_DATA_DIR) + "/minion_set");
    // The catalog's only projectile is of the Hero kind, so no name the caster shot could give
    // leads to a Minion projectile.
    VYR::Content::ProjectileSettings bolt;
    bolt.name = "HeroBolt";
    bolt.controller = VYR::Content::ProjectileController::Hero;
    const VYR::Content::ProjectileCatalog catalog({bolt});
    VYR::Content::MinionContent content;
    const std::string error = VYR::Content::LoadMinionContent(
                                  store, nullptr, &catalog,
                                  std::make_shared<VYR::Maps::VYR_SO_Targettable_Map>(), content)
                                  .Message();
    EXPECT_NE(error.find("minions/objects.json: /CasterProjectile: expected the name of a "
                         "\"Minion\" projectile"),
              std::string::npos)
        << error;
    // A refused load must not leave a factory behind in the output content.
    EXPECT_EQ(content.factory, nullptr);
}

struct BadFile {
    const char* file;
    std::vector<const char*> expected;
};
/// The file's name without its extension and underscores.
std::string BadFileName(const BadFile& c) {
    // GoogleTest rejects a dot in a parameter name and needs each name to be unique.
    // waves_unknown_kind.json becomes wavesunknownkind, so two files must not differ only in
    // underscores or extension.
    std::string name = c.file;
    name = name.substr(0, name.find('.'));
    std::erase(name, '_');
    return name;
}
// GoogleTest finds this by argument lookup and prints the short name instead of the raw bytes of
// the struct.
void PrintTo(const BadFile& c, std::ostream* os) {
    *os << BadFileName(c);
}
class MinionBadData : public ::testing::TestWithParam<BadFile> {};

TEST_P(MinionBadData, IsRefusedNamingTheFileAndTheField) {
    const BadFile& c = GetParam();
    const std::string error = LoadError(std::string(VYR_TEST_DATA_DIR) + "/minions", c.file);
    EXPECT_NE(error.find(std::string(c.file) + ": "), std::string::npos) << error;
    // Fragments are looked up one by one, so neither their order nor the text between them is
    // fixed, and a miss reports the lacking fragment with the whole message.
    for (const char* fragment : c.expected)
        EXPECT_NE(error.find(fragment), std::string::npos) << "lacks '" << fragment << "' in\n"
                                                           << error;
}

// A number ending a path is an array index counted from zero, so /SimpleWaveDefinition/2 is the
// third entry. Several fragments stop midway through the message, which leaves the rest of its
// wording free to change. A second fragment is the offending value, so the message has to quote it
// as well.
INSTANTIATE_TEST_SUITE_P(
    Files, MinionBadData,
    ::testing::Values(
        BadFile{"waves_siege_kind_in_simple.json",
                {"/SimpleWaveDefinition/2: only MELEE and CASTER minions can be spawned"}},
        BadFile{"waves_unknown_kind.json",
                {"/SimpleWaveDefinition/0: expected one of CANON, CASTER, MELEE, SUPER", "ARCHER"}},
        BadFile{"waves_without_pause.json", {"/DelayBetweenWaves: a wave cycle"}},
        BadFile{"waves_missing_delay.json", {"/DelayBeforeFirstWave: missing field"}},
        BadFile{"waves_empty_simple.json", {"/SimpleWaveDefinition"}},
        BadFile{"minion_standing_still.json", {"/MovementSpeed: expected a number from 0.5"}},
        BadFile{"minion_negative_gold.json", {"/DefaultGoldValue: expected an integer", "-5"}},
        BadFile{"minion_zero_interval.json", {"/DamageDealerTemplate/AutoAttackInterval"}},
        BadFile{"objects_unknown_kind.json",
                {"/DefaultTargetingPriority/1: expected one of Tower, Minion", "Dragon"}}),
    [](const auto& info) { return BadFileName(info.param); });

}  // namespace
}  // namespace vyr_test
