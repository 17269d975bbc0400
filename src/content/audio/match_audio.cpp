/*
 * Creates the sound objects of a match and connects them to the scene. BuildMatchAudio makes the
 * manager first, since the button handlers and the battle watch refer to it, and then equips the
 * local hero, the recall actors and the camera. Buttons and recall actors are searched for once,
 * so they must exist before the call; later ones get no sound from here.
 */
#include "content/audio/match_audio.h"

#include <algorithm>
#include <memory>

#include "abilities/generic/RecallHumView.h"
#include "actors/abilities/generic/VYR_Generic_Recall_Actor.h"
#include "content/match/shared_assets.h"
#include "frontend/audio/BattleAudioWatch.h"
#include "frontend/audio/HeroProgressAudio.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/clip_names.h"
#include "platform/ui/button.h"

namespace VYR::Content {

namespace {

using Frontend::AudioManagerGameplay;
using platform::GameObject;
namespace clips = platform::clips;

// Makes a child object with its own source and sets the clip without starting it.
platform::Ref<GameObject> Sound(GameObject& parent, const char* name, std::string_view clip,
                                bool loop) {
    GameObject& o = parent.world().CreateObject(name, &parent.transform());
    auto& source = o.AddComponent<platform::AudioSource>();
    source.SetClip(platform::Clip(clip));
    source.loop = loop;
    return platform::Ref<GameObject>(&o);
}

// Gives 0 when the world has no shared assets or no wave settings; the "minions have spawned" call
// is then scheduled with no delay.
float FirstWaveSeconds(const platform::World& world) {
    const SharedAssets* assets = SharedAssets::Of(world);
    return assets && assets->minions.waves ? assets->minions.waves->DelayBeforeFirstWave : 0.0f;
}

AudioManagerGameplay& Manager(platform::World& world) {
    GameObject& root = world.CreateObject("MatchAudio");
    auto& m = root.AddComponent<AudioManagerGameplay>();
    m.MainBackgroundMusic = Sound(root, "MainBackgroundMusic", clips::kMusicMain, true);
    m.BattleBackgroundMusic = Sound(root, "BattleBackgroundMusic", clips::kMusicBattle, true);
    m.UIClick = Sound(root, "UIClick", clips::kUiClick, false);
    m.WelcomeSound = Sound(root, "WelcomeSound", clips::kWelcome, false);
    m.TimeToMinionspawnSound = Sound(root, "TimeToMinionspawnSound", clips::kMinionsSoon, false);
    m.MinionsHaveSpawnedSound =
        Sound(root, "MinionsHaveSpawnedSound", clips::kMinionsSpawned, false);
    const float firstWave = FirstWaveSeconds(world);
    m.WelcomeSoundTime = kWelcomeSoundTime;
    // Counted from the welcome, not from the start. A first wave at 10 s gives 10 - 2 - 1 = 7, so
    // the call comes at 1 + 7 = 8 s. A first wave at 2 s would give -1, which is raised to 0.
    m.MinionSpawnTime = std::max(0.0f, firstWave - kMinionsSoonLead - kWelcomeSoundTime);
    const platform::Ref<AudioManagerGameplay> ref(&m);
    // Uses the full delay from the start of the match, apart from the two times set above.
    m.Invoke(
        [ref] {
            // The manager may be gone by the time the delay ends, so the reference is tested
            // first.
            if (auto* manager = ref.Get()) manager->MinionHaveSpawnedAudio();
        },
        firstWave);
    return m;
}

// The handlers hold the manager by plain reference, so they must not outlive it; they are
// registered through its own Listen.
void ClickOnButtons(platform::World& world, AudioManagerGameplay& manager) {
    for (platform::ui::Button* button : world.FindComponents<platform::ui::Button>())
        manager.Listen(button->onClick, [&manager] { manager.UIClickedAudio(); });
}

void RecallHums(platform::World& world) {
    for (auto* recall : world.FindComponents<Actors::Abilities::VYR_Generic_Recall_Actor>()) {
        GameObject& o = recall->gameObject();
        // The source goes on before the hum view, so it is already there when the view is added.
        o.AddComponent<platform::AudioSource>();
        o.AddComponent<Views::Abilities::RecallHumView>();
    }
}

void Listener(platform::Camera& camera, Camera::CameraControlsWrapper* rig) {
    auto& listener = camera.gameObject().AddComponent<platform::AudioListener>();
    // Without a rig the listener is still added, but its focus stays unset.
    if (!rig) return;
    const platform::Ref<Camera::CameraControlsWrapper> follow(rig);
    // Looks the target up on every call, so it follows a change of focused hero; it gives no
    // position when the rig is gone or follows nothing.
    listener.focus = [follow]() -> std::optional<glm::vec3> {
        const auto* r = follow.Get();
        const platform::Transform* target = r ? r->focusedTarget() : nullptr;
        if (!target) return std::nullopt;
        return target->Position();
    };
}

}  // namespace

platform::Ref<AudioManagerGameplay> BuildMatchAudio(platform::World& world, GameObject& localHero,
                                                    platform::Camera& mainCamera,
                                                    Camera::CameraControlsWrapper* rig) {
    AudioManagerGameplay& manager = Manager(world);
    ClickOnButtons(world, manager);
    localHero.AddComponent<Frontend::BattleAudioWatch>().manager =
        platform::Ref<AudioManagerGameplay>(&manager);
    // The hero's component shares ownership of this manager, so nothing else has to keep it alive.
    localHero.AddComponent<Frontend::HeroProgressAudio>().sounds =
        std::make_shared<const Frontend::TemporaryAudioManager>();
    RecallHums(world);
    Listener(mainCamera, rig);
    return platform::Ref<AudioManagerGameplay>(&manager);
}

}  // namespace VYR::Content
