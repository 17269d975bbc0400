/*
 * Loads projectile catalogs through an AssetStore with ParseProjectileCatalog as the parser, first
 * from the game's own data and then from a set of broken files. The good catalog must find four
 * kinds by name and give null for an unknown one. A broken file must fail to load, with a message
 * holding the file name and the JSON path of the bad entry.
 */
#include "content/projectiles/projectile_data.h"

#include <gtest/gtest.h>

#include "platform/assets/asset_store.h"
#include "support/case_names.h"

namespace {

using vyr_test::PrintTo;

using VYR::Content::ParseProjectileCatalog;
using VYR::Content::ProjectileCatalog;
using VYR::Content::ProjectileController;

TEST(ProjectileData, TheGamesFileNamesEveryKind) {
    platform::AssetStore store(VYR_DATA_DIR);
    auto catalog =
        store.Load<ProjectileCatalog>("projectiles/projectiles.json", ParseProjectileCatalog);
    // Stops here on a failed load, because the checks below dereference the catalog.
    ASSERT_TRUE(catalog) << catalog.status.Message();
    for (const char* name : {"HeroBolt", "MinionBolt", "TowerShot", "SkillShot"})
        EXPECT_NE(catalog->Find(name), nullptr) << name;
    EXPECT_EQ(catalog->Find("SkillShot")->controller, ProjectileController::StraightLine);
    EXPECT_EQ(catalog->Find("Nothing"), nullptr);
}

struct BadFile {
    const char* name;
    // Matched as a substring of the message, so a short path such as /projectiles also matches a
    // longer one beneath it.
    const char* path;
    const char* problem;
};

class BadProjectileFile : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadProjectileFile, IsRejectedNamingFileAndPath) {
    const BadFile& c = GetParam();
    platform::AssetStore store(std::string(VYR_TEST_DATA_DIR) + "/projectiles");
    auto catalog =
        store.Load<ProjectileCatalog>(std::string(c.name) + ".json", ParseProjectileCatalog);
    ASSERT_FALSE(catalog);
    EXPECT_NE(catalog.status.Message().find(std::string(c.name) + ".json"), std::string::npos)
        << catalog.status.Message();
    EXPECT_NE(catalog.status.Message().find(c.path), std::string::npos) << catalog.status.Message();
    EXPECT_NE(catalog.status.Message().find(c.problem), std::string::npos)
        << catalog.status.Message();
}

// Indexes in the paths count from 0: duplicate_name expects /projectiles/1/name, so the second
// entry is blamed for the clash, not the first.
INSTANTIATE_TEST_SUITE_P(
    Files, BadProjectileFile,
    ::testing::Values(BadFile{"empty", "/projectiles", "at least 1"},
                      BadFile{"unknown_controller", "/projectiles/0/controller", "Boomerang"},
                      BadFile{"negative_speed", "/projectiles/0/Speed", "-5"},
                      BadFile{"homing_destroy_on_hit", "/projectiles/0/DestroyOnHit",
                              "only a StraightLine"},
                      BadFile{"skillshot_without_destroy", "/projectiles/0/DestroyOnHit", ""},
                      BadFile{"duplicate_name", "/projectiles/1/name", "already the name"},
                      BadFile{"missing_impact", "/projectiles/0/Impact", ""}),
    vyr_test::CaseName<BadFile>);

}  // namespace
