/*
 * Builds the loading screen, hands its widgets to a LoadingManager and gives that manager the
 * callback which starts the match. The choices travel in the loading data of the shared assets:
 * StartChosenMatch reads hero, team, allies and lanes from there when the callback runs, not when
 * the screen is built. BuildMapGraphicsScene installs those assets, and without them no match is
 * started. The thumbnails are passed as templates, one per hero of the catalogue, and a small
 * layout component centres whatever ends up in the allies' row.
 */
#include "content/frontend/player_scene.h"

#include <array>

#include "content/frontend/forced_match_end.h"
#include "content/frontend/frontend_scenes.h"
#include "content/frontend/frontend_widgets.h"
#include "content/frontend/hero_selection_panels.h"
#include "content/heroes/hero_catalogue.h"
#include "content/match/shared_assets.h"
#include "content/play/play_scene.h"
#include "frontend/SceneNames.h"
#include "frontend/loading/LoadingManager.h"
#include "frontend/loading/VYR_LoadingTips.h"
#include "platform/log/log.h"

namespace VYR::Content {

namespace {

using namespace FrontendUi;
namespace ui = platform::ui;

constexpr std::array<const char*, 6> kTips{"Tip1", "Tip2", "Tip3", "Tip4", "Tip5", "Tip6"};

/// Lays its children out in a centred row (the allies' thumbnails, added as the loader shows
/// them).
class ThumbnailRow : public platform::Component {
  public:
    float spacing = 64.0f;

  protected:
    // Runs every frame because children arrive while loading goes on. The row is centred on zero:
    // three children with a spacing of 64 land at -64, 0 and 64, a single one at 0. With no
    // children the start value means nothing, but the loop does not run either. A child without a
    // RectTransform is left alone, yet its slot stays empty.
    void LateUpdate() override {
        const auto& children = transform().Children();
        const float first = -0.5f * spacing * static_cast<float>(children.size() - 1);
        for (std::size_t i = 0; i < children.size(); ++i)
            if (auto* r = children[i]->gameObject().GetComponent<ui::RectTransform>())
                r->SetAnchoredPosition({first + spacing * static_cast<float>(i), 0.0f});
    }
};

// Describes a thumbnail without creating it: the function runs later on the object made from the
// template. Hero and size are therefore captured by value, as the arguments are gone by then.
platform::ObjectTemplate Thumbnail(::Heroes hero, float size) {
    return {HeroName(hero), [hero, size](platform::GameObject& o) {
                auto& rect = o.AddComponent<ui::RectTransform>();
                rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
                rect.SetSizeDelta(glm::vec2(size));
                auto& image = o.AddComponent<ui::Image>();
                image.SetSprite("circle");
                image.SetColor(HeroColour(hero));
                image.SetRaycastTarget(false);
            }};
}

/// The match the loading data describes, started in the streamed scenes.
void StartChosenMatch(platform::World& world, const std::filesystem::path& dataRoot,
                      float winAfterSeconds) {
    const SharedAssets* assets = SharedAssets::Of(world);
    // No assets means no choices to read, so the call ends without starting a match.
    if (!assets) return;
    const SO_LoadingData& data = *assets->loadingData;
    PlaySceneOptions options;
    options.match.dataRoot = dataRoot;
    options.match.hero = data.SelectedHero;
    options.match.team = data.SelectedTeam;
    options.match.allies = data.allyHeroes;
    options.match.adaeLane = data.AIAdaeLane;
    options.match.jelinaLane = data.AIJelinaLane;
    options.match.logicSceneLoaded = true;
    // A scene without a hero counts as a failed start. The return also keeps the forced end from
    // being set up for a match that does not exist.
    if (const PlayScene scene = BuildPlayScene(world, options); !scene.hero) {
        platform::Log::Error("the match could not start: " + scene.status.Message());
        return;
    }
    if (winAfterSeconds > 0.0f) FellEnemyNexusAfter(world, data.SelectedTeam, winAfterSeconds);
}

}  // namespace

void BuildMapGraphicsScene(platform::World& world, const std::filesystem::path& dataRoot) {
    // Created before the install, so an object with the scene's name exists even if reading the
    // data fails; the failure is logged and the scene stays.
    world.CreateObject(Frontend::kMapGraphicsScene);
    if (platform::Status installed = SharedAssets::Install(world, dataRoot); !installed)
        platform::Log::Error(std::string(Frontend::kMapGraphicsScene) + ": " + installed.Message());
}

void BuildPlayerScene(platform::World& world, const std::filesystem::path& dataRoot,
                      float winAfterSeconds) {
    EnsureScreenServices(world);
    // Order 60 lies above the 50 of a match's settings canvas, so the loading canvas covers the
    // match's front end for as long as it is shown.
    platform::GameObject& root = ScreenCanvas(world, kLoadingCanvas, 60).gameObject();
    Panel(Fill(world, "Backdrop", root), kBackdrop, true);
    Caption(world, "Title", root, Place{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 190}, {800, 70}}, "Loading",
            48);
    ui::LocalizedText& status =
        Caption(world, "LoadingStatus", root,
                Place{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, -40}, {800, 36}}, "Loading", 22);
    ui::Slider& slider =
        HorizontalSlider(world, "Progress", root,
                         Place{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, -90}, {700, 26}}, 0, 1, false);
    // The slider only displays progress from 0 to 1, so the player must not be able to drag it.
    slider.SetInteractable(false);
    ui::Text& progress = PlainText(world, "ProgressText", root,
                                   Place{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, -130}, {200, 40}}, 26);
    // Uses the manager's own formatting, so the label has a proper value before any progress is
    // reported.
    progress.SetText(Frontend::LoadingManager::ProgressLabel(0.0f));
    ui::LocalizedText& tip =
        Caption(world, "Tip", root, Place{{0.5f, 0}, {0.5f, 0}, {0, 60}, {1100, 40}}, "Tip1", 22);
    tip.GetComponent<ui::Text>()->SetColor(kFaintText);
    auto& tips = tip.gameObject().AddComponent<Frontend::VYR_LoadingTips>();
    tips.tipsText = platform::Ref<ui::LocalizedText>(&tip);
    tips.tipsTable = kTable;
    // These are text keys looked up in kTable, not the tips themselves. The caption above starts
    // with the first of them.
    tips.tips.assign(kTips.begin(), kTips.end());
    platform::GameObject& heroThumbnail =
        Box(world, "HeroThumbnail", root, Place{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 70}, {120, 120}})
            .gameObject();
    platform::GameObject& allies =
        Box(world, "AllyThumbnails", root, Place{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, -200}, {60, 60}})
            .gameObject();
    allies.AddComponent<ThumbnailRow>();

    platform::GameObject& loaderObject = world.CreateObject("LoadingManager");
    loaderObject.SetActive(false);  // wakes once its fields are set
    auto& loader = loaderObject.AddComponent<Frontend::LoadingManager>();
    // The assets may not be installed yet when the screen is built; the field then keeps its
    // default.
    if (const SharedAssets* assets = SharedAssets::Of(world))
        loader.loadingData = assets->loadingData;
    loader.loadingStatus = platform::Ref<ui::LocalizedText>(&status);
    loader.slider = platform::Ref<ui::Slider>(&slider);
    loader.ProgressText = platform::Ref<ui::Text>(&progress);
    loader.loadingCanvas = platform::Ref<platform::GameObject>(&root);
    loader.heroThumbailParent = platform::Ref<platform::GameObject>(&heroThumbnail);
    loader._thumbnailsUI = platform::Ref<platform::GameObject>(&allies);
    // Both lists are filled in one pass, so the same index means the same hero in each, in
    // catalogue order. The sizes follow the layout: 110 fits the 120 box of the hero, and 50
    // leaves 14 between allies in a row spaced by 64.
    for (const HeroCatalogueEntry& entry : HeroCatalogue()) {
        loader._heroThumbnail.push_back(Thumbnail(entry.hero, 110.0f));
        loader._alliesThumbnails.push_back(Thumbnail(entry.hero, 50.0f));
    }
    // The path is copied into the callback, since it runs after this function has returned and the
    // caller's path may be gone. The world is held by reference and has to outlive the loader.
    loader.HeroSpawner = [&world, dataRoot, winAfterSeconds] {
        StartChosenMatch(world, dataRoot, winAfterSeconds);
    };
    loaderObject.SetActive(true);
}

}  // namespace VYR::Content
