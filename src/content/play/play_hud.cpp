#include "content/play/play_hud.h"

#include "content/match/game_manager.h"
#include "content/match/shared_assets.h"

namespace VYR::Content {

namespace {
// Stops the HUD's clocks at the match's end time, so they agree with the end panel.
class HudClockStop final : public platform::Component {
  public:
    Hud::HudPanelsObjects panels;

  protected:
    void Start() override {
        if (GameManager* manager = GameManager::Of(world()))
            Listen(manager->gameEnded,
                   [this](::Team, double seconds) { panels.StopClocks(seconds); });
    }
};
}  // namespace

Hud::HudPanelsObjects BuildPlayHudPanels(platform::World& world) {
    SharedAssets* assets = SharedAssets::Of(world);
    if (!assets) return {};
    Hud::HudPanelsObjects panels =
        Hud::BuildHudPanels(world, assets->loadingData, assets->deathEvent, kHudPanelsSortingOrder);
    if (platform::ui::Canvas* canvas = panels.canvas.Get())
        canvas->gameObject().AddComponent<HudClockStop>().panels = panels;
    return panels;
}

}  // namespace VYR::Content
