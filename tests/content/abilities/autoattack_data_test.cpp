// The auto-attacks file must give every hero its attack: a hero left out would never attack,
// and the match would run on one-sided without a word.
#include "content/abilities/autoattack_data.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "content/match/shared_assets.h"
#include "support/temp_dir.h"

namespace {

TEST(AutoAttackData, AHeroWithoutAnAutoAttackIsRefusedNamingFileAndPath) {
    TempDir data;
    std::filesystem::copy(VYR_DATA_DIR, data.Path(), std::filesystem::copy_options::recursive);
    const auto file = data.Path() / "abilities" / "autoattacks.json";
    nlohmann::json j;
    std::ifstream(file) >> j;
    auto& list = j["autoAttacks"];
    list.erase(std::remove_if(list.begin(), list.end(),
                              [](const nlohmann::json& a) { return a["hero"] == "Jelina"; }),
               list.end());
    std::ofstream(file) << j.dump(2);

    platform::World world;
    const platform::Status s = VYR::Content::SharedAssets::Install(world, data.Path());
    EXPECT_FALSE(s);
    EXPECT_NE(s.Message().find("autoattacks.json: /autoAttacks: no auto-attack for Jelina"),
              std::string::npos)
        << s.Message();
}

}  // namespace
