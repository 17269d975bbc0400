/*
 * Runs the match load as a chain of events: Awake subscribes, Start begins the graphics map, its
 * done event starts the logic map, and that map's done event spawns the hero. Both maps go through
 * the same _StreamScene routine, while _SliderRoutine moves the bar for as long as loadingBool
 * holds. One static reference names the current loader, and a newer loader takes it over.
 */
#include "frontend/loading/LoadingManager.h"

#include <cmath>
#include <glm/common.hpp>

#include "core/settings/PlayerPreferences.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "platform/scenes/scene_manager.h"

namespace VYR::Frontend {

namespace {

platform::Ref<LoadingManager>& Instance() {
    // The game's one loader, as the design has it; worlds on other threads never make one.
    static platform::Ref<LoadingManager> loader;
    return loader;
}

void InstantiateUnder(platform::World& world, const platform::ObjectTemplate& t,
                      platform::GameObject& parent) {
    platform::GameObject& o =
        world.Instantiate(t, glm::vec3(0.0f), glm::quat(1, 0, 0, 0), &parent.transform());
    // Sets the thumbnail's own scale to 1 once it is under its parent.
    o.transform().SetLocalScale(glm::vec3(1.0f));
}

}  // namespace

LoadingManager* LoadingManager::instance() {
    return Instance().Get();
}

std::string LoadingManager::ProgressLabel(float value) {
    // Rounds to the nearest percent rather than cutting: 0.567 gives "57%" and 0.996 already gives
    // "100%".
    return std::to_string(static_cast<int>(std::lround(value * 100.0f))) + "%";
}

void LoadingManager::Awake() {
    // A newer loader replaces the earlier one instead of giving way to it.
    if (LoadingManager* previous = instance(); previous && previous != this)
        world().Destroy(previous->gameObject());
    Instance() = platform::Ref<LoadingManager>(this);
    // Subscribed in Awake because Start may raise the graphics event at once when that load is
    // switched off; a later subscription would miss it and the chain would stop.
    Listen(GameMapGaphicsLoaded, [this] { LoadLogicMap(); });
    Listen(GameMapLogicLoaded, [this] { SpawnHero(); });
    if (!loadingData) return;
    const auto hero = static_cast<std::size_t>(loadingData->SelectedHero);
    const PlayerPreferences* prefs = PlayerPreferences::Of(world());
    const std::int32_t stored = prefs ? prefs->GetInt(PreferenceKeys::loadingHeroValue) : 0;
    // The thumbnail appears only when the stored value agrees with the loading data's
    // SelectedHero. Without preferences the stored value counts as 0, so only hero 0 can match.
    if (static_cast<std::int32_t>(hero) == stored && hero < _heroThumbnail.size())
        if (platform::GameObject* parent = heroThumbailParent.Get())
            InstantiateUnder(world(), _heroThumbnail[hero], *parent);
}

void LoadingManager::OnDestroy() {
    // A replaced loader may be destroyed after its successor has registered, so it clears the
    // reference only if it is still the current one.
    if (instance() == this) Instance() = {};
}

void LoadingManager::Start() {
    platform::Device& device = world().DeviceInfo();
    device.asyncUploadTimeSlice = 50;
    device.asyncUploadBufferSize = 16;
    device.asyncUploadPersistentBuffer = true;
    LoadGraphicsMap();
    ShowAllyThumbnails();
    // Comes after LoadGraphicsMap because the slider loop ends as soon as it finds loadingBool
    // false, and it is the streaming routine that sets it.
    _sliderRoutine = StartRoutine(platform::Segment::Physics, _SliderRoutine());
}

void LoadingManager::LoadGraphicsMap() {
    if (_loadGraphics)
        StartRoutine(platform::Segment::Frame,
                     _StreamScene(gameMapGraphics, &GameMapGaphicsLoaded));
    else
        GameMapGaphicsLoaded.Raise();
}

void LoadingManager::LoadLogicMap() {
    if (_loadLogic)
        StartRoutine(platform::Segment::Frame, _StreamScene(gameMapLogic, &GameMapLogicLoaded));
    else
        GameMapLogicLoaded.Raise();
}

void LoadingManager::SpawnHero() {
    // Set even when no HeroSpawner is assigned: it records that the chain reached this step.
    _heroSpawned = true;
    if (HeroSpawner) HeroSpawner();
}

void LoadingManager::ShowAllyThumbnails() {
    platform::GameObject* parent = _thumbnailsUI.Get();
    if (!loadingData || !parent) return;
    // The outer loop keeps the allies' order. A template matches when its name occurs anywhere in
    // the ally's name, and every match gets a thumbnail.
    for (const std::string& name : loadingData->allyHeroes)
        for (const platform::ObjectTemplate& t : _alliesThumbnails)
            if (name.find(t.name) != std::string::npos) InstantiateUnder(world(), t, *parent);
}

// The scene name is taken by value because the routine goes on after its caller has returned;
// `done` points at an event of this loader.
platform::Routine LoadingManager::_StreamScene(std::string sceneName, platform::Event<>* done) {
    auto load =
        platform::SceneManager::Of(world()).LoadAsync(sceneName, platform::LoadMode::Additive);
    load->allowSceneActivation = false;
    while (load->progress < 0.9f && !load->isDone) {
        if (platform::ui::LocalizedText* t = loadingStatus.Get()) {
            t->SetEntry(kTextTable, kLoadingSceneKey);
            t->SetArguments({sceneName});
        }
        loadingBool = true;
        co_await platform::NextTick{};
    }
    load->allowSceneActivation = true;
    co_await platform::WaitSeconds{0.5f};
    while (!load->isDone) co_await platform::NextTick{};
    // Listeners run here, before the one-second wait, so the next step of the chain begins before
    // this routine hides the canvas.
    done->Raise();
    co_await platform::WaitSeconds{1.0f};
    if (platform::GameObject* canvas = loadingCanvas.Get()) canvas->SetActive(false);
    loadingBool = false;
    _sliderRoutine.Stop();
}

platform::Routine LoadingManager::_SliderRoutine() {
    while (loadingBool) {
        if (platform::ui::Slider* s = slider.Get()) {
            // Moves by a DeltaTime share of the remaining distance: at 0.5 with a step of 0.02 the
            // value becomes 0.51. The steps shrink as the bar fills, so it nears 1 without marking
            // real load progress.
            s->SetValue(glm::mix(s->Value(), 1.0f, world().Time().DeltaTime()));
            if (platform::ui::Text* t = ProgressText.Get()) t->SetText(ProgressLabel(s->Value()));
        }
        co_await platform::NextTick{};
    }
}

}  // namespace VYR::Frontend
