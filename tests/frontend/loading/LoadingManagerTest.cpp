// The match loader: the graphics map and then the logic map stream in behind the canvas, the
// canvas hides a second after the graphics map, the hero spawns after the logic map; with both
// loads off the hero spawns at once and the slider routine ends at its first step. The
// progress reads whole percentages followed by "%".
#include <gtest/gtest.h>

#include <vector>

#include "frontend/FrontendTestSupport.h"
#include "frontend/loading/LoadingManager.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "support/case_names.h"

using VYR::Frontend::LoadingManager;

namespace {

// Drives the LoadingManager through its loads frame by frame and records when things happen. Make
// builds the canvas, slider, progress text and ally holder, wires them to the manager and
// activates it; the tests then step the world and compare event times, load counts and spawns. The
// spawner callback writes into the fixture, so it shows both how often and when the hero spawned.
// ProgressLabel is tested apart, without a world.
struct Loader : ::testing::Test {
    vyr_test::FrontendWorld fw{"loader", {"MapJungle_Graphics", "MapJungle_Logic"}};
    std::shared_ptr<VYR::SO_LoadingData> data = std::make_shared<VYR::SO_LoadingData>();
    platform::GameObject* canvas = nullptr;
    platform::ui::Slider* slider = nullptr;
    platform::ui::Text* progress = nullptr;
    platform::GameObject* allies = nullptr;
    int spawns = 0;
    // Minus one means not spawned yet, as world time does not go below zero.
    double spawnedAt = -1.0;

    LoadingManager& Make(bool graphics, bool logic) {
        platform::World& w = fw.world;
        canvas = &w.CreateObject("canvas");
        slider = &canvas->AddComponent<platform::ui::Slider>();
        progress = &w.CreateObject("progress").AddComponent<platform::ui::Text>();
        allies = &w.CreateObject("allies");
        auto& o = w.CreateObject("LoadingManager");
        // The object stays inactive while the fields are filled, so the component does not start
        // with empty pointers or without a spawner.
        o.SetActive(false);
        auto& m = o.AddComponent<LoadingManager>();
        m.loadingData = data;
        m.loadingCanvas = canvas;
        m.slider = slider;
        m.ProgressText = progress;
        m._thumbnailsUI = allies;
        m._loadGraphics = graphics;
        m._loadLogic = logic;
        // Adae stands first here while the ally test chooses Jelina first, so the order of this
        // table cannot pass for the order chosen.
        for (const char* hero : {"Adae", "Jelina"})
            m._alliesThumbnails.push_back({hero, [](platform::GameObject&) {}});
        m.HeroSpawner = [this] {
            ++spawns;
            spawnedAt = fw.world.Time().time;
        };
        o.SetActive(true);
        return m;
    }
};

TEST_F(Loader, WithBothLoadsOffTheHeroSpawnsAtOnceAndTheSliderRoutineEndsAtItsFirstStep) {
    LoadingManager& m = Make(false, false);
    fw.world.Step(1.0f / 60.0f);
    EXPECT_EQ(spawns, 1);
    EXPECT_FALSE(m.SliderRunning());
    // The sum is zero only if neither map was loaded, as counts are not negative.
    EXPECT_EQ(fw.loads["MapJungle_Graphics"] + fw.loads["MapJungle_Logic"], 0)
        << "both scenes count as present";
}

TEST_F(Loader, TheMapsStreamInOrderTheCanvasHidesASecondAfterTheGraphicsMapThenTheHeroSpawns) {
    LoadingManager& m = Make(true, true);
    double graphicsAt = -1.0, logicAt = -1.0;
    std::vector<std::string> order;
    // Both handlers note the world's time and add to one shared list, so the order of the two
    // events can be checked as well as their distance.
    platform::Subscription g = m.GameMapGaphicsLoaded.Subscribe([&] {
        graphicsAt = fw.world.Time().time;
        order.push_back("graphics");
    });
    platform::Subscription l = m.GameMapLogicLoaded.Subscribe([&] {
        logicAt = fw.world.Time().time;
        order.push_back("logic");
    });
    fw.world.Step(1.0f / 60.0f);
    EXPECT_TRUE(m.loadingBool);
    EXPECT_TRUE(m.SliderRunning());
    fw.Run(0.3);
    EXPECT_GT(slider->Value(), 0.0f) << "the slider moves while the maps load";
    EXPECT_EQ(fw.loads["MapJungle_Graphics"], 1);
    // 0.3 seconds in, the graphics map has been loaded once while the logic map is still
    // untouched, so the two do not load side by side.
    EXPECT_EQ(fw.loads["MapJungle_Logic"], 0) << "the logic map waits for the graphics map";
    double hiddenAt = -1.0;
    while (fw.world.Time().time < 5.0) {
        fw.world.Step(1.0f / 60.0f);
        // Only the first frame with a hidden canvas is kept; the check for a negative value stops
        // later frames from overwriting it.
        if (hiddenAt < 0.0 && !canvas->ActiveSelf()) hiddenAt = fw.world.Time().time;
    }
    EXPECT_EQ(order, (std::vector<std::string>{"graphics", "logic"}));
    EXPECT_GT(logicAt, graphicsAt);
    // The tolerance of 0.05 seconds is three frames of 1/60 second, since hiding can only be seen
    // at a frame's end.
    EXPECT_NEAR(hiddenAt - graphicsAt, 1.0, 0.05);
    EXPECT_EQ(spawns, 1);
    // Equal times mean that the hero spawns in the same frame in which the logic map reports
    // itself loaded.
    EXPECT_NEAR(spawnedAt, logicAt, 1e-9);
    EXPECT_FALSE(m.loadingBool);
    EXPECT_FALSE(m.SliderRunning());
}

TEST_F(Loader, EveryChosenAllyGetsAThumbnailInTheOrderChosen) {
    // Jelina is chosen twice and gets two thumbnails; Nobody has no entry in the manager's table
    // and is skipped without leaving a gap.
    data->allyHeroes = {"Jelina", "Adae", "Jelina", "Nobody"};
    Make(false, false);
    fw.world.Step(1.0f / 60.0f);
    std::vector<std::string> names;
    for (const platform::Transform* child : allies->transform().Children())
        names.push_back(child->gameObject().Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Jelina", "Adae", "Jelina"}));
}

struct ProgressCase {
    const char* name;
    float value;
    const char* text;
};
using vyr_test::PrintTo;

class ProgressText : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(ProgressText, ShowsWholePercentFollowedByThePercentSign) {
    EXPECT_EQ(LoadingManager::ProgressLabel(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Loader, ProgressText,
                         ::testing::Values(ProgressCase{"empty", 0.0f, "0%"},
                                           ProgressCase{"example", 0.57f, "57%"},
                                           ProgressCase{"rounds_down", 0.574f, "57%"},
                                           ProgressCase{"rounds_up", 0.5762f, "58%"},
                                           ProgressCase{"full", 1.0f, "100%"}),
                         vyr_test::CaseName<ProgressCase>);

}  // namespace
