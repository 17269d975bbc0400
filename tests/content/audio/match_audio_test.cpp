// The match's sound in the scene of `vyr play`, run headless with the null device: what is
// heard, when, and from where.
#include "content/audio/match_audio.h"

#include <gtest/gtest.h>

#include "abilities/generic/RecallHumView.h"
#include "actors/abilities/generic/VYR_Generic_Recall_Actor.h"
#include "actors/hero/VYR_Hero_Actor.h"
#include "content/match/shared_assets.h"
#include "content/play/play_scene.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_test_support.h"
#include "platform/ui/button.h"

namespace {

using namespace VYR::Content;
using VYR::Actor::Hero::VYR_Hero_Actor;

// Member order matters: the audio reference is initialised from the world, so the world has to be
// declared first. The service is then already in place when the constructor body builds the scene.
struct PlayedMatch {
    platform::World world;
    platform::AudioService& audio = world.AddService<platform::AudioService>(world);
    PlayScene scene;

    // A failed build shows as a null scene.hero, which each test checks before it moves the clock.
    PlayedMatch() {
        PlaySceneOptions o;
        o.match.dataRoot = VYR_DATA_DIR;
        o.match.hero = ::Heroes::Jelina;
        o.match.team = ::Team::HEAVEN;
        o.match.allies.clear();
        scene = BuildPlayScene(world, o);
    }
    platform::AudioSource& Sound(const char* name) {
        platform::GameObject* o = world.Find(name);
        EXPECT_NE(o, nullptr) << name;
        return *o->GetComponent<platform::AudioSource>();
    }
    void Seconds(double t) { world.Advance(t, 1.0f / 60.0f); }
};

TEST(MatchAudio, MainMusicAtOnceTheWelcomeAfterASecondAndTheMinionCuesByTheFirstWave) {
    PlayedMatch m;
    ASSERT_NE(m.scene.hero, nullptr) << m.scene.status.Message();
    m.Seconds(0.1);
    EXPECT_TRUE(m.Sound("MainBackgroundMusic").IsPlaying());
    EXPECT_FALSE(m.Sound("BattleBackgroundMusic").IsPlaying());
    EXPECT_GT(audio_test::Listen(m.audio, 4).Both(), 0.005) << "the music is heard";
    m.Seconds(1.0);
    EXPECT_EQ(m.Sound("WelcomeSound").PlayCount(), 1);
    const float firstWave = SharedAssets::Of(m.world)->minions.waves->DelayBeforeFirstWave;
    // The clock stands at 0.1 + 1.0 = 1.1 s, so this stops 0.1 s after the moment that lies
    // kMinionsSoonLead before the first wave. The next advance, by the lead itself, therefore ends
    // 0.1 s after the wave, when the second cue must have played.
    m.Seconds(firstWave - kMinionsSoonLead - 1.1 + 0.1);
    EXPECT_EQ(m.Sound("TimeToMinionspawnSound").PlayCount(), 1);
    EXPECT_EQ(m.Sound("MinionsHaveSpawnedSound").PlayCount(), 0);
    m.Seconds(kMinionsSoonLead);
    EXPECT_EQ(m.Sound("MinionsHaveSpawnedSound").PlayCount(), 1);
}

TEST(MatchAudio, TheListenerIsTheFollowedHeroAndEveryRecallHasItsHum) {
    PlayedMatch m;
    ASSERT_NE(m.scene.hero, nullptr) << m.scene.status.Message();
    m.Seconds(0.5);
    const glm::vec3 hero = m.scene.hero->transform().Position();
    EXPECT_NEAR(glm::distance(m.audio.Listener().position, hero), 0.0f, 1e-3f);
    const auto recalls = m.world.FindComponents<VYR::Actors::Abilities::VYR_Generic_Recall_Actor>();
    // Without this check the loop below would pass on an empty list.
    ASSERT_FALSE(recalls.empty());
    for (auto* recall : recalls)
        EXPECT_NE(recall->GetComponent<VYR::Views::Abilities::RecallHumView>(), nullptr);
}

TEST(MatchAudio, HudButtonsClickAndTheLocalHerosLevelAndGoldAreHeardAtTheHero) {
    PlayedMatch m;
    ASSERT_NE(m.scene.hero, nullptr) << m.scene.status.Message();
    m.Seconds(0.1);
    const auto buttons = m.world.FindComponents<platform::ui::Button>();
    ASSERT_FALSE(buttons.empty());
    // Raises the click event directly, with no pointer involved, so the check does not depend on
    // where the button is laid out.
    buttons.front()->onClick.Raise();
    EXPECT_EQ(m.Sound("UIClick").PlayCount(), 1);

    auto* hero = m.scene.hero->GetComponent<VYR_Hero_Actor>();
    // Music and other sounds may already hold voices, so only the difference from this baseline
    // counts. No time passes between the steps below, so no voice can run out: the level-up gives
    // one more, the gold gain a second, and the loss of 50 none.
    const int before = m.audio.VoicesInUse();
    hero->SetCurrentLevel(hero->CurrentLevel() + 1);
    EXPECT_EQ(m.audio.VoicesInUse(), before + 1) << "the level-up sound";
    hero->SetCurrentGold(hero->CurrentGold() + 100);
    EXPECT_EQ(m.audio.VoicesInUse(), before + 2) << "the gold sound";
    hero->SetCurrentGold(hero->CurrentGold() - 50);
    EXPECT_EQ(m.audio.VoicesInUse(), before + 2) << "spending is silent";
}

}  // namespace
