// Adae's slash is a skill shot: its hit is the auto-attack model's damage entries, whatever
// damage/units.json names for her (that formula serves homing auto-attacks); a slash authored
// without entries is refused at load.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "actors/abilities/VYR_Abs_HeroAbility_Actor.h"
#include "actors/hero/VYR_Hero_Actor.h"
#include "content/heroes/hero_templates.h"
#include "content/match/match_scene.h"
#include "content/match/shared_assets.h"
#include "factories/hero/HeroPlacement.h"
#include "platform/scene/world.h"
#include "support/case_names.h"
#include "support/temp_dir.h"

namespace {

using namespace VYR::Content;
using VYR::Actor::Hero::VYR_Hero_Actor;
using vyr_test::PrintTo;

/// A copy of the game's data with `edit` applied to one of its JSON files.
template <class Edit>
void EditJson(const std::filesystem::path& file, Edit edit) {
    // The inner scope closes the input before the same file is opened for writing, which empties
    // it. The output stream is a temporary, so the text is flushed and the file closed by the end
    // of that statement, before anything loads the data.
    nlohmann::json j;
    {
        std::ifstream in(file);
        in >> j;
    }
    edit(j);
    std::ofstream(file) << j.dump(2);
}

struct SlashCase {
    std::string name;
    std::string unitFormula;   ///< damage/units.json's entry for Adae
    std::string entryFormula;  ///< the slash's damage entry
    EDamageType expected;
};

// Works on a private copy of the game data, so a test can rewrite the JSON without touching what
// other tests load. Author has to run before SharedAssets::Install, which reads the files.
class SlashData : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::copy(VYR_DATA_DIR, data.Path(), std::filesystem::copy_options::recursive);
    }
    void Author(const std::string& unitFormula, const nlohmann::json& entries) {
        EditJson(data.Path() / "damage" / "units.json",
                 [&](nlohmann::json& j) { j["units"]["Adae"] = unitFormula; });
        EditJson(data.Path() / "abilities" / "autoattacks.json", [&](nlohmann::json& j) {
            for (auto& a : j["autoAttacks"])
                if (a["hero"] == "Adae") {
                    // Null stands for a missing key: AbilityDamages is erased, not written as
                    // null, so the loader meets a slash without entries.
                    if (entries.is_null())
                        a["ability"].erase("AbilityDamages");
                    else
                        a["ability"]["AbilityDamages"] = entries;
                }
        });
    }
    VYR_Hero_Actor& Spawn(SharedAssets& assets, ::Heroes which, bool heaven, glm::vec3 at) {
        // The team is taken from the shared loading data, so it is set before the hero is built.
        heaven ? assets.loadingData->SetHumanTeam() : assets.loadingData->SetEvilTeam();
        platform::GameObject& o =
            world.Instantiate(HeroObjectTemplate(assets, which, HeroControl::Player), {});
        world.Step(1.0f / 60.0f);
        auto& hero = *o.GetComponent<VYR_Hero_Actor>();
        VYR::Actor::Hero::Placement::TeleportCharacter(hero, at);
        return hero;
    }

    // Members are destroyed in reverse order, so the world goes before the data folder.
    TempDir data;
    platform::World world{{.seed = 2}};
};

class SlashDamage : public SlashData, public ::testing::WithParamInterface<SlashCase> {};

TEST_P(SlashDamage, TheSlashHitsWithItsOwnDamageEntries) {
    const SlashCase& c = GetParam();
    // The braces give a list with one object in it: a damage type and a one-element list of damage
    // per level, 100.
    Author(c.unitFormula,
           nlohmann::json::array({{{"DamageType", c.entryFormula}, {"DamagePerLevel", {100}}}}));
    ASSERT_EQ(SharedAssets::Install(world, data.Path()).Message(), "");
    SharedAssets& assets = *SharedAssets::Of(world);
    BuildMatchLogic(world);
    VYR_Hero_Actor& adae = Spawn(assets, ::Heroes::Adae, true, {0, 0, 3});
    VYR_Hero_Actor& jelina = Spawn(assets, ::Heroes::Jelina, false, {1.5f, 0, 3});
    world.Step(1.0f / 60.0f);
    VYR::Actors::Abilities::VYR_Abs_HeroAbility_Actor* slash = adae.AutoAttacks().front().Get();
    slash->SetIsInitialized(true);
    adae.SetAbilityLaunchDirection({-1.0f, 0.0f});  // HEAVEN: the setter turns it to +x
    slash->SetIsLaunched(true);
    // Stops at the first hit or after 60 frames, one second; the check below then tells a miss
    // from a hit.
    for (int i = 0; i < 60 && !jelina.LastDamageReceived(); ++i) world.Step(1.0f / 60.0f);
    ASSERT_TRUE(jelina.LastDamageReceived()) << "the slash hit";
    EXPECT_EQ(jelina.LastDamageReceived()->DamageType(), c.expected);
    EXPECT_EQ(jelina.LastAttacker(), static_cast<VYR::Actor::IFighter*>(&adae));
}

// Each case sets a unit formula of one kind against an entry of the other, so the type of the hit
// tells which of the two was used: RatioPhysical over Magic has to give PHYSICAL.
INSTANTIATE_TEST_SUITE_P(Formulas, SlashDamage,
                         ::testing::Values(SlashCase{"PhysicalEntryOverMagicUnit", "Magic",
                                                     "RatioPhysical", EDamageType::PHYSICAL},
                                           SlashCase{"MagicalEntryOverPhysicalUnit", "Physical",
                                                     "RatioMagical", EDamageType::MAGICAL}),
                         vyr_test::CaseName<SlashCase>);

TEST_F(SlashData, ASlashWithoutDamageEntriesIsRefusedAtLoad) {
    Author("Physical", nullptr);
    // The message has to name both the file and the missing key; an empty one, which means
    // success, fails both searches.
    const std::string error = SharedAssets::Install(world, data.Path()).Message();
    EXPECT_NE(error.find("autoattacks.json"), std::string::npos) << error;
    EXPECT_NE(error.find("AbilityDamages"), std::string::npos) << error;
}

}  // namespace
