/*
 * Assembles the hero selection scene and hands its widgets to CharacterManager, which receives the
 * button presses. BuildHeroSelectionScene sets up services and shared assets first, then creates
 * the manager on an inactive object, fills its per-hero lists in catalogue order and lets
 * Portraits, LockIn and Countdown set further references. The object is activated after that
 * wiring. The match choices bypass the manager and work on the loading data it also holds.
 */
#include "content/frontend/hero_selection_scene.h"

#include <array>
#include <string>

#include "content/frontend/control_actions.h"
#include "content/frontend/frontend_scenes.h"
#include "content/frontend/frontend_widgets.h"
#include "content/frontend/hero_selection_panels.h"
#include "content/heroes/hero_catalogue.h"
#include "content/match/shared_assets.h"
#include "content/presentation/hero_figure.h"
#include "content/presentation/unit_presentation.h"
#include "core/types/EnumNames.h"
#include "frontend/SceneNames.h"
#include "frontend/selection/AnimatorControllerHeroSelection.h"
#include "frontend/selection/CharacterManager.h"
#include "frontend/splash/LoadScene.h"
#include "platform/log/log.h"
#include "platform/render/camera.h"

namespace VYR::Content {

namespace {

using namespace FrontendUi;
namespace ui = platform::ui;
using Frontend::CharacterManager;

// The enum value doubles as the portrait's position, so the strip counts on values that run from 0
// without gaps.
std::size_t Slot(::Heroes hero) {
    return static_cast<std::size_t>(hero);
}

void PreviewCamera(platform::World& world) {
    platform::GameObject& o = world.CreateObject("Main Camera");
    o.SetTag(platform::Camera::kMainCameraTag);
    auto& camera = o.AddComponent<platform::Camera>();
    camera.backgroundColor = {0.07f, 0.08f, 0.12f, 1.0f};
    camera.fieldOfView = 40.0f;
    const glm::vec3 eye{0.0f, 1.9f, 8.5f};
    // Looking from 1.9 up and 8.5 away at a point 1.15 up tilts the view down by about 5 degrees,
    // towards the body of a figure standing at the origin.
    o.transform().SetPositionAndRotation(
        eye, platform::LookRotation(glm::vec3(0.0f, 1.15f, 0.0f) - eye));
}

/// The hero standing in the middle of the screen, turned towards the camera.
platform::GameObject& SelectableHero(platform::World& world, ::Heroes hero) {
    platform::GameObject& o = world.CreateObject(std::string("SelectableHero_") + HeroName(hero));
    // Each figure stands at the origin, so they overlap unless one alone is visible. Looking along
    // +z turns them to the camera at z 8.5.
    o.transform().SetPositionAndRotation(glm::vec3(0.0f),
                                         platform::LookRotation({0.0f, 0.0f, 1.0f}));
    // The look is fixed to the HEAVEN side, whichever team is picked in the match choices.
    AddHeroFigure(o, hero, HeroLook(hero, ::Team::HEAVEN, false));
    return o;
}

/// The small portrait of the locked-in hero above the lock-in button.
platform::ObjectTemplate LockedInThumbnail(::Heroes hero) {
    // A recipe, not an object: the function fills an object made from the template later, so it
    // captures the hero by value.
    return {std::string("Thumbnail_") + HeroName(hero), [hero](platform::GameObject& o) {
                auto& rect = o.AddComponent<ui::RectTransform>();
                rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
                rect.SetSizeDelta({64, 64});
                auto& image = o.AddComponent<ui::Image>();
                image.SetSprite("circle");
                image.SetColor(HeroColour(hero));
                image.SetRaycastTarget(false);
            }};
}

void Portraits(platform::World& world, platform::GameObject& root, CharacterManager& manager) {
    ui::RectTransform& strip =
        Box(world, "HeroSlider", root, Place{{0, 1}, {0, 1}, {30, -90}, {330, 150}});
    Panel(strip, kPanel);
    platform::GameObject& slider = strip.gameObject();
    Caption(world, "Heroes", slider, Place{{0, 1}, {0, 1}, {14, -6}, {300, 30}}, "Heroes", 20,
            ui::TextAnchor::MiddleLeft);
    for (const HeroCatalogueEntry& entry : HeroCatalogue()) {
        const ::Heroes hero = entry.hero;
        // Portraits are 140 wide at a step of 160: value 0 starts at 20 and value 1 at 180, ending
        // at 320 in the 330 wide strip. A third would need a wider strip.
        const float x = 20.0f + 160.0f * static_cast<float>(Slot(hero));
        ui::RectTransform& r = Box(world, std::string("Portrait_") + HeroName(hero), slider,
                                   Place{{0, 1}, {0, 1}, {x, -40}, {140, 100}});
        Panel(r, kButton, true);
        ui::Button& button = r.gameObject().AddComponent<ui::Button>();
        ui::RectTransform& face =
            Box(world, "Face", r.gameObject(), Place{{0.5f, 1}, {0.5f, 1}, {0, -8}, {56, 56}});
        Panel(face, HeroColour(hero), false, "circle");
        PlainText(world, "Name", r.gameObject(), Place{{0.5f, 0}, {0.5f, 0}, {0, 4}, {140, 30}}, 20)
            .SetText(HeroName(hero));
        OnClick(button, [&manager, hero] {
            // Both calls take the enum value, while the manager's lists are filled in catalogue
            // order. Keep the catalogue in enum order, or the same number would stand for
            // different heroes in the two.
            manager.characterButtonClick(static_cast<int>(hero));
            manager.ShowHero(static_cast<int>(hero));
        });
    }
    manager._heroSlider = platform::Ref<platform::GameObject>(&slider);
}

void LockIn(platform::World& world, platform::GameObject& root, CharacterManager& manager) {
    ui::Text& name =
        PlainText(world, "ChosenHero", root, Place{{0.5f, 0}, {0.0f, 0}, {20, 126}, {300, 40}}, 30,
                  ui::TextAnchor::MiddleLeft);
    // The row above the button reads thumbnail, ring, name: measured from the centre, the
    // thumbnail spans -142 to -78, the ring -48 to 8, and the name starts at 20.
    ui::RectTransform& picture =
        Box(world, "ChosenHeroPicture", root, Place{{0.5f, 0}, {0.5f, 0}, {-20, 118}, {56, 56}});
    ui::Image& image = Panel(picture, kAccent, false, "ring");
    platform::GameObject& thumbnails =
        Box(world, "HeroThumbnail", root, Place{{0.5f, 0}, {0.5f, 0}, {-110, 118}, {64, 64}})
            .gameObject();
    ui::Button& lockIn = TextButton(
        world, "LockIn", root, Place{{0.5f, 0}, {0.5f, 0}, {0, 30}, {300, 64}}, "LockIn",
        [&manager] { manager.SelectCharacter(); }, 30);
    // Starts disabled, so a press can't lock in a hero until the button is enabled through the
    // reference the manager gets below.
    lockIn.SetInteractable(false);
    manager._heroThumbnial = platform::Ref<ui::Text>(&name);
    manager._selectedHeroThumbnail = platform::Ref<ui::Image>(&image);
    manager.heroThumbailParent = platform::Ref<platform::GameObject>(&thumbnails);
    manager._lockIn = platform::Ref<ui::Button>(&lockIn);
}

void Countdown(platform::World& world, platform::GameObject& root, CharacterManager& manager) {
    Caption(world, "TimeLeft", root, Place{{1, 1}, {1, 1}, {-30, -20}, {220, 30}}, "TimeLeft", 20,
            ui::TextAnchor::MiddleRight);
    ui::Text& timer = PlainText(world, "Timer", root, Place{{1, 1}, {1, 1}, {-30, -50}, {220, 70}},
                                60, ui::TextAnchor::MiddleRight);
    timer.SetColor(kAccent);
    manager.timerTxt = platform::Ref<ui::Text>(&timer);
}

platform::GameObject& LoadingOverlay(platform::World& world) {
    // A canvas of its own with order 30 lies above the selection screen at 0, and its blocking
    // shade keeps presses from the controls below once it is activated.
    platform::GameObject& root = ScreenCanvas(world, "SelectionLoading", 30).gameObject();
    Panel(Fill(world, "Shade", root), kBackdrop, true);
    Caption(world, "Loading", root, Place{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {800, 80}}, "Loading",
            44);
    root.SetActive(false);
    return root;
}

}  // namespace

void BuildHeroSelectionScene(platform::World& world, const std::filesystem::path& dataRoot) {
    EnsureScreenServices(world);
    // A failed install is logged and the scene is still built. Should `assets` be null afterwards,
    // the manager gets no loading data and the match choices are left out.
    if (platform::Status installed = SharedAssets::Install(world, dataRoot); !installed)
        platform::Log::Error(std::string(Frontend::kHeroSelectionScene) + ": " +
                             installed.Message());
    SharedAssets* assets = SharedAssets::Of(world);
    PreviewCamera(world);
    platform::GameObject& root = ScreenCanvas(world, Frontend::kHeroSelectionScene, 0).gameObject();
    // Created before the root's other children, so they are drawn over it; it doesn't block
    // pointers.
    ui::Image& backdrop = Panel(Fill(world, "HeroBackground", root), {1, 1, 1, 0.06f});
    Caption(world, "Title", root, Place{{0.5f, 1}, {0.5f, 1}, {0, -20}, {700, 50}}, "ChooseHero",
            36);

    auto& load = world.CreateObject("LoadScene").AddComponent<Frontend::LoadScene>();
    load.sceneName = Frontend::kPlayerScene;

    platform::GameObject& managerObject = world.CreateObject("CharacterManager");
    managerObject.SetActive(false);  // wakes once its fields are set
    auto& manager = managerObject.AddComponent<CharacterManager>();
    manager._loadingData = assets ? assets->loadingData : nullptr;
    manager._heroesBackGroundActive = platform::Ref<ui::Image>(&backdrop);
    manager._loadScene = platform::Ref<Frontend::LoadScene>(&load);
    manager._loadingCanvas = platform::Ref<platform::GameObject>(&LoadingOverlay(world));
    for (const HeroCatalogueEntry& entry : HeroCatalogue()) {
        const ::Heroes hero = entry.hero;
        platform::GameObject& figure = SelectableHero(world, hero);
        auto& preview = figure.AddComponent<Frontend::AnimatorControllerHeroSelection>();
        preview._characterAnimatior =
            platform::Ref<platform::Animator>(figure.GetComponent<platform::Animator>());
        manager._selectableHeroes.emplace_back(&figure);
        // Figure, ability panel, backdrop and thumbnail are each added once per pass, so one index
        // means the same hero across these lists.
        manager._selectableHeroesAbilities.emplace_back(&AbilityPanel(world, root, hero, preview));
        manager._selectableHeroesBackGrounds.push_back(HeroBackdropSprite(hero));
        manager._allSelectedHeroThumbnails.push_back(HeroBackdropSprite(hero));
        manager._heroThumbnail.push_back(LockedInThumbnail(hero));
    }
    Portraits(world, root, manager);
    LockIn(world, root, manager);
    Countdown(world, root, manager);
    if (assets) MatchChoices(world, root, assets->loadingData);
    // Has to follow the loop and the wiring above: waking earlier would let the manager start with
    // empty lists and unset references.
    managerObject.SetActive(true);
    // Puts the first hero on view without characterButtonClick, so opening the screen isn't
    // handled as a press on a portrait.
    manager.ShowHero(static_cast<int>(HeroCatalogue().front().hero));
}

}  // namespace VYR::Content
