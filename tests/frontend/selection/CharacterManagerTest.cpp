// Hero selection's countdown: without a lock-in it runs from 60 down to 2 and about a second
// later sends the player back to the main menu; a lock-in, even in the last seconds, sets it to
// 10 and the match's scene loads 10 seconds after the lock-in.
#include <gtest/gtest.h>

#include <vector>

#include "frontend/FrontendTestSupport.h"
#include "frontend/selection/CharacterManager.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

using VYR::Frontend::CharacterManager;
using VYR::Frontend::LoadScene;

namespace {

// Runs hero selection in simulated time and watches the timer text and the scene loads. Open wires
// a CharacterManager to its widgets and to a LoadScene that names the match's scene, then
// activates it; RunWatching steps the world and collects the texts shown. The tests press a
// portrait and lock in through the manager's own methods, in that order, because the portrait is
// what makes the lock-in button usable.
struct Selection : ::testing::Test {
    vyr_test::FrontendWorld fw{"selection", {"MainMenu", "_PlayerScene_New"}};
    std::shared_ptr<VYR::SO_LoadingData> data = std::make_shared<VYR::SO_LoadingData>();
    platform::ui::Text* timer = nullptr;
    platform::ui::Button* lockIn = nullptr;
    platform::GameObject* loadingCanvas = nullptr;
    std::vector<std::string> shown;  ///< every timer text, in order

    CharacterManager& Open() {
        platform::World& w = fw.world;
        timer = &w.CreateObject("timer").AddComponent<platform::ui::Text>();
        lockIn = &w.CreateObject("lock in").AddComponent<platform::ui::Button>();
        lockIn->SetInteractable(false);
        loadingCanvas = &w.CreateObject("loading canvas");
        loadingCanvas->SetActive(false);
        auto& load = w.CreateObject("LoadScene").AddComponent<LoadScene>();
        load.sceneName = "_PlayerScene_New";
        auto& o = w.CreateObject("CharacterManager");
        o.SetActive(false);
        auto& m = o.AddComponent<CharacterManager>();
        m._loadingData = data;
        m.timerTxt = timer;
        m._lockIn = lockIn;
        m._loadScene = &load;
        m._loadingCanvas = loadingCanvas;
        // An ally left over from before, so the first test can see that opening empties the list.
        data->allyHeroes = {"Adae"};
        o.SetActive(true);
        return m;
    }
    void RunWatching(double seconds) {
        // The small margin keeps rounding in the summed frame times from adding one more frame at
        // the end.
        const double end = fw.world.Time().time + seconds - 1e-9;
        while (fw.world.Time().time < end) {
            fw.world.Step(1.0f / 60.0f);
            // Only changes are stored: a number shown for sixty frames counts once.
            if (shown.empty() || shown.back() != timer->GetText())
                shown.push_back(timer->GetText());
        }
    }
};

TEST_F(Selection, OpeningClearsTheAlliesAndStoresTheFirstValueOnlyWithHeroes) {
    Open();
    EXPECT_TRUE(data->allyHeroes.empty());
    EXPECT_FALSE(fw.Prefs().HasKey(VYR::PreferenceKeys::loadingHeroValue))
        << "no selectable hero: nothing stored";
}

TEST_F(Selection, WithoutAHeroTheCountdownReachesTwoAndAboutASecondLaterLoadsTheMainMenu) {
    Open();
    // From 60 down to 2 takes 58 seconds, so at 58.9 the 2 is on screen and the menu is still a
    // tenth of a second away.
    RunWatching(58.9);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), "60");
    EXPECT_EQ(shown.back(), "2");
    // 60 down to 2, both included, is 59 texts; a skipped or repeated number would change the
    // count.
    EXPECT_EQ(shown.size(), 59u) << "60, 59, ... 2";
    EXPECT_EQ(fw.loads["MainMenu"], 0);
    RunWatching(0.2);
    EXPECT_EQ(fw.loads["MainMenu"], 1);
    EXPECT_NEAR(fw.loadedAt["MainMenu"], 59.0, 0.05);
    EXPECT_EQ(shown.back(), "2") << "the countdown never shows 1";
}

TEST_F(Selection, ALockInInTheLastSecondsResetsToTenAndTheMatchLoadsTenSecondsLater) {
    CharacterManager& m = Open();
    RunWatching(57.5);  // "3" was shown, "2" comes next
    ASSERT_EQ(shown.back(), "3");
    // A portrait only records the hero and enables the button; the countdown is reset by
    // SelectCharacter below.
    m.characterButtonClick(static_cast<int>(::Heroes::Jelina));
    EXPECT_TRUE(lockIn->Interactable());
    EXPECT_EQ(data->SelectedHero, ::Heroes::Jelina);
    const double lockedAt = fw.world.Time().time;
    m.SelectCharacter();
    EXPECT_FALSE(lockIn->Interactable());
    EXPECT_EQ(fw.Prefs().GetInt(VYR::PreferenceKeys::loadingHeroValue), 1);
    RunWatching(1.0);
    EXPECT_EQ(shown.back(), "10");
    // Now 9.8 seconds after the lock-in, just short of the load; the next 0.4 seconds carry the
    // time past 10.
    RunWatching(8.8);
    EXPECT_EQ(fw.loads["_PlayerScene_New"], 0);
    EXPECT_FALSE(loadingCanvas->ActiveSelf());
    RunWatching(0.4);
    EXPECT_EQ(fw.loads["_PlayerScene_New"], 1);
    EXPECT_TRUE(loadingCanvas->ActiveSelf());
    EXPECT_NEAR(fw.loadedAt["_PlayerScene_New"] - lockedAt, 10.0, 0.05);
    // About 72 seconds after opening, well past the 59 at which a player without a lock-in is sent
    // back.
    RunWatching(5.0);
    EXPECT_EQ(fw.loads["MainMenu"], 0) << "a locked-in player is never sent back";
}

TEST_F(Selection, APortraitOutsideTheHeroesIsRefused) {
    CharacterManager& m = Open();
    // An index outside the heroes leaves both the button and the stored hero as they were.
    m.characterButtonClick(7);
    EXPECT_FALSE(lockIn->Interactable());
    EXPECT_EQ(data->SelectedHero, ::Heroes::Adae);
}

}  // namespace
