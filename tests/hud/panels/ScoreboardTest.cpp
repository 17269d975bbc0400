// The scoreboard of a default match (three heroes a side): shown while Tab is held and toggled by
// its button; a row per hero, the player's side first and its own row marked, the numbers
// following the heroes while it is open; the towers each side has left.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "actors/hero/VYR_Hero_Actor.h"
#include "actors/tower/VYR_Nexus_Actor.h"
#include "content/play/play_scene.h"
#include "hud/panels/HudPanelsLayout.h"
#include "hud/panels/openers/PanelOpenerInputs.h"
#include "platform/input/input_system.h"
#include "platform/scene/screen.h"
#include "platform/scene/world.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"

namespace {

using VYR::Actor::Hero::VYR_Hero_Actor;
namespace ui = platform::ui;

// Drives a whole play scene through its input and UI services and reads the outcome back from the
// scoreboard's view. Each test builds a Match of its own, whose constructor lets the scene settle,
// and stops at once if no hero came out of it. The helpers step the world after each key or
// pointer change, and the tests do the same after changing a hero or tower, so what they read is
// the state some frames later. Tower counts are compared with a count taken from the world itself,
// not with a fixed number.
constexpr float kFrame = 1.0f / 60.0f;

struct Match {
    platform::World world{{.seed = 9}};
    VYR::Content::PlayScene scene;
    VYR_Hero_Actor* hero = nullptr;

    // A failed build is reported with EXPECT, as gtest's ASSERT macros cannot return from a
    // constructor. It then leaves hero null, which is why each test begins with
    // ASSERT_TRUE(m.hero).
    Match() {
        world.AddService<platform::Screen>(glm::ivec2(1280, 720));
        VYR::Content::PlaySceneOptions o;
        o.match.dataRoot = VYR_DATA_DIR;
        o.match.team = ::Team::HELL;
        scene = VYR::Content::BuildPlayScene(world, o);
        EXPECT_TRUE(scene.hero) << scene.status.Message();
        if (!scene.hero) return;
        hero = scene.hero->GetComponent<VYR_Hero_Actor>();
        // The same 1280 by 720 as the Screen service above, so that the rect centres Click
        // computes and the pointer positions it sends share one coordinate space.
        world.GetService<ui::EventSystem>()->SetScreenSize({1280, 720});
        Run(0.2f);
    }
    void Run(float seconds) {
        // Steps while the summed time is below the request, so Run(2 * kFrame) makes two steps, at
        // t = 0 and t = kFrame. A part of a frame left over costs a whole step, and zero seconds
        // makes none.
        for (float t = 0; t < seconds; t += kFrame) world.Step(kFrame);
    }
    void Tab(bool down) {
        world.GetService<platform::InputSystem>()->WriteButton("<Keyboard>/tab", down);
        Run(3 * kFrame);
    }
    void Click(const char* name) {
        // The point is taken before the press and used for the release too. The named object must
        // exist and have a RectTransform, since both lookups are dereferenced directly.
        const glm::vec2 at =
            world.Find(name)->GetComponent<ui::RectTransform>()->ScreenRect().Center();
        auto* events = world.GetService<ui::EventSystem>();
        events->PointerDown(0, at);
        // A frame between press and release keeps the two from falling into the same step.
        world.Step(kFrame);
        events->PointerUp(0, at);
        Run(2 * kFrame);
    }
    bool Shown() const { return scene.panels.scoreboard->IsContentShown(); }
};

TEST(Scoreboard, IsShownWhileTabIsHeld) {
    Match m;
    ASSERT_TRUE(m.hero);
    EXPECT_FALSE(m.Shown());
    m.Tab(true);
    EXPECT_TRUE(m.Shown());
    m.Run(1.0f);
    EXPECT_TRUE(m.Shown()) << "as long as it is held";
    m.Tab(false);
    EXPECT_FALSE(m.Shown());
}

TEST(Scoreboard, ItsButtonOpensAndClosesIt) {
    Match m;
    ASSERT_TRUE(m.hero);
    m.Click("ScoreButton");
    EXPECT_TRUE(m.Shown());
    m.Click("StatsButton");
    EXPECT_FALSE(m.Shown()) << "one panel of the slot at a time";
    EXPECT_TRUE(m.scene.panels.heroStats->IsContentShown());
    m.Click("ScoreButton");
    EXPECT_TRUE(m.Shown());
    EXPECT_FALSE(m.scene.panels.heroStats->IsContentShown());
    m.Click("ScoreButton");
    EXPECT_FALSE(m.Shown());
}

TEST(Scoreboard, ListsEveryHeroThePlayersSideFirstWithItsNumbers) {
    Match m;
    ASSERT_TRUE(m.hero);
    m.Tab(true);
    const auto& view = *m.scene.panels.scoreboardView;
    const auto heroes = view.Heroes();
    ASSERT_EQ(heroes.size(), 6u);
    EXPECT_EQ(heroes.front(), m.hero);
    // Match puts the player on HELL, so rows 0 to 2 are HELL and rows 3 to 5 HEAVEN.
    for (std::size_t i = 0; i < heroes.size(); ++i)
        EXPECT_EQ(heroes[i]->Team(), i < 3 ? ::Team::HELL : ::Team::HEAVEN) << i;
    const auto& rows = view.Rows();
    ASSERT_EQ(rows.size(), 6u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].name->GetText(), heroes[i]->ActorName());
        EXPECT_EQ(rows[i].you->gameObject().ActiveSelf(), i == 0) << "only the own row is marked";
    }
    // The board is already open here, so the new numbers can appear only if it refreshes while
    // shown. Row and hero indices match, which makes heroes[4], of the other side, the source of
    // row 4.
    m.hero->SetHeroKills(3);
    m.hero->SetDeaths(1);
    m.hero->SetHeroAssists(2);
    m.hero->SetMinionKills(17);
    m.hero->SetCurrentGold(845);
    heroes[4]->SetDeaths(2);
    m.Run(2 * kFrame);
    const auto cell = [&](std::size_t row, VYR::Hud::ScoreColumn column) {
        return rows[row].cells[static_cast<std::size_t>(column)]->GetText();
    };
    using C = VYR::Hud::ScoreColumn;
    EXPECT_EQ(cell(0, C::Kills), "3");
    EXPECT_EQ(cell(0, C::Deaths), "1");
    EXPECT_EQ(cell(0, C::Assists), "2");
    EXPECT_EQ(cell(0, C::MinionKills), "17");
    EXPECT_EQ(cell(0, C::Gold), "845");
    EXPECT_EQ(cell(0, C::Level), std::to_string(m.hero->CurrentLevel()));
    EXPECT_EQ(cell(4, C::Deaths), "2");
}

TEST(Scoreboard, CountsTheTowersEachSideHasLeft) {
    Match m;
    ASSERT_TRUE(m.hero);
    // Index 0 is HEAVEN and index 1 the other side, the same order as towersLeft.
    std::array<int, 2> towers{0, 0};
    VYR::Actors::Tower::VYR_Tower_Actor* heavenTower = nullptr;
    for (auto* t : m.world.FindComponents<VYR::Actors::Tower::VYR_Tower_Actor>()) {
        // A nexus can be among the tower components found but is not part of the count.
        if (dynamic_cast<VYR::Actors::Tower::VYR_Nexus_Actor*>(t)) continue;
        ++towers[t->Team() == ::Team::HEAVEN ? 0 : 1];
        if (t->Team() == ::Team::HEAVEN) heavenTower = t;
    }
    ASSERT_GT(towers[0], 0);
    ASSERT_TRUE(heavenTower);
    m.Tab(true);
    const auto& left = m.scene.panels.scoreboardView->towersLeft;
    EXPECT_EQ(left[0]->Arguments(), (std::vector<std::string>{std::to_string(towers[0])}));
    EXPECT_EQ(left[1]->Arguments(), (std::vector<std::string>{std::to_string(towers[1])}));
    EXPECT_EQ(left[0]->gameObject().GetComponent<ui::Text>()->GetText(),
              "Heaven towers: " + std::to_string(towers[0]));
    // The tower is killed, not destroyed, so the count has to go by its health and not by the
    // objects in the world.
    heavenTower->SetHitPoint(0);
    m.Run(2 * kFrame);
    EXPECT_EQ(left[0]->Arguments(), (std::vector<std::string>{std::to_string(towers[0] - 1)}));
}

}  // namespace
