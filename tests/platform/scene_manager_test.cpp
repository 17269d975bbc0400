/*
 * Loads named scenes into a fresh World and checks which objects, scene names and log lines
 * result. A scene is a builder function registered under a name; Load and LoadAsync look it up,
 * and the tests then search the World for the objects it made.
 */
#include "platform/scenes/scene_manager.h"

#include <gtest/gtest.h>

#include <type_traits>

#include "platform/log/log.h"

using namespace platform;

TEST(SceneManager, SingleLoadReplacesScenesButKeepsKeptObjects) {
    World world;
    SceneManager& scenes = SceneManager::Of(world);
    scenes.Register("Menu", [](World& w) { w.CreateObject("menu root"); });
    scenes.Register("Match", [](World& w) { w.CreateObject("match root"); });
    scenes.Register("Extra", [](World& w) { w.CreateObject("extra root"); });

    scenes.Load("Menu");
    GameObject& keeper = world.CreateObject("loader");
    SceneManager::KeepAcrossLoads(keeper);
    Ref<GameObject> kept(&keeper);
    // A Ref reads false once its target is destroyed, so the menu root can be checked after the
    // load that removes it; a plain pointer would dangle.
    Ref<GameObject> menu(world.Find("menu root"));

    scenes.Load("Match");
    scenes.Load("Extra", LoadMode::Additive);
    EXPECT_FALSE(menu);
    EXPECT_TRUE(kept);
    EXPECT_NE(world.Find("match root"), nullptr);
    EXPECT_NE(world.Find("extra root"), nullptr);
    // The additive load joins the list behind Match without becoming the active scene.
    EXPECT_EQ(scenes.ActiveSceneName(), "Match");
    EXPECT_EQ(scenes.LoadedSceneNames(), (std::vector<std::string>{"Match", "Extra"}));
}

// Added without its world it would have none to build into.
static_assert(!std::is_default_constructible_v<SceneManager>);

TEST(SceneManager, UnknownSceneIsAnErrorNotACrash) {
    World world;
    LogCapture log;
    EXPECT_EQ(SceneManager::Of(world).Load("Nowhere"), -1);
    EXPECT_TRUE(log.Contains("\"Nowhere\" is not registered"));
    // The failed operation counts as done at once, so a caller waiting for isDone does not wait
    // forever.
    EXPECT_TRUE(SceneManager::Of(world).LoadAsync("Nowhere")->isDone);
}

TEST(SceneManager, AsyncLoadWaitsForActivation) {
    World world;
    SceneManager& scenes = SceneManager::Of(world);
    int built = 0;
    scenes.Register("Match", [&](World&) { ++built; });
    auto op = scenes.LoadAsync("Match");
    // Withheld before time advances: progress then halts at 0.9 and the builder is not run.
    op->allowSceneActivation = false;
    world.Advance(0.5);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_EQ(built, 0);
    op->allowSceneActivation = true;
    world.Step(1.0f / 60);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(built, 1);
}

TEST(SceneManager, ALoadAskedForWhileBuildingRunsOnceTheSceneIsComplete) {
    World world;
    SceneManager& scenes = SceneManager::Of(world);
    std::vector<std::string> trace;
    int menuId = 0;
    scenes.Register("Splash", [&](World& w) {
        w.CreateObject("splash");
        menuId = scenes.Load("Menu");  // a splash that moves straight on
        trace.push_back("splash built");
    });
    scenes.Register("Menu", [&](World& w) {
        w.CreateObject("menu");
        trace.push_back("menu built");
    });
    auto sub = scenes.OnSceneLoaded.Subscribe(
        [&](const std::string& n) { trace.push_back("loaded " + n); });
    const int splashId = scenes.Load("Splash");
    // The Load inside the Splash builder returns its id at once, but Menu is built after Splash's
    // loaded notification has gone out. Both scenes are finished before the outer Load returns.
    EXPECT_EQ(trace, (std::vector<std::string>{"splash built", "loaded Splash", "menu built",
                                               "loaded Menu"}));
    EXPECT_GT(menuId, splashId);
    EXPECT_EQ(scenes.ActiveSceneName(), "Menu");
    EXPECT_EQ(scenes.LoadedSceneNames(), (std::vector<std::string>{"Menu"}));
    EXPECT_EQ(world.Find("splash"), nullptr);
    ASSERT_NE(world.Find("menu"), nullptr);
    // The id handed out before Menu was built is the one its objects carry.
    EXPECT_EQ(world.Find("menu")->SceneId(), menuId);
}
