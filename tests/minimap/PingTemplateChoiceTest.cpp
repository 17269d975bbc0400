// Which ping marker a ping drops: the chosen kind's first template, else the previous one.
#include <gtest/gtest.h>

#include <vector>

#include "minimap/PingTemplateChoice.h"
#include "platform/scene/world.h"
#include "support/case_names.h"

using namespace VYR::MOBAGame::Minimap;

namespace {

using vyr_test::PrintTo;

// Checks which template ChoosePingTemplate returns and which index it leaves on the minimap actor.
// A case fills a fresh actor with template kinds, a selected kind and a previous index, then makes
// one choice. A template of the selected kind is returned and its index remembered; without one
// the previous index is used again, and an index outside the list gives null.
struct ChoiceCase {
    const char* name;
    std::vector<EMobaPing> templates;
    EMobaPing selected;
    int previous;
    int chosen;  ///< index of the template returned; -1: none
    int previousAfter;
};

class PingTemplateChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(PingTemplateChoice, TakesTheChosenKindElseThePreviousOne) {
    const ChoiceCase& c = GetParam();
    platform::World world;
    auto& actor = world.CreateObject("Minimap").AddComponent<VYR_Minimap_Actor>();
    std::vector<PingTemplate> templates;
    for (EMobaPing kind : c.templates) templates.push_back({kind, {}});
    actor.SetPingTemplates(templates);
    actor.SetSelectedMobaPing(c.selected);
    actor.SetPreviousPingIndex(c.previous);
    const PingTemplate* chosen = ChoosePingTemplate(actor);
    if (c.chosen < 0) {
        EXPECT_EQ(chosen, nullptr);
    } else {
        ASSERT_NE(chosen, nullptr);
        // Subtraction gives an index only if the pointer points into the actor's own list, so a
        // pointer to a copied template would not do.
        EXPECT_EQ(chosen - actor.PingTemplates().data(), c.chosen);
    }
    EXPECT_EQ(actor.PreviousPingIndex(), c.previousAfter);
    EXPECT_EQ(actor.SelectedMobaPing(), c.selected) << "the choice is kept for the next ping";
}

// The order fixes the indexes the cases rely on: OnMyWay 0, Danger 1, AssistMe 2, EnemyMissing 3.
const std::vector<EMobaPing> kFour{EMobaPing::OnMyWay, EMobaPing::Danger, EMobaPing::AssistMe,
                                   EMobaPing::EnemyMissing};

// In TheFirstOfTheKindWins, Danger is at 0 and 2 and the previous index is 1; the result is 0,
// which also replaces the 1. In the last case index 3 is outside a list of one, so nothing is
// returned and the 3 stays.
INSTANTIATE_TEST_SUITE_P(
    Cases, PingTemplateChoice,
    ::testing::Values(
        ChoiceCase{"NothingChosenTakesTheFirst", kFour, EMobaPing::None, 0, 0, 0},
        ChoiceCase{"NothingChosenRepeatsThePrevious", kFour, EMobaPing::None, 2, 2, 2},
        ChoiceCase{"AChosenKindIsRemembered", kFour, EMobaPing::AssistMe, 0, 2, 2},
        ChoiceCase{"TheFirstOfTheKindWins",
                   {EMobaPing::Danger, EMobaPing::OnMyWay, EMobaPing::Danger},
                   EMobaPing::Danger,
                   1,
                   0,
                   0},
        ChoiceCase{"AKindWithoutTemplateRepeatsThePrevious",
                   {EMobaPing::OnMyWay, EMobaPing::Danger},
                   EMobaPing::EnemyMissing,
                   1,
                   1,
                   1},
        ChoiceCase{"NoTemplatesNoPing", {}, EMobaPing::Danger, 0, -1, 0},
        ChoiceCase{
            "APreviousIndexOutsideTheListNoPing", {EMobaPing::OnMyWay}, EMobaPing::None, 3, -1, 3}),
    vyr_test::CaseName<ChoiceCase>);

}  // namespace
