// vyr map's lane names stand beside the road each names, where the chosen team's player sees it:
// lanes are named from HELL's side, so HEAVEN's "Top" is on the right of its picture.
#include "map_lane_labels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/map/map_loader.h"
#include "support/case_names.h"

namespace {

using vyr_test::PrintTo;

enum class Side { Left, Middle, Right };
void PrintTo(Side side, std::ostream* os) {
    *os << (side == Side::Left ? "left" : side == Side::Middle ? "middle" : "right");
}

struct LabelCase {
    const char* name;
    ::Team team;
    std::size_t lane;  // Top 0, Mid 1, Bot 2
    Side side;         // of the picture's width the label's centre falls in (thirds)
};

class LaneLabelPlacement : public ::testing::TestWithParam<LabelCase> {};

TEST_P(LaneLabelPlacement, StandsBesideItsRoadOnTheTeamsSide) {
    const LabelCase& c = GetParam();
    const auto loaded =
        VYR::Content::LoadMapLayout(std::string(VYR_DATA_DIR) + "/maps/jungle.json");
    ASSERT_TRUE(loaded) << loaded.status.Message();
    const VYR::Content::MapLayout& map = *loaded.layout;
    const vyr_app::MapView view(c.team, map.BoundsMin(), map.BoundsMax(), 0.125f);
    const vyr_app::LaneLabel label = vyr_app::LaneLabels(map, view)[c.lane];

    EXPECT_EQ(label.name, map.lanes[c.lane].name);
    const float third = view.Extent().x / 3.0f;
    const Side side = label.centre.x < third          ? Side::Left
                      : label.centre.x < 2.0f * third ? Side::Middle
                                                      : Side::Right;
    EXPECT_EQ(side, c.side) << "label at x " << label.centre.x << " of " << view.Extent().x;

    // Beside the road: no farther from it than the inset (and a little for the bends).
    const std::vector<glm::vec2> road = view.Px(map.lanes[c.lane].waypoints);
    float nearest = 1e9f;
    for (std::size_t i = 1; i < road.size(); ++i) {
        const glm::vec2 a = road[i - 1], ab = road[i] - a;
        const float t = glm::clamp(glm::dot(label.centre - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
        nearest = std::min(nearest, glm::distance(a + t * ab, label.centre));
    }
    EXPECT_LE(nearest, view.Len(vyr_app::kLaneLabelInset * 1.1f));
}

INSTANTIATE_TEST_SUITE_P(
    Teams, LaneLabelPlacement,
    ::testing::Values(LabelCase{"HeavenTopOnTheRight", ::Team::HEAVEN, 0, Side::Right},
                      LabelCase{"HeavenMidInTheMiddle", ::Team::HEAVEN, 1, Side::Middle},
                      LabelCase{"HeavenBotOnTheLeft", ::Team::HEAVEN, 2, Side::Left},
                      LabelCase{"HellTopOnTheLeft", ::Team::HELL, 0, Side::Left},
                      LabelCase{"HellMidInTheMiddle", ::Team::HELL, 1, Side::Middle},
                      LabelCase{"HellBotOnTheRight", ::Team::HELL, 2, Side::Right}),
    vyr_test::CaseName<LabelCase>);

}  // namespace
