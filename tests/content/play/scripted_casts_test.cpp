// `vyr play --cast`: the list is read strictly, a name the hero lacks is refused, and each cast
// goes through its ability's own controller at its time.
#include "content/play/scripted_casts.h"

#include <gtest/gtest.h>

#include "actors/abilities/adae/VYR_Adae_C3_Actor.h"
#include "content/play/play_scene.h"
#include "content/presentation/presented_match.h"
#include "platform/scene/world.h"
#include "support/case_names.h"

namespace vyr_test {
namespace {

using VYR::Content::AddScriptedCasts;
using VYR::Content::ParseScriptedCasts;

// One text for --cast and the number of casts it should give. An entry is a name, an @ and a time
// in seconds, with commas between entries.
struct ListCase {
    const char* name;
    const char* text;
    std::size_t casts;  // 0: refused
};
using vyr_test::PrintTo;

class ScriptedCastListTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(ScriptedCastListTest, ReadsNameAtSecondsListsAndRefusesTheRest) {
    std::string error;
    const auto casts = ParseScriptedCasts(GetParam().text, error);
    // A refused list has to give no casts at all and also say why, since the error text is all the
    // caller can show.
    if (GetParam().casts == 0) {
        EXPECT_FALSE(casts);
        EXPECT_FALSE(error.empty());
        return;
    }
    ASSERT_TRUE(casts) << error;
    EXPECT_EQ(casts->size(), GetParam().casts);
    for (std::size_t i = 1; i < casts->size(); ++i)
        EXPECT_LE((*casts)[i - 1].at, (*casts)[i].at) << "in time order";
}

INSTANTIATE_TEST_SUITE_P(Lists, ScriptedCastListTest,
                         ::testing::Values(ListCase{"One", "DashStrike@2", 1},
                                           ListCase{"Several", "WarpStance@3.5,Stance@1", 2},
                                           ListCase{"Empty", "", 0},
                                           ListCase{"NoTime", "DashStrike", 0},
                                           ListCase{"NoName", "@2", 0},
                                           ListCase{"BadTime", "DashStrike@soon", 0},
                                           ListCase{"NegativeTime", "DashStrike@-1", 0},
                                           ListCase{"TrailingComma", "DashStrike@1,", 1}),
                         CaseName<ListCase>);

// Names are checked when the scene is built, not when the list is read, because only then is the
// hero known.
TEST(ScriptedCastsTest, AnUnknownAbilityIsRefusedAndAKnownOneIsCastAtItsTime) {
    platform::World world;
    auto options = PresentedMatch(::Team::HELL, ::Heroes::Adae, {});
    options.casts = {{"Teleport", 1.0}};
    const VYR::Content::PlayScene refused = VYR::Content::BuildPlayScene(world, options);
    EXPECT_EQ(refused.hero, nullptr);
    EXPECT_NE(refused.status.Message().find("\"Teleport\""), std::string::npos)
        << refused.status.Message();

    // A second world, so nothing from the refused start can affect this match.
    platform::World other;
    options.casts = {{"WarpStance", 6.0}};
    const VYR::Content::PlayScene scene = VYR::Content::BuildPlayScene(other, options);
    ASSERT_NE(scene.hero, nullptr) << scene.status.Message();
    auto* stance = scene.hero->GetComponentInChildren<VYR::Actors::Abilities::VYR_Adae_C3_Actor>();
    // Stops shortly before the cast is due at 6.0 and then goes on to about 6.2, so the two checks
    // enclose the moment and leave some frames to spare.
    other.Advance(5.9, kFrame);
    EXPECT_FALSE(stance->IsRunning());
    other.Advance(0.3, kFrame);
    EXPECT_EQ(stance->CurrentLevel(), 1);
    EXPECT_TRUE(stance->IsRunning());
    // An empty result means that no name was refused. The world is not advanced afterwards, so
    // this tests the acceptance and not the slam.
    EXPECT_TRUE(AddScriptedCasts(*scene.hero, {{"FistCrush", 1.0}}).empty())
        << "the monster's slam is no hero's ability, and not refused";
}

}  // namespace
}  // namespace vyr_test
