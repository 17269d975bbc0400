/*
 * Checks that the damage dealer catalog loads from its JSON files, hands out the right dealers and
 * explains what is wrong with bad files. The first two tests read the project's data directory
 * through an asset store. The last one writes a dealers file and a units file into a temporary
 * directory for each bad case, loads them the same way and searches the failure message for the
 * expected fragments.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "combat/damage/DamageDealerCatalog.h"
#include "combat/damage/VYR_SO_FlatMagicalDamageDealer_Controller.h"
#include "combat/damage/VYR_SO_MagicDamageDealer_Controller.h"
#include "combat/damage/VYR_SO_PhysicalDamageDealer_Controller.h"
#include "combat/damage/VYR_SO_RatioPhysicalDamageDealer_Controller.h"
#include "platform/log/log.h"
#include "support/temp_dir.h"

namespace {

using namespace VYR::Controllers::Attack::Implementation;

// Ties the shipped data to the code: the names looked up here must stay in the data files, and
// renaming one there breaks this test.
TEST(DamageDealerCatalog, LoadsTheAuthoredData) {
    platform::AssetStore store(VYR_DATA_DIR);
    auto catalog = LoadDamageDealerCatalog(store);
    ASSERT_TRUE(catalog) << catalog.status.Message();
    const auto& master = *catalog->Master();
    // Stops the test if a master entry is null, since the lines below dereference all three.
    ASSERT_TRUE(master.PhysicalDamage() && master.MagicalDamage() && master.TrueDamage());
    EXPECT_EQ(master.PhysicalDamage()->DamageType(), EDamageType::PHYSICAL);
    EXPECT_EQ(master.MagicalDamage()->DamageType(), EDamageType::MAGICAL);
    EXPECT_EQ(master.TrueDamage()->DamageType(), EDamageType::TRUE);
    EXPECT_EQ(catalog->ForUnit("Adae").get(), master.PhysicalDamage().get());  // shared, not copied
    // The cast checks the formula class and not just the damage type. It yields null for a null
    // pointer too, so a missing unit fails the check instead of crashing.
    EXPECT_TRUE(
        dynamic_cast<const VYR_SO_MagicDamageDealer_Controller*>(catalog->ForUnit("Jelina").get()));
    for (const char* name :
         {"FlatPhysical", "FlatMagical", "FlatTrue", "RatioPhysical", "RatioMagical"})
        EXPECT_TRUE(catalog->Ability(name)) << name;
    // Finding the name is not enough: the concrete class shows that the formula text in the data
    // was turned into the matching dealer.
    EXPECT_TRUE(dynamic_cast<const VYR_SO_RatioPhysicalDamageDealer_Controller*>(
        catalog->Ability("RatioPhysical").get()));
}

// A lookup of an unknown name is not fatal: it returns null and logs one message that quotes the
// name.
TEST(DamageDealerCatalog, UnknownNamesWarnAndReadNull) {
    platform::AssetStore store(VYR_DATA_DIR);
    auto catalog = LoadDamageDealerCatalog(store);
    ASSERT_TRUE(catalog) << catalog.status.Message();
    // Created after the load, so that the counts below cover just the two lookups.
    platform::LogCapture log;
    EXPECT_FALSE(catalog->ForUnit("Dragon"));
    EXPECT_FALSE(catalog->Ability("Nope"));
    EXPECT_EQ(log.CountContaining("\"Dragon\""), 1);
    EXPECT_EQ(log.CountContaining("\"Nope\""), 1);
}

// One broken pair of files. `dealers` and `units` hold the full text of each file, and all the
// fragments must appear, so a case can demand several errors from a single load.
struct BadCase {
    std::string name;
    std::string dealers;
    std::string units;
    std::vector<std::string> expected;  // fragments of the error text
};

// The paths in the messages count list entries from zero: /ability/1/name is the name of the
// second ability.
TEST(DamageDealerCatalog, BadFilesNameFileAndField) {
    // goodAuto, goodAbility and goodMaster are members without the outer braces, so that a case
    // can swap one for a broken version and join the rest with commas. The names P, M and T tie
    // them together: the master and the units refer to them.
    const std::string goodAuto =
        R"("autoAttack": [{"name": "P", "formula": "Physical", "DamageType": "PHYSICAL"},
                          {"name": "M", "formula": "Magic", "DamageType": "MAGICAL"},
                          {"name": "T", "formula": "True", "DamageType": "TRUE"}])";
    const std::string goodAbility =
        R"("ability": [{"name": "F", "formula": "FlatTrue", "DamageType": "TRUE"}])";
    const std::string goodMaster =
        R"("master": {"PhysicalDamage": "P", "MagicalDamage": "M", "TrueDamage": "T"})";
    // A complete document naming all six unit kinds; leaving one out is an error in itself, as the
    // case without units shows.
    const std::string goodUnits =
        R"({"units": {"Adae": "P", "Jelina": "M", "MeleeMinion": "P", "CasterMinion": "M",
                      "Tower": "P", "RiverMonster": "P"}})";
    const std::string goodDealers = "{" + goodAuto + ", " + goodAbility + ", " + goodMaster + "}";
    // Most cases spoil one file and keep the other good. Some damage causes further errors, such
    // as the first case, whose auto-attack list lacks the M and T that the master needs. That is
    // why fragments are searched for instead of comparing the whole message. The case with the
    // wrong master expects two errors, so loading must not stop at the first.
    const std::vector<BadCase> cases = {
        {"unknown damage type",
         R"({"autoAttack": [{"name": "P", "formula": "Physical", "DamageType": "FIRE"}], )" +
             goodAbility + ", " + goodMaster + "}",
         goodUnits,
         {"dealers.json: /autoAttack/0/DamageType: expected one of PHYSICAL, MAGICAL, TRUE"}},
        {"unknown formula",
         "{" + goodAuto +
             R"(, "ability": [{"name": "F", "formula": "Ratio", "DamageType": "TRUE"}], )" +
             goodMaster + "}",
         goodUnits,
         {"dealers.json: /ability/0/formula: expected one of FlatPhysical"}},
        {"duplicate name",
         "{" + goodAuto +
             R"(, "ability": [{"name": "F", "formula": "FlatTrue", "DamageType": "TRUE"},
                                           {"name": "F", "formula": "FlatMagical", "DamageType": "MAGICAL"}], )" +
             goodMaster + "}",
         goodUnits,
         {"dealers.json: /ability/1/name: duplicate asset name \"F\""}},
        {"master of the wrong kind",
         "{" + goodAuto + ", " + goodAbility +
             R"(, "master": {"PhysicalDamage": "M", "MagicalDamage": "M", "TrueDamage": "X"}})",
         goodUnits,
         {"/master/PhysicalDamage: asset \"M\" must use the Physical formula",
          "/master/TrueDamage: no auto-attack asset named \"X\""}},
        {"missing master",
         "{" + goodAuto + ", " + goodAbility + "}",
         goodUnits,
         {"dealers.json: /master: missing field"}},
        {"unit names no asset",
         "{" + goodAuto + ", " + goodAbility + ", " + goodMaster + "}",
         R"({"units": {"Adae": "Laser", "Tower": 3}})",
         {"units.json: /units/Adae: no auto-attack asset named \"Laser\"",
          "units.json: /units/Tower: expected the name of an auto-attack asset, got 3"}},
        {"syntax error", "{ nope", goodUnits, {"dealers.json"}},
        {"no units at all",
         goodDealers,
         R"({"units": {}})",
         {"units.json: /units/Adae: missing field",
          "units.json: /units/RiverMonster: missing field"}},
        {"unknown unit kind",
         goodDealers,
         R"({"units": {"Adae": "P", "Jelina": "M", "MeleeMinion": "P", "CasterMinion": "M",
                       "Tower": "P", "RiverMonster": "P", "Dragon": "P"}})",
         {"units.json: /units/Dragon: unknown unit kind (expected one of Adae, Jelina,"}},
        {"misspelled key",
         goodDealers,
         R"({"unit": {"Adae": "P"}})",
         {"units.json: /units: missing field", "units.json: /unit: unknown key"}},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new directory for each case, so no file is left over from the one before.
        TempDir dir;
        // An output stream does not create missing directories; without this both writes would
        // fail silently and each case would test absent files.
        std::filesystem::create_directories(dir.Path() / "damage");
        // The stream is a temporary, so it is closed and its text flushed at the end of the
        // statement, before the store reads the file.
        std::ofstream(dir.Path() / "damage/dealers.json") << c.dealers;
        std::ofstream(dir.Path() / "damage/units.json") << c.units;
        platform::AssetStore store(dir.Path());
        auto catalog = LoadDamageDealerCatalog(store);
        // Does not abort the test, so the remaining cases still run and SCOPED_TRACE names the one
        // that failed.
        EXPECT_FALSE(catalog);
        for (const std::string& fragment : c.expected)
            EXPECT_NE(catalog.status.Message().find(fragment), std::string::npos)
                << catalog.status.Message();
    }
}

}  // namespace
