/*
 * Feeds small JSON texts to the AI ability level parser and checks either the levels it returns or
 * the one error it reports. The fixture installs the shared assets because the parser checks
 * ability names against each hero's real kit. The last test covers the authored data, which is
 * loaded as part of the same install.
 */
#include "content/heroes/ai_ability_levels.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "content/match/shared_assets.h"
#include "support/case_names.h"

namespace {

using VYR::Content::SharedAssets;

struct LevelsCase {
    const char* name;
    const char* json;
    const char* error;  ///< a fragment of the one expected message; "" when the file is good
};
using vyr_test::PrintTo;

class AIAbilityLevelsFile : public ::testing::TestWithParam<LevelsCase> {
  protected:
    platform::World world;
    // A fatal failure in SetUp makes gtest skip the test body, so the body can use the assets
    // without checking them.
    void SetUp() override { ASSERT_EQ(SharedAssets::Install(world, VYR_DATA_DIR).Message(), ""); }
};

TEST_P(AIAbilityLevelsFile, ReadsGoodTablesAndNamesTheFieldOfBadOnes) {
    const SharedAssets& assets = *SharedAssets::Of(world);
    // The case texts must be valid JSON, since a syntax error would throw here before the parser
    // under test is reached.
    const nlohmann::json doc = nlohmann::json::parse(GetParam().json);
    // Nothing is read from this path; it is only the name that the messages must carry.
    platform::JsonErrors errors("heroes/ai_levels.json");
    const platform::JsonReader reader(doc, "", errors);
    const auto data = VYR::Content::ParseAIAbilityLevels(
        reader,
        {{::Heroes::Adae, &assets.Hero(::Heroes::Adae).kit->Abilities()},
         {::Heroes::Jelina, &assets.Hero(::Heroes::Jelina).kit->Abilities()}},
        15);
    if (std::string(GetParam().error).empty()) {
        EXPECT_TRUE(errors.Ok()) << errors.Text();
        ASSERT_EQ(data.For(::Heroes::Adae).size(), 1u);
        EXPECT_EQ(data.For(::Heroes::Adae)[0].abilityName, "DashStrike");
        EXPECT_EQ(data.For(::Heroes::Adae)[0].At(1), 1);
        // Entry n of the list belongs to level n. With [1, 1, 2, 3], level 3 gives 2, and level 15
        // lies past the end and keeps the last value, 3.
        EXPECT_EQ(data.For(::Heroes::Adae)[0].At(3), 2);
        EXPECT_EQ(data.For(::Heroes::Adae)[0].At(15), 3) << "the last entry holds";
        return;
    }
    // Exactly one message is wanted, so a single mistake must not set off follow-up errors. The
    // assertion also guards the indexing below.
    ASSERT_EQ(errors.Messages().size(), 1u) << errors.Text();
    EXPECT_NE(errors.Messages()[0].find("heroes/ai_levels.json"), std::string::npos);
    EXPECT_NE(errors.Messages()[0].find(GetParam().error), std::string::npos) << errors.Text();
}

// Each bad table breaks one rule: a known hero, an ability of that hero's kit, a level within the
// ability's maximum, values that never drop, no more entries than the 15 levels passed in, at
// least one entry, and at least one hero.
INSTANTIATE_TEST_SUITE_P(
    Cases, AIAbilityLevelsFile,
    ::testing::Values(
        LevelsCase{"Good", R"({"Adae": {"DashStrike": [1, 1, 2, 3]}})", ""},
        LevelsCase{"UnknownHero", R"({"Zed": {}})", "/Zed"},
        LevelsCase{"AbilityOfTheOtherKit", R"({"Adae": {"EyeOfPaon": [1]}})", "/Adae/EyeOfPaon"},
        LevelsCase{"AboveMaxLevel", R"({"Jelina": {"SolarBurst": [1, 4]}})", "/Jelina/SolarBurst"},
        LevelsCase{"Falling", R"({"Adae": {"Stance": [1, 2, 1]}})", "must not fall"},
        LevelsCase{"LongerThanTheLevelTable",
                   R"({"Adae": {"Stance": [1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1]}})", "/Adae/Stance"},
        LevelsCase{"Empty", R"({"Adae": {"Stance": []}})", "/Adae/Stance"},
        LevelsCase{"NoHero", R"({})", "names no hero"}),
    vyr_test::CaseName<LevelsCase>);

TEST(AIAbilityLevelsData, TheAuthoredFileLoadsForBothHeroes) {
    platform::World world;
    ASSERT_EQ(SharedAssets::Install(world, VYR_DATA_DIR).Message(), "");
    const auto& levels = SharedAssets::Of(world)->aiAbilityLevels;
    ASSERT_NE(levels, nullptr);
    EXPECT_FALSE(levels->For(::Heroes::Adae).empty());
    EXPECT_FALSE(levels->For(::Heroes::Jelina).empty());
}

}  // namespace
