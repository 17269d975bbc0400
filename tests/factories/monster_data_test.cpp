// The river monster's data files: the authored ones load, bad ones are refused with the file
// and the JSON path of the fault.
#include <gtest/gtest.h>

#include "combat/damage/DamageDealerCatalog.h"
#include "content/monster/monster_camp.h"
#include "factories/monster/VYR_SO_MonsterDataTemplate.h"
#include "platform/assets/asset_store.h"

namespace {

using VYR::Factory::RiverMonster::ParseMonsterDataTemplate;
using VYR::Factory::RiverMonster::VYR_SO_MonsterDataTemplate;

// Follows the order the data needs: the monster template on its own, then the damage dealer
// catalogue, then the camp that is parsed against it.
TEST(MonsterData, AuthoredTemplateAndCampLoad) {
    platform::AssetStore store(VYR_DATA_DIR);
    auto monster =
        store.Load<VYR_SO_MonsterDataTemplate>("monster/congo.json", ParseMonsterDataTemplate);
    // Stops the test on a failed load, since the following checks read through the result. The
    // streamed error shows why the load failed.
    ASSERT_TRUE(monster) << monster.error;
    EXPECT_EQ(monster->DamageableTemplate.Team, ::Team::NEUTRAL);
    EXPECT_GT(monster->DefaultGoldValue, 0);

    auto dealers = VYR::Controllers::Attack::Implementation::LoadDamageDealerCatalog(store);
    ASSERT_TRUE(dealers) << dealers.error;
    // The lambda adapts the two-argument camp parser to the one-argument form that Load calls. It
    // runs while `dealers` is still in scope, so a reference capture is enough.
    auto camp = store.Load<VYR::Content::RiverMonsterCamp>(
        "monster/camp.json", [&](const platform::JsonReader& r) {
            return VYR::Content::ParseRiverMonsterCamp(r, *dealers.asset);
        });
    ASSERT_TRUE(camp) << camp.error;
    // Pins values written in camp.json, so a change to that file has to be matched here.
    EXPECT_FLOAT_EQ(camp->TimeBeforeFirstSpawn, 60.0f);
    EXPECT_FLOAT_EQ(camp->TimeToRespawnAfterDeath, 120.0f);
    EXPECT_FLOAT_EQ(camp->FistCrush.Cooldown, 6.0f);
    EXPECT_FLOAT_EQ(camp->FistCrush.DelayBeforeDamage, 1.0f);
    // Guards the access to element 0 below.
    ASSERT_EQ(camp->FistCrush.AbilityDamages.size(), 1u);
    EXPECT_TRUE(camp->FistCrush.AbilityDamages[0].DamageType);
}

// Shared by both suites below. `name` is the file name without ".json" and also the name of the
// test case.
struct BadFile {
    const char* name;
    const char* fault;  ///< a fragment of the message: the JSON path and the problem
};

class BadMonsterFile : public ::testing::TestWithParam<BadFile> {};

// The load must fail, and its message must name both the file and the faulty field: "missing_gold"
// needs "missing_gold.json" and "DefaultGoldValue".
TEST_P(BadMonsterFile, IsRefusedNamingTheFileAndField) {
    platform::AssetStore store(std::string(VYR_TEST_DATA_DIR) + "/monster");
    auto r = store.Load<VYR_SO_MonsterDataTemplate>(std::string(GetParam().name) + ".json",
                                                    ParseMonsterDataTemplate);
    EXPECT_FALSE(r);
    EXPECT_NE(r.error.find(std::string(GetParam().name) + ".json"), std::string::npos) << r.error;
    EXPECT_NE(r.error.find(GetParam().fault), std::string::npos) << r.error;
}

// Case names come straight from the file names, so these must be unique within the suite and use
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Monster, BadMonsterFile,
    ::testing::Values(BadFile{"on_a_side", "DamageableTemplate/Team"},
                      BadFile{"not_a_monster", "DamageableTemplate/TargetDescription"},
                      BadFile{"negative_hit_points", "DamageableTemplate/MaxHitPoint"},
                      BadFile{"missing_gold", "DefaultGoldValue"}),
    [](const auto& info) { return std::string(info.param.name); });

// A suite of its own, because each TEST_P runs for all values of its suite: sharing BadMonsterFile
// would send camp files through the template parser as well.
class BadCampFile : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadCampFile, IsRefusedNamingTheFileAndField) {
    platform::AssetStore data(VYR_DATA_DIR);
    // The catalogue comes from the authored data, so a refusal below is due to the camp file and
    // not to a missing catalogue.
    auto dealers = VYR::Controllers::Attack::Implementation::LoadDamageDealerCatalog(data);
    ASSERT_TRUE(dealers) << dealers.error;
    platform::AssetStore store(std::string(VYR_TEST_DATA_DIR) + "/monster");
    auto r = store.Load<VYR::Content::RiverMonsterCamp>(
        std::string(GetParam().name) + ".json", [&](const platform::JsonReader& reader) {
            return VYR::Content::ParseRiverMonsterCamp(reader, *dealers.asset);
        });
    EXPECT_FALSE(r);
    EXPECT_NE(r.error.find(std::string(GetParam().name) + ".json"), std::string::npos) << r.error;
    // Only a fragment is compared, so the rest of the wording may change as long as the path stays
    // in the message.
    EXPECT_NE(r.error.find(GetParam().fault), std::string::npos) << r.error;
}

// Paths are written from the file's root with slashes, and array entries appear by index, so
// AbilityDamages/0 is the first damage entry.
INSTANTIATE_TEST_SUITE_P(
    Camp, BadCampFile,
    ::testing::Values(BadFile{"camp_no_cooldown", "FistCrush/Cooldown"},
                      BadFile{"camp_hurts_nobody", "FistCrush/DefaultTargetingPriority"},
                      BadFile{"camp_unknown_formula", "FistCrush/AbilityDamages/0/DamageType"},
                      BadFile{"camp_no_damage", "FistCrush/AbilityDamages"},
                      BadFile{"camp_negative_respawn", "TimeToRespawnAfterDeath"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
