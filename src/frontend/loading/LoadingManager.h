// The match loader of the player scene: streams the graphics map and then the logic map into
// it behind the loading canvas (a slider moving towards full and its whole-percent text, the
// name of the scene being loaded), then spawns the player's hero.
//
// Each map is streamed by a frame routine: an additive load held before activation, "Loading :
// <scene> " while it is below 0.9, activation and half a second, then the scene's done event;
// one second after that the canvas hides and the slider stops. The logic map starts on the
// graphics map's done event, so the canvas hides one second after the graphics map even while
// the logic map still loads. With a load switched off its scene counts as already present and
// its done event is raised at once.
//
// Ally placement: the allies take the free spawn points of their teams and walk the logic
// map's navmesh, so they cannot stand before that map exists, and the player's hero must take
// its spawn point first; `spawnHero` places them right after the hero (content/match's
// StartMatch). The loader itself shows a thumbnail of each chosen ally, in the order chosen.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "factories/hero/SO_LoadingData.h"
#include "platform/events/event.h"
#include "platform/refs/ref.h"
#include "platform/routines/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/object_template.h"
#include "platform/ui/localized_text.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace VYR::Frontend {

class LoadingManager : public platform::Component {
  public:
    /// The loader created last (in any world), or null once it is gone.
    static LoadingManager* instance();
    static constexpr const char* kTextTable = "frontend";
    static constexpr const char* kLoadingSceneKey = "LoadingScene";

    std::shared_ptr<SO_LoadingData> loadingData;
    std::string gameMapGraphics = "MapJungle_Graphics";
    std::string gameMapLogic = "MapJungle_Logic";
    /// Not loaded here (the match builds its HUD with the hero).
    std::string inGameUI = "InGameUI";
    /// Shows "Loading : <scene> " (frontend/LoadingScene) while a map streams.
    platform::Ref<platform::ui::LocalizedText> loadingStatus;
    platform::Ref<platform::ui::Slider> slider;
    platform::Ref<platform::ui::Text> ProgressText;
    bool loadingBool = false;
    platform::Ref<platform::GameObject> loadingCanvas;
    platform::Event<> GameMapGaphicsLoaded;
    platform::Event<> GameMapLogicLoaded;
    platform::Event<> GameUILoaded;
    /// Spawns the player's hero (the hero spawner, which saves the local player and so raises
    /// OnHeroLoaded) and dresses the match around it.
    std::function<void()> HeroSpawner;
    bool _loadGraphics = true;
    bool _loadLogic = true;
    std::vector<platform::ObjectTemplate> _heroThumbnail;
    platform::Ref<platform::GameObject> heroThumbailParent;
    /// One per hero, each named after its hero; shown under _thumbnailsUI for every ally.
    std::vector<platform::ObjectTemplate> _alliesThumbnails;
    platform::Ref<platform::GameObject> _thumbnailsUI;

    /// The text of the progress: whole percent of `value` (0..1) and "%", "57%".
    static std::string ProgressLabel(float value);

    bool SliderRunning() const { return _sliderRoutine.IsRunning(); }
    bool HeroSpawned() const { return _heroSpawned; }

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void LoadGraphicsMap();
    void LoadLogicMap();
    void SpawnHero();
    void ShowAllyThumbnails();
    platform::Routine _StreamScene(std::string sceneName, platform::Event<>* done);
    platform::Routine _SliderRoutine();

    platform::RoutineHandle _sliderRoutine;
    bool _heroSpawned = false;
};

}  // namespace VYR::Frontend
