/*
 * Checks by listening that a recall is heard while it runs and is silent before the cast and after
 * the cancel. A spawned hero's recall ability gets an audio source and the hum view, then is cast
 * and broken off by movement. FrameHeard keeps world and sound in step: it advances the world a
 * frame, then plays the matching buffers, so a reading belongs to a known moment of the cast.
 */
#include <gtest/gtest.h>

#include "abilities/generic/RecallHumView.h"
#include "abilities/kits/KitTestScene.h"
#include "actors/abilities/generic/VYR_Generic_Recall_Actor.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_test_support.h"

namespace {

using namespace kit_test;
using VYR::Actors::Abilities::VYR_Generic_Recall_Actor;

constexpr std::size_t kRecall = 1;

/// Steps the world a frame and plays what the speakers got meanwhile (a 20 ms frame is two
/// 10 ms buffers).
double FrameHeard(KitScene& s, platform::AudioService& audio) {
    s.Frames(1);
    return audio_test::Listen(audio, 2).Both();
}

TEST(RecallHumView, ARecallCastHumsFromItsStartAndIsSilentAfterItsCancel) {
    KitScene s;
    auto& audio = s.world.AddService<platform::AudioService>(s.world);
    VYR_Hero_Actor& hero = s.Spawn(::Heroes::Jelina, ::Team::HEAVEN, HeroControl::AI, {10, 0, -10});
    // The listener is put at the hero's place, so distance does not weaken the hum below the 0.05
    // threshold.
    audio.SetListener({hero.Transform().Position(), {1, 0, 0}});
    auto& recall = KitScene::Generic<VYR_Generic_Recall_Actor>(hero, kRecall);
    if (!recall.IsInitialized()) recall.SetIsInitialized(true);
    recall.gameObject().AddComponent<platform::AudioSource>();
    recall.gameObject().AddComponent<VYR::Views::Abilities::RecallHumView>();
    EXPECT_EQ(FrameHeard(s, audio), 0.0) << "nothing before the cast";

    KitScene::Cast(recall);
    ASSERT_TRUE(recall.IsRunning());
    EXPECT_GT(FrameHeard(s, audio), 0.05) << "heard from the cast's first frame";
    for (int i = 0; i < 50; ++i) ASSERT_GT(FrameHeard(s, audio), 0.05) << "still channelling";

    hero.SetIsMoving(true);  // moving breaks the channel
    s.Frames(1);
    ASSERT_FALSE(recall.IsRunning());
    audio_test::Listen(audio, 1);  // the buffer the stop lands in
    for (int i = 0; i < 20; ++i) ASSERT_EQ(FrameHeard(s, audio), 0.0) << "silent after the cancel";
}

}  // namespace
