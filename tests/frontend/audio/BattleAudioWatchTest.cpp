// What counts as a battle for the music: hits between the local hero and enemy heroes only.
#include <gtest/gtest.h>

#include "abilities/kits/KitTestScene.h"
#include "actors/abilities/adae/VYR_Adae_C1_Actor.h"
#include "core/types/DamageInt.h"
#include "frontend/audio/BattleAudioWatch.h"

namespace {

using namespace kit_test;
using VYR::Frontend::AudioManagerGameplay;
using VYR::Frontend::BattleAudioWatch;

// Checks when the InBattle flag on the music manager is raised by a BattleAudioWatch attached to
// jelina. The shared scene spawns jelina, creates the manager and links the watch to it; members
// are built in declaration order, so both exist when the constructor body runs. Each test then
// adds other heroes and causes a hit, through a real cast or by setting the last enemy hit
// directly.
struct Duel : KitScene {
    VYR_Hero_Actor& jelina = Spawn(::Heroes::Jelina, ::Team::HEAVEN, HeroControl::AI, {10, 0, -10});
    AudioManagerGameplay& manager =
        world.CreateObject("MatchAudio").AddComponent<AudioManagerGameplay>();

    Duel() {
        jelina.gameObject().AddComponent<BattleAudioWatch>().manager =
            platform::Ref<AudioManagerGameplay>(&manager);
    }
};

TEST(BattleAudioWatch, AnEnemyHerosAbilityHittingTheLocalHeroIsABattle) {
    Duel s;
    VYR_Hero_Actor& adae = s.Spawn(::Heroes::Adae, ::Team::HELL, HeroControl::AI,
                                   s.jelina.Transform().Position() - glm::vec3(3, 0, 0));
    // Three units from an enemy with no cast, so nearness alone must leave the flag down.
    s.Frames(5);
    EXPECT_FALSE(s.manager.InBattle) << "standing near an enemy is not yet a battle";
    auto& c1 =
        dynamic_cast<VYR::Actors::Abilities::VYR_Adae_C1_Actor&>(*adae.HeroAbilities().at(0).Get());
    KitScene::Cast(c1);
    s.Frames(40);
    // Damage has to be proven first: had the cast missed, the flag check below would say nothing
    // about the watch.
    ASSERT_LT(s.jelina.HitPoint(), s.jelina.MaxHitPoint()) << "the cast landed";
    EXPECT_TRUE(s.manager.InBattle);
}

TEST(BattleAudioWatch, AHitLandedOnAnEnemyHeroCountsAndOnAnAllyNot) {
    Duel s;
    VYR_Hero_Actor& ally = s.Spawn(::Heroes::Adae, ::Team::HEAVEN, HeroControl::AI, {14, 0, -10});
    // Set directly and read back without running a frame, so the watch has to judge the hit during
    // this call.
    s.jelina.SetLastEnemyHit(&ally);
    EXPECT_FALSE(s.manager.InBattle) << "an ally";
    EXPECT_FALSE(BattleAudioWatch::IsBattle(s.jelina, nullptr));
    VYR_Hero_Actor& enemy = s.Spawn(::Heroes::Adae, ::Team::HELL, HeroControl::AI, {14, 0, -14});
    s.jelina.SetLastEnemyHit(&enemy);
    EXPECT_TRUE(s.manager.InBattle) << "an enemy hero";
}

}  // namespace
