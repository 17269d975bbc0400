// The river monster's data files: the authored ones load, bad ones are refused with the file
// and the JSON path of the fault.
#include <gtest/gtest.h>

#include "combat/damage/DamageDealerCatalog.h"
#include "content/monster/monster_camp.h"
#include "factories/monster/VYR_SO_MonsterDataTemplate.h"
#include "platform/assets/asset_store.h"
#include "support/case_names.h"

namespace {

using VYR::Factory::RiverMonster::ParseMonsterDataTemplate;
using VYR::Factory::RiverMonster::VYR_SO_MonsterDataTemplate;

// Loads the real data files in dependency order: the monster template stands alone, while the camp
// needs the damage dealer catalogue to be loaded first.
TEST(MonsterData, AuthoredTemplateAndCampLoad) {
    platform::AssetStore store(VYR_DATA_DIR);
    auto monster =
        store.Load<VYR_SO_MonsterDataTemplate>("monster/congo.json", ParseMonsterDataTemplate);
    // ASSERT rather than EXPECT, because the next lines dereference the result and a failed load
    // has to end the test here.
    ASSERT_TRUE(monster) << monster.status.Message();
    EXPECT_EQ(monster->DamageableTemplate.Team, ::Team::NEUTRAL);
    EXPECT_GT(monster->DefaultGoldValue, 0);

    auto dealers = VYR::Controllers::Attack::Implementation::LoadDamageDealerCatalog(store);
    ASSERT_TRUE(dealers) << dealers.status.Message();
    // The store hands its parser only a reader, so the lambda adds the catalogue. Capturing by
    // reference is enough because `dealers` outlives the load.
    auto camp = store.Load<VYR::Content::RiverMonsterCamp>(
        "monster/camp.json", [&](const platform::JsonReader& r) {
            return VYR::Content::ParseRiverMonsterCamp(r, *dealers.asset);
        });
    ASSERT_TRUE(camp) << camp.status.Message();
    // These numbers mirror camp.json, so rebalancing the camp means changing them here too.
    EXPECT_FLOAT_EQ(camp->TimeBeforeFirstSpawn, 60.0f);
    EXPECT_FLOAT_EQ(camp->TimeToRespawnAfterDeath, 120.0f);
    EXPECT_FLOAT_EQ(camp->FistCrush.Cooldown, 6.0f);
    EXPECT_FLOAT_EQ(camp->FistCrush.DelayBeforeDamage, 1.0f);
    // The size is asserted first because the next line indexes element 0.
    ASSERT_EQ(camp->FistCrush.AbilityDamages.size(), 1u);
    EXPECT_TRUE(camp->FistCrush.AbilityDamages[0].DamageType);
}

// Chooses which parser a bad file goes through.
enum class MonsterFile { Template, Camp };

struct BadFile {
    const char* name;
    MonsterFile kind;
    const char* fault;  ///< a fragment of the message: the JSON path and the problem
};

using vyr_test::PrintTo;

class BadMonsterFile : public ::testing::TestWithParam<BadFile> {};

// Uses two stores: the authored data supplies a valid catalogue, so the only faulty input is the
// file under test from the test data folder.
TEST_P(BadMonsterFile, IsRefusedNamingTheFileAndField) {
    platform::AssetStore data(VYR_DATA_DIR);
    auto dealers = VYR::Controllers::Attack::Implementation::LoadDamageDealerCatalog(data);
    ASSERT_TRUE(dealers) << dealers.status.Message();
    platform::AssetStore store(std::string(VYR_TEST_DATA_DIR) + "/monster");
    const std::string file = std::string(GetParam().name) + ".json";
    // The two loads return different types, so each branch is reduced to its message, which gives
    // the conditional one common type.
    const std::string error =
        GetParam().kind == MonsterFile::Template
            ? store.Load<VYR_SO_MonsterDataTemplate>(file, ParseMonsterDataTemplate)
                  .status.Message()
            : store
                  .Load<VYR::Content::RiverMonsterCamp>(
                      file,
                      [&](const platform::JsonReader& reader) {
                          return VYR::Content::ParseRiverMonsterCamp(reader, *dealers.asset);
                      })
                  .status.Message();
    // A message must hold both fragments: for "on_a_side" that is "on_a_side.json" and
    // "DamageableTemplate/Team". A load without an error message would fail here too.
    EXPECT_NE(error.find(file), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().fault), std::string::npos) << error;
}

// Faults are matched as substrings, so "FistCrush/AbilityDamages" would also match a message about
// the deeper path "FistCrush/AbilityDamages/0/DamageType". The 0 in that path is the index of the
// first array entry.
INSTANTIATE_TEST_SUITE_P(
    Monster, BadMonsterFile,
    ::testing::Values(
        BadFile{"on_a_side", MonsterFile::Template, "DamageableTemplate/Team"},
        BadFile{"not_a_monster", MonsterFile::Template, "DamageableTemplate/TargetDescription"},
        BadFile{"negative_hit_points", MonsterFile::Template, "DamageableTemplate/MaxHitPoint"},
        BadFile{"missing_gold", MonsterFile::Template, "DefaultGoldValue"},
        BadFile{"camp_no_cooldown", MonsterFile::Camp, "FistCrush/Cooldown"},
        BadFile{"camp_hurts_nobody", MonsterFile::Camp, "FistCrush/DefaultTargetingPriority"},
        BadFile{"camp_unknown_formula", MonsterFile::Camp, "FistCrush/AbilityDamages/0/DamageType"},
        BadFile{"camp_no_damage", MonsterFile::Camp, "FistCrush/AbilityDamages"},
        BadFile{"camp_negative_respawn", MonsterFile::Camp, "TimeToRespawnAfterDeath"}),
    vyr_test::CaseName<BadFile>);

}  // namespace
