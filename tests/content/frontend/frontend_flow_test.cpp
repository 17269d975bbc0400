// The way through the game, headless: the splash opens the main menu, "Play" opens hero
// selection, a portrait and the lock-in start the player scene, which streams both maps and
// starts the chosen match (the same ally chosen twice stands twice on each team); the fall of a
// nexus opens the game-over screen, whose "Play again" returns to hero selection and "Main
// menu" to the menu.
#include <gtest/gtest.h>

#include <string>

#include "actors/hero/VYR_Hero_Actor.h"
#include "actors/tower/VYR_Tower_Actor.h"
#include "content/frontend/frontend_scenes.h"
#include "content/frontend/game_over_screen.h"
#include "content/match/game_manager.h"
#include "content/match/shared_assets.h"
#include "frontend/FrontendTestSupport.h"
#include "frontend/SceneNames.h"
#include "frontend/gameover/GameOverScreen.h"
#include "frontend/loading/LoadingManager.h"
#include "frontend/selection/CharacterManager.h"
#include "platform/localization/localization.h"
#include "platform/ui/button.h"

using namespace VYR::Content;
namespace Frontend = VYR::Frontend;

namespace {

// Holds one world for a whole walk through the scenes. The helpers act on whatever scene is
// active, so each test must run time forward until the expected scene is up before it presses
// anything.
struct Flow : ::testing::Test {
    vyr_test::FrontendWorld fw{"flow"};
    platform::World& world = fw.world;

    // The platform is set and the scenes are registered before the first load, which asks for the
    // splash by name. Each Flow test therefore starts on the splash.
    void SetUp() override {
        world.DeviceInfo().platform = platform::PlatformKind::Desktop;
        RegisterFrontendScenes(world, FrontendOptions{VYR_DATA_DIR, false});
        platform::SceneManager::Of(world).Load(Frontend::kSplashScene);
    }
    const std::string& Scene() { return platform::SceneManager::Of(world).ActiveSceneName(); }
    /// Clicks the first live button on an object called `name`.
    void Press(const std::string& name) {
        for (platform::ui::Button* b : world.FindComponents<platform::ui::Button>())
            if (b->gameObject().Name() == name) {
                // Returns straight after the press, since pressing can switch scenes and the rest
                // of the list may belong to the old one.
                b->Press();
                return;
            }
        // FAIL leaves only this helper; the calling test carries on, and its next scene check
        // shows the consequence.
        FAIL() << "no button " << name << " in " << Scene();
    }
    // Counts by a fragment of the object name and by team. Names containing "Opponent" are left
    // out, so an opponent of the same kind as the chosen ally does not spoil the count.
    int HeroesNamed(const std::string& part, ::Team team) {
        int n = 0;
        for (const auto* h : world.FindComponents<VYR::Actor::Hero::VYR_Hero_Actor>())
            if (h->Team() == team && h->gameObject().Name().find(part) != std::string::npos &&
                h->gameObject().Name().find("Opponent") == std::string::npos)
                ++n;
        return n;
    }
    /// Selection to match: Jelina for HELL with Adae chosen twice as an ally.
    void StartMatchFromSelection() {
        // An ASSERT in here ends the helper but not the test, which is why callers check
        // LocalPlayerActor themselves before using it.
        ASSERT_EQ(Scene(), Frontend::kHeroSelectionScene);
        auto* data = SharedAssets::Of(world)->loadingData.get();
        Press("Portrait_Jelina");
        // The team is set directly on the loading data instead of through a button; the expected
        // winners and losers below depend on the player being on HELL.
        data->SetEvilTeam();
        Press("Ally_Adae");
        Press("Ally_Adae");
        Press("LockIn");
        // Long enough for the lock-in to run out and the player scene to become active; the second
        // wait lets the maps stream and the match start.
        fw.Run(10.2);
        ASSERT_EQ(Scene(), Frontend::kPlayerScene);
        fw.Run(4.0);
    }
};

TEST_F(Flow, FromTheSplashThroughAMatchAndBack) {
    // Checks the splash from both sides: still there after 1.0, gone after 3.0 in total.
    fw.Run(1.0);
    EXPECT_EQ(Scene(), Frontend::kSplashScene);
    fw.Run(2.0);
    ASSERT_EQ(Scene(), Frontend::kMainMenuScene);
    Press("Play");
    StartMatchFromSelection();

    auto* local = SharedAssets::Of(world)->loadingData->LocalPlayerActor();
    ASSERT_TRUE(local) << "the hero spawned";
    EXPECT_EQ(local->ActorName(), "Jelina");
    EXPECT_EQ(local->Team(), ::Team::HELL);
    EXPECT_EQ(HeroesNamed("AdaeHuman", ::Team::HEAVEN), 2);
    EXPECT_EQ(HeroesNamed("AdaeEvil", ::Team::HELL), 2);
    const auto loaders = world.FindComponents<Frontend::LoadingManager>();
    ASSERT_EQ(loaders.size(), 1u);
    EXPECT_FALSE(loaders.front()->loadingCanvas->ActiveSelf()) << "the loading canvas is gone";

    // The player is on HELL, so the fall of HEAVEN's nexus has to count as a victory.
    auto* nexus = dynamic_cast<VYR::Actors::Tower::VYR_Tower_Actor*>(
        SharedAssets::Of(world)->minions.LaneMap(::Team::HEAVEN)->Nexus());
    ASSERT_TRUE(nexus);
    // Hit points are set to zero directly, without a fight; the short run afterwards gives the
    // match time to notice and open the screen.
    nexus->SetHitPoint(0);
    fw.Run(0.2);
    auto* screen = world.Find(kGameOverCanvas)->GetComponent<Frontend::GameOverScreen>();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(GameManager::Of(world)->gameOverCanvas->ActiveSelf());
    EXPECT_EQ(screen->Shown().outcome, Frontend::MatchOutcome::Victory);
    // Adds up as Jelina, two Adae on HELL, two on HEAVEN and one opponent. HeroesNamed skips that
    // last one.
    EXPECT_EQ(screen->Shown().rows.size(), 6u) << "Jelina, two Adae and their copies, the opponent";
    EXPECT_TRUE(screen->Shown().rows.front().local);

    Press("PlayAgain");
    fw.Run(0.1);
    ASSERT_EQ(Scene(), Frontend::kHeroSelectionScene);
    // The first match's allies must be gone before the second selection, which again picks Adae
    // twice.
    EXPECT_TRUE(SharedAssets::Of(world)->loadingData->allyHeroes.empty());
    StartMatchFromSelection();
    ASSERT_TRUE(SharedAssets::Of(world)->loadingData->LocalPlayerActor()) << "a second match";
    auto* hellNexus = dynamic_cast<VYR::Actors::Tower::VYR_Tower_Actor*>(
        SharedAssets::Of(world)->minions.LaneMap(::Team::HELL)->Nexus());
    // Now the player's own nexus falls, so the same screen has to report a defeat.
    hellNexus->SetHitPoint(0);
    fw.Run(0.2);
    EXPECT_EQ(
        world.Find(kGameOverCanvas)->GetComponent<Frontend::GameOverScreen>()->Shown().outcome,
        Frontend::MatchOutcome::Defeat);
    Press("MainMenu");
    fw.Run(0.1);
    EXPECT_EQ(Scene(), Frontend::kMainMenuScene);
}

// Loads the player scene directly, with no splash or selection. The third option, 3.0f, makes the
// match end by itself: it is still running after the first 3.0 and over by 6.0. As nobody called
// SetEvilTeam, the winner is HEAVEN here.
TEST(ForcedMatchEnd, AWalksMatchEndsWithTheEnemyNexusOnTime) {
    vyr_test::FrontendWorld fw{"forced_end"};
    fw.world.DeviceInfo().platform = platform::PlatformKind::Desktop;
    RegisterFrontendScenes(fw.world, FrontendOptions{VYR_DATA_DIR, false, 3.0f});
    platform::SceneManager::Of(fw.world).Load(Frontend::kPlayerScene);
    fw.Run(3.0);  // the maps stream, the match starts
    GameManager* manager = GameManager::Of(fw.world);
    ASSERT_TRUE(manager);
    EXPECT_FALSE(manager->HasEnded());
    fw.Run(3.0);
    EXPECT_TRUE(manager->HasEnded());
    EXPECT_EQ(manager->Winner(), ::Team::HEAVEN);
}

TEST_F(Flow, WithoutALockInSelectionReturnsToTheMainMenu) {
    // The same 3.0 in total that the first test needs to get past the splash.
    fw.Run(3.0);
    Press("Play");
    // Brackets the selection time limit: still selecting at 58.5 after "Play", back in the menu by
    // 59.5.
    fw.Run(58.5);
    EXPECT_EQ(Scene(), Frontend::kHeroSelectionScene);
    fw.Run(1.0);
    EXPECT_EQ(Scene(), Frontend::kMainMenuScene);
}

}  // namespace
