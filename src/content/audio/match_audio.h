// The match's sound, built once the play scene stands:
//
//   "MatchAudio" with AudioManagerGameplay and one child per sound, each with an AudioSource:
//       "MainBackgroundMusic" (music_main) and "BattleBackgroundMusic" (music_battle), looping;
//       "UIClick" (ui_click); "WelcomeSound" (welcome); "TimeToMinionspawnSound" (minions_soon);
//       "MinionsHaveSpawnedSound" (minions_spawned)
//     timed from the wave settings: the welcome 1 s in, "minions soon" 2 s before the first
//     wave (never before the welcome), "minions have spawned" when the first wave appears
//     (DelayBeforeFirstWave after the start, as the spawners count it)
//   every ui::Button of the scene (the HUD's) plays the click when pressed
//   the local hero: BattleAudioWatch (hero-on-hero hits switch to battle music) and
//     HeroProgressAudio (level-up and gold sounds at the hero, from one TemporaryAudioManager)
//   every hero's recall model: an AudioSource and a RecallHumView beside it
//   the main camera: an AudioListener whose position is the rig's focus (the followed hero)
//
// Without an AudioService in the world all of it still runs and only records what it plays.
#pragma once

#include "camera/CameraControlsWrapper.h"
#include "frontend/audio/AudioManagerGameplay.h"
#include "platform/refs/ref.h"
#include "platform/render/camera.h"
#include "platform/scene/world.h"

namespace VYR::Content {

/// Seconds from the start of the match to the welcome sound.
inline constexpr float kWelcomeSoundTime = 1.0f;
/// Seconds the "minions soon" call comes before the first wave.
inline constexpr float kMinionsSoonLead = 2.0f;

platform::Ref<Frontend::AudioManagerGameplay> BuildMatchAudio(platform::World& world,
                                                              platform::GameObject& localHero,
                                                              platform::Camera& mainCamera,
                                                              Camera::CameraControlsWrapper* rig);

}  // namespace VYR::Content
