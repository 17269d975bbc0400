/*
 * Loads small ability files and checks three outcomes: the authored values come through, level
 * tables of the wrong length are fitted with a warning, and bad files are refused with a message
 * that says where the problem is. The damage dealers come from the game's own data and are loaded
 * first, because ability files refer to them by name. The generic abilities are checked
 * separately, through the shared assets installed in a world.
 */
#include "content/abilities/ability_data.h"

#include <gtest/gtest.h>

#include "content/match/shared_assets.h"
#include "platform/log/log.h"
#include "support/case_names.h"

namespace {

using vyr_test::PrintTo;

using VYR::Content::AbilityCatalog;
using VYR::Content::LoadAbilityCatalog;
using VYR::Controllers::Attack::Implementation::DamageDealerCatalog;
using VYR::Controllers::Attack::Implementation::LoadDamageDealerCatalog;

class AbilityData : public ::testing::Test {
  protected:
    // The fatal assertion keeps the test body from running when the dealers fail to load, so Load
    // can rely on a non-null catalog.
    void SetUp() override {
        auto loaded = LoadDamageDealerCatalog(gameData);
        ASSERT_TRUE(loaded) << loaded.status.Message();
        dealers = loaded.asset;
    }
    // Takes the file name without its extension, so the same case name can also be searched for in
    // messages.
    platform::AssetResult<AbilityCatalog> Load(const std::string& name) {
        return LoadAbilityCatalog(fixtures, name + ".json", *dealers);
    }
    platform::AssetStore gameData{VYR_DATA_DIR};
    platform::AssetStore fixtures{std::string(VYR_TEST_DATA_DIR) + "/abilities"};
    std::shared_ptr<const DamageDealerCatalog> dealers;
};

TEST_F(AbilityData, AValidFileGivesTheModelsAuthoredValues) {
    auto catalog = Load("valid");
    ASSERT_TRUE(catalog) << catalog.status.Message();
    const auto* bolt = catalog->Find("Bolt");
    ASSERT_NE(bolt, nullptr);
    EXPECT_EQ(bolt->data.InputButtonType->InputName, "C1");
    EXPECT_EQ(bolt->data.AbilityTargetingDisplayType, VYR_EAbilityDisplay::Arrow);
    EXPECT_EQ(bolt->data.DefaultTargetingPriority,
              (TargetPriorityList{VYR_ETargetDescription::Hero, VYR_ETargetDescription::Minion}));
    ASSERT_EQ(bolt->data.AbilityDamages.size(), 1u);
    // The expected dealer is looked up in the same catalog that Load was given, which shows that
    // the name in the file was resolved against it.
    EXPECT_EQ(bolt->data.AbilityDamages[0].DamageType, dealers->Ability("FlatMagical"));
}

TEST_F(AbilityData, TheGamesGenericAbilitiesLoadWithTheSharedAssets) {
    platform::World world;
    ASSERT_EQ(VYR::Content::SharedAssets::Install(world, VYR_DATA_DIR).Message(), "");
    const auto& generic = *VYR::Content::SharedAssets::Of(world)->genericAbilities;
    ASSERT_NE(generic.Find("Recall"), nullptr);
    EXPECT_EQ(generic.Find("Recall")->data.InputButtonType->InputName, "T");
    EXPECT_NE(generic.Find("SpeedBoost"), nullptr);
}

// The warning field holds the text expected directly after the file name and path.
struct FitCase {
    const char* name;
    const char* warning;
};

class AbilityTablesFittedAtLoad : public AbilityData,
                                  public ::testing::WithParamInterface<FitCase> {};

TEST_P(AbilityTablesFittedAtLoad, WarnNamingFileAndPath) {
    platform::LogCapture log;
    auto catalog = Load(GetParam().name);
    ASSERT_TRUE(catalog) << catalog.status.Message();
    const auto& d = catalog->Find("Bolt")->data;
    // Both tables must end with one entry for each of the 3 levels, whichever of them had the
    // wrong length in the file.
    EXPECT_EQ(d.CooldownPerLevel.size(), 3u);
    EXPECT_EQ(d.AbilityDamages[0].DamagePerLevel.size(), 3u);
    // File, path and text are searched as one string, for example "short_damage_table.json:
    // /abilities/0: " followed by the warning, and it must turn up exactly once.
    EXPECT_EQ(log.CountContaining(std::string(GetParam().name) +
                                  ".json: /abilities/0: " + GetParam().warning),
              1);
}

INSTANTIATE_TEST_SUITE_P(
    Files, AbilityTablesFittedAtLoad,
    ::testing::Values(FitCase{"long_cooldown_table", "CooldownPerLevel can not exceed MaxLevel"},
                      FitCase{"short_damage_table",
                              "The number of DamagePerLevel can not exceed MaxLevel wich is 3"}),
    vyr_test::CaseName<FitCase>);

// The path locates the offending value and the problem is a piece of the message, often the bad
// value itself.
struct BadFile {
    const char* name;
    const char* path;
    const char* problem;
};

class BadAbilityFile : public AbilityData, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadAbilityFile, IsRejectedNamingFileAndPath) {
    const BadFile& c = GetParam();
    auto catalog = Load(c.name);
    ASSERT_FALSE(catalog);
    // The three parts are searched separately, so their order in the message is free. For
    // negative_cooldown they are "negative_cooldown.json", "/abilities/0/CooldownPerLevel" and
    // "-1".
    EXPECT_NE(catalog.status.Message().find(std::string(c.name) + ".json"), std::string::npos)
        << catalog.status.Message();
    EXPECT_NE(catalog.status.Message().find(c.path), std::string::npos) << catalog.status.Message();
    EXPECT_NE(catalog.status.Message().find(c.problem), std::string::npos)
        << catalog.status.Message();
}

// Indices in the paths count from 0: unknown_priority points at the second list entry, and
// duplicate_name blames the second ability, not the first holder of the name.
INSTANTIATE_TEST_SUITE_P(
    Files, BadAbilityFile,
    ::testing::Values(
        BadFile{"negative_cooldown", "/abilities/0/CooldownPerLevel", "-1"},
        BadFile{"negative_range", "/abilities/0/AbilityRangePerLevel", "-6"},
        BadFile{"negative_cost", "/abilities/0/ManaCostPerLevel", "-50"},
        BadFile{"unknown_formula", "/abilities/0/AbilityDamages/0/DamageType", "Fireball"},
        BadFile{"unknown_slot", "/abilities/0/InputButtonType", "C4"},
        BadFile{"level_above_max", "/abilities/0/CurrentLevel", "4"},
        BadFile{"unknown_priority", "/abilities/0/DefaultTargetingPriority/1", "Dragon"},
        BadFile{"unknown_type", "/abilities/0/Type", "CHANNEL"},
        BadFile{"duplicate_name", "/abilities/1/name", "already the name"},
        BadFile{"too_many_damages", "/abilities/0/AbilityDamages", "2000"}),
    vyr_test::CaseName<BadFile>);

}  // namespace
