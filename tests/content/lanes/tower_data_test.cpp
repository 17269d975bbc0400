// The towers' data file: the authored one loads with its payouts, bad ones (from the loader
// corpus) are refused naming the file and the JSON path of the fault.
#include <gtest/gtest.h>

#include "content/lanes/tower_content.h"
#include "platform/assets/asset_store.h"
#include "support/case_names.h"

namespace {

using VYR::Content::ParseTowerData;
using VYR::Content::TowerContent;
using VYR::Content::TowerData;

TEST(TowerData, AuthoredFileLoadsWithTowersWorthMoreThanAHeroKill) {
    platform::AssetStore store(VYR_DATA_DIR);
    auto data = store.Load<TowerData>(TowerContent::kFile, ParseTowerData);
    ASSERT_TRUE(data) << data.status.Message();
    constexpr int kHeroGold = 300, kHeroExperience = 100;  // data/heroes/*.json
    EXPECT_GT(data->tower.GoldOnDeath, kHeroGold);
    EXPECT_GT(data->tower.ExperienceOnDeath, kHeroExperience);
    EXPECT_GE(data->nexus.GoldOnDeath, data->tower.GoldOnDeath);
}

struct BadFile {
    const char* name;
    const char* fault;  ///< a fragment of the message: the JSON path
};

using vyr_test::PrintTo;

class BadTowerFile : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadTowerFile, IsRefusedNamingTheFileAndField) {
    platform::AssetStore store(std::string(VYR_TEST_DATA_DIR) + "/corpus/towers");
    const std::string file = std::string(GetParam().name) + ".json";
    const std::string error = store.Load<TowerData>(file, ParseTowerData).status.Message();
    EXPECT_NE(error.find(file), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().fault), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadTowerFile,
    ::testing::Values(BadFile{"negative_gold", "/tower/GoldOnDeath"},
                      BadFile{"missing_experience", "/nexus/ExperienceOnDeath"},
                      BadFile{"zero_sight", "/object/SightRadius"},
                      BadFile{"hit_points_text", "/nexus/damageable/maxHitPoint"},
                      BadFile{"unknown_target", "/object/DefaultTargetingPriority/1"},
                      BadFile{"missing_attacker", "/tower/attacker"},
                      BadFile{"truncated", "line "}),
    vyr_test::CaseName<BadFile>);

}  // namespace
