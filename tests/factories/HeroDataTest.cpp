/*
 * Loads hero, level and tower data through the asset store and checks both outcomes: good files
 * yield the expected values, and broken ones an error naming the file and the path of the field. A
 * parser sees one file at a time. Rules that span files, such as a hero's growth up to the level
 * cap, are checked by ValidateHeroGrowth, and their failures surface when SharedAssets::Install
 * gathers the data for a world. A failed install leaves that world without shared assets.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "content/heroes/hero_file.h"
#include "content/match/shared_assets.h"
#include "core/progression/VYR_SO_LevelSystem.h"
#include "factories/hero/VYR_SO_HeroDataTemplate.h"
#include "factories/templates/template_parsers.h"
#include "platform/assets/asset_store.h"
#include "platform/log/log.h"
#include "support/temp_dir.h"

using namespace VYR::Actor::Hero::Factory;
using VYR::InGameLevels::ParseLevelSystem;
using VYR::InGameLevels::VYR_SO_LevelSystem;
using EHasMana = VYR_SO_HeroDataTemplate::EHasMana;

namespace {

// The stat template of a whole hero file, which must name `hero`.
platform::AssetResult<VYR_SO_HeroDataTemplate> LoadHero(platform::AssetStore& store,
                                                        const std::string& file,
                                                        std::string_view hero = "Adae") {
    // The name is held as a view, so its characters must live until Load returns; callers pass
    // literals.
    auto loaded = store.Load<VYR::Content::HeroFile>(file, [hero](const platform::JsonReader& r) {
        return VYR::Content::ParseHeroFile(r, hero);
    });
    // The status is passed on with a null asset, so the tests see the parser's own message.
    if (!loaded) return {nullptr, loaded.status};
    // Points at the stat block while keeping the whole loaded file alive.
    return {std::shared_ptr<const VYR_SO_HeroDataTemplate>(loaded.asset, &loaded->data), {}};
}

TEST(HeroData, AuthoredHeroesAndLevelTableLoadAndPassTheGrowthChecks) {
    platform::AssetStore store(VYR_DATA_DIR);
    auto levels = store.Load<VYR_SO_LevelSystem>("levels.json", ParseLevelSystem);
    ASSERT_TRUE(levels) << levels.status.Message();
    // Only a range is pinned, so the table can grow or shrink between 12 and 18 levels without a
    // change here.
    EXPECT_GE(levels->MaxLevel(), 12);
    EXPECT_LE(levels->MaxLevel(), 18);

    auto adae = LoadHero(store, "heroes/adae.json");
    auto jelina = LoadHero(store, "heroes/jelina.json", "Jelina");
    ASSERT_TRUE(adae) << adae.status.Message();
    ASSERT_TRUE(jelina) << jelina.status.Message();
    EXPECT_EQ(adae->HeroName, "Adae");
    EXPECT_EQ(jelina->HeroName, "Jelina");
    // The raw pointers stay valid because both load results live to the end of the test.
    for (const auto* hero : {adae.asset.get(), jelina.asset.get()}) {
        EXPECT_EQ(hero->DamageableTemplate.TargetDescription, VYR_ETargetDescription::Hero)
            << hero->HeroName;
        EXPECT_EQ(hero->HasMana, EHasMana::YES) << hero->HeroName;
        // Growth is checked up to the table's own cap, so lengthening the table can make a hero
        // fail here. The last argument only labels the problems.
        EXPECT_TRUE(ValidateHeroGrowth(*hero, levels->MaxLevel(), "x").empty()) << hero->HeroName;
    }
    // The fighter is melee and the caster ranged, inside the 7-unit target search radius.
    EXPECT_LE(adae->DamageDealerTemplate.AutoAttackRange, 3);
    // Starting above 4 leaves a gap over the fighter's limit of 3, so the two ranges cannot meet.
    EXPECT_GT(jelina->DamageDealerTemplate.AutoAttackRange, 4);
    EXPECT_LT(jelina->DamageDealerTemplate.AutoAttackRange, 7);
}

TEST(HeroData, EveryFieldOfTheRecordsIsRead) {
    platform::AssetStore store(VYR_DATA_DIR);
    auto adae = LoadHero(store, "heroes/adae.json");
    ASSERT_TRUE(adae) << adae.status.Message();
    const auto& h = adae->DamageableTemplate;
    // These are literals taken from the authored file, so retuning Adae means updating them here
    // too.
    EXPECT_EQ(h.MaxHitPoint, 650);
    EXPECT_FLOAT_EQ(h.CrowdControlResistance, 12.0f);
    EXPECT_FLOAT_EQ(h.Courage, 14.0f);
    EXPECT_FLOAT_EQ(h.HitPointRegenerationDelay, 1.0f);
    EXPECT_EQ(h.HitPointScaling, 85);
    EXPECT_EQ(h.HitPointRegenerationValueScaling, 1);
    const auto& d = adae->DamageDealerTemplate;
    EXPECT_EQ(d.PhysicalDamage, 58);
    EXPECT_EQ(d.AutoAttackRange, 2);
    // Growth is added to the attack interval, so a negative value makes attacks faster: each level
    // takes 0.02 off.
    EXPECT_FLOAT_EQ(d.AttackSpeedScaling, -0.02f);
    EXPECT_EQ(d.PhysicalArmorPenetrationScaling, 1);
    const auto& m = adae->ManaUserTemplate;
    EXPECT_EQ(m.MaxMana, 280);
    EXPECT_EQ(m.ManaRegenerationDelay, 1);
    EXPECT_EQ(m.ManaScaling, 20);

    // Loaded again as a whole file, because LoadHero exposes only the stat block and the values
    // below sit in the object section beside it.
    auto file = store.Load<VYR::Content::HeroFile>(
        "heroes/adae.json", [](const auto& r) { return VYR::Content::ParseHeroFile(r, "Adae"); });
    ASSERT_TRUE(file) << file.status.Message();
    EXPECT_FLOAT_EQ(file->object.Speed, 3.6f);
    EXPECT_EQ(file->object.ExperienceOnDeath, 100);
    EXPECT_EQ(file->object.GoldOnDeath, 300);
}

TEST(HeroData, BadHeroFilesStopLoadingWithTheFileAndField) {
    struct Case {
        const char* file;
        // Fragments that must all appear in the one message. A row with several shows that parsing
        // goes on after the first mistake and reports the rest.
        std::vector<const char*> expected;
    };
    // Some rows depend on how rules combine. Misspelling MaxHitPoint gives two errors, an unknown
    // key and a missing field. A mana pool of 0 is refused in mana_required.json, although a hero
    // whose HasMana is NO may have one.
    const Case cases[] = {
        {"missing_field.json", {"/DamageableTemplate/MaxHitPoint: missing field"}},
        {"wrong_type.json",
         {"/DamageDealerTemplate/PhysicalDamage: expected an integer", "got \"lots\""}},
        {"negative_maximum.json",
         {"/DamageableTemplate/MaxHitPoint: expected an integer from 1 to", "got -100",
          "/ManaUserTemplate/MaxMana: expected an integer from 1 to", "got -5"}},
        {"has_mana_unknown.json", {"/HasMana: expected one of YES, NO, got \"MAYBE\""}},
        {"mana_required.json",
         {"/ManaUserTemplate/MaxMana: expected an integer from 1 to", "got 0"}},
        {"has_team.json", {"/DamageableTemplate/Team: a hero file has no team"}},
        {"wrong_hero_name.json",
         {"/HeroName: expected \"Adae\" (the hero this file describes), got \"Zed\""}},
        {"misspelled_keys.json",
         {"/DamageableTemplate/MaxHitPoints: unknown key", "/HeroObject/heigth: unknown key",
          "/DamageableTemplate/MaxHitPoint: missing field"}},
        {"duplicate_key.json", {"/DamageDealerTemplate/PhysicalDamage: duplicate key"}},
    };
    for (const Case& c : cases) {
        platform::AssetStore store(std::string(VYR_TEST_DATA_DIR) + "/heroes");
        // No name is passed, so each file is expected to describe Adae; that is why the row with
        // Zed fails.
        auto hero = LoadHero(store, c.file);
        EXPECT_FALSE(hero) << c.file;
        // The store's root already ends in heroes, yet the message must show that folder, so the
        // reported path has to include part of the root.
        EXPECT_NE(hero.status.Message().find(std::string("heroes/") + c.file + ": "),
                  std::string::npos)
            << hero.status.Message();
        for (const char* fragment : c.expected)
            EXPECT_NE(hero.status.Message().find(fragment), std::string::npos)
                << c.file << " lacks '" << fragment << "' in:\n"
                << hero.status.Message();
    }
}

TEST(HeroData, AHeroWithoutManaMayHaveAnEmptyPool) {
    platform::AssetStore store(std::string(VYR_TEST_DATA_DIR) + "/heroes");
    auto hero = LoadHero(store, "no_mana.json", "Manaless");
    ASSERT_TRUE(hero) << hero.status.Message();
    EXPECT_EQ(hero->HasMana, EHasMana::NO);
}

TEST(HeroData, GrowthMustKeepTheAttackIntervalAndCriticalChanceSane) {
    // The fields not set here keep their defaults, which must not raise problems of their own.
    VYR_SO_HeroDataTemplate hero;
    hero.DamageDealerTemplate.AutoAttackInterval = 1.0f;
    hero.DamageDealerTemplate.AttackSpeedScaling = -0.1f;
    hero.DamageDealerTemplate.CriticalDamageChance = 20;
    hero.DamageDealerTemplate.CriticalDamageChanceScaling = 10;
    // Level 1 has no growth, so level 9 means 8 steps: 1.0 - 8 × 0.1 = 0.2 and 20 + 8 × 10 = 100,
    // a chance that is still accepted.
    EXPECT_TRUE(ValidateHeroGrowth(hero, 9, "h.json").empty());  // 0.2 s and 100 % at level 9
    // Ten steps take the interval to 1.0 - 10 × 0.1 = 0 and the chance to 20 + 10 × 10 = 120, so
    // each rule reports its own problem, the interval first.
    const auto problems = ValidateHeroGrowth(hero, 11, "h.json");
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].find("h.json: /DamageDealerTemplate/AttackSpeedScaling"),
              std::string::npos);
    EXPECT_NE(problems[1].find("h.json: /DamageDealerTemplate/CriticalDamageChanceScaling"),
              std::string::npos);
}

TEST(LevelTable, CapIsTheLengthAndEntriesAreRequirementsPerLevel) {
    platform::AssetStore store(std::string(VYR_TEST_DATA_DIR) + "/levels");
    auto levels = store.Load<VYR_SO_LevelSystem>("three_levels.json", ParseLevelSystem);
    ASSERT_TRUE(levels) << levels.status.Message();
    EXPECT_EQ(levels->MaxLevel(), 3);
    // Levels count from 1: with three entries, level 1 reads the first and level 3 the last.
    EXPECT_EQ(levels->RequiredExperienceToReachLevel(1), 100);
    EXPECT_EQ(levels->RequiredExperienceToReachLevel(3), 300);

    // Started after the valid lookups, so the two messages counted below come from levels 4 and 0
    // alone.
    platform::LogCapture log;
    // A level outside the table is clamped to the nearest end: 4 reads as 3 and 0 reads as 1.
    EXPECT_EQ(levels->RequiredExperienceToReachLevel(4), 300);
    EXPECT_EQ(levels->RequiredExperienceToReachLevel(0), 100);
    EXPECT_EQ(log.CountContaining("is outside 1..3"), 2);
    // An empty table has no nearest entry to clamp to, so the answer is 0.
    EXPECT_EQ(VYR_SO_LevelSystem().RequiredExperienceToReachLevel(1), 0);
}

TEST(LevelTable, BadTablesStopLoading) {
    // Array positions in the paths are zero-based, so /experiencePerLevel/1 is the second entry.
    const std::pair<const char*, const char*> cases[] = {
        {"empty.json", "/experiencePerLevel: expected at least 1 entries, got 0"},
        {"negative_entry.json", "/experiencePerLevel/1: expected an integer from 1 to"},
        {"not_an_array.json", "/experiencePerLevel: expected an array, got 100"},
        {"too_many_levels.json", "/experiencePerLevel: expected at most 1000 entries, got 1001"},
    };
    for (const auto& [file, expected] : cases) {
        platform::AssetStore store(std::string(VYR_TEST_DATA_DIR) + "/levels");
        auto levels = store.Load<VYR_SO_LevelSystem>(file, ParseLevelSystem);
        EXPECT_FALSE(levels) << file;
        EXPECT_NE(levels.status.Message().find(std::string(file) + ": " + expected),
                  std::string::npos)
            << levels.status.Message();
    }
}

TEST(TowerTemplate, OlderDamageableTemplateIsValidatedToo) {
    platform::AssetStore store(std::string(VYR_TEST_DATA_DIR) + "/towers");
    auto good = store.Load<VYR::Factory::SO_DamageableTemplate>(
        "so_damageable.json", VYR::Factory::ParseSO_DamageableTemplate);
    ASSERT_TRUE(good) << good.status.Message();
    EXPECT_EQ(good->team, Team::HELL);
    EXPECT_EQ(good->maxHitPoint, 2500);
    EXPECT_FLOAT_EQ(good->hitPointRegenerationDelay, 2.5f);

    auto bad = store.Load<VYR::Factory::SO_DamageableTemplate>(
        "so_damageable_bad.json", VYR::Factory::ParseSO_DamageableTemplate);
    EXPECT_FALSE(bad);
    // All three mistakes must be in one message, so this parser also carries on past the first bad
    // field.
    for (const char* fragment : {"/targetDescription: expected one of Tower, Minion, Monster, Hero",
                                 "/hitPointRegenerationDelay: expected a number from 0.05",
                                 "/isInvulnerable: expected true or false"})
        EXPECT_NE(bad.status.Message().find(fragment), std::string::npos) << bad.status.Message();
}

// The shared assets check a hero's growth against the level table when they are installed.
TEST(SharedAssetsInstall, ReportsCrossFileProblemsAndInstallsNothing) {
    // The test edits a copy, so the authored files stay intact for the last install below.
    TempDir root;
    // copy_file does not create missing folders, so this one has to exist first.
    std::filesystem::create_directories(root.Path() / "heroes");
    for (const char* file : {"levels.json", "heroes/adae.json", "heroes/jelina.json"})
        std::filesystem::copy_file(std::filesystem::path(VYR_DATA_DIR) / file, root.Path() / file);
    nlohmann::json jelina =
        nlohmann::json::parse(std::ifstream(root.Path() / "heroes/jelina.json"));
    // The authored table has at least 12 levels, so this growth takes 11 × 0.5 = 5.5 or more off
    // the attack interval by the cap.
    jelina["DamageDealerTemplate"]["AttackSpeedScaling"] = -0.5;
    // The temporary stream closes at the end of this statement, so the file is complete on disk
    // before Install reads it.
    std::ofstream(root.Path() / "heroes/jelina.json") << jelina.dump(2);

    platform::World world;
    const std::string errors = VYR::Content::SharedAssets::Install(world, root.Path()).Message();
    EXPECT_NE(errors.find("jelina.json: /DamageDealerTemplate/AttackSpeedScaling"),
              std::string::npos)
        << errors;
    EXPECT_EQ(VYR::Content::SharedAssets::Of(world), nullptr);

    // A level table far too long is the table's fault, not the heroes' whose growth it would
    // carry past every limit.
    std::ofstream(root.Path() / "levels.json")
        << nlohmann::json{{"experiencePerLevel", std::vector<int>(2'000'000, 100)}}.dump();
    // Reuses the world of the failed attempt, which is possible because nothing was installed in
    // it.
    const std::string tooLong = VYR::Content::SharedAssets::Install(world, root.Path()).Message();
    EXPECT_NE(tooLong.find("levels.json: /experiencePerLevel: expected at most 1000 entries"),
              std::string::npos)
        << tooLong.substr(0, 300);
    // Jelina's copy still carries the bad growth, so Adae, whose file is unaltered, is the one
    // that must not be mentioned. The printed text is cut to 300 characters because a message
    // about so many levels could be huge.
    EXPECT_EQ(tooLong.find("adae.json"), std::string::npos) << tooLong.substr(0, 300);

    // A fresh world with the untouched data shows that the errors above came from the edits; an
    // empty message means success.
    platform::World good;
    EXPECT_EQ(VYR::Content::SharedAssets::Install(good, VYR_DATA_DIR).Message(), "");
    ASSERT_NE(VYR::Content::SharedAssets::Of(good), nullptr);
    EXPECT_EQ(VYR::Content::SharedAssets::Of(good)->Hero(::Heroes::Jelina).data->HeroName,
              "Jelina");
}

}  // namespace
