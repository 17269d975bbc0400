/*
 * Builds every object of the main menu under one canvas, then adds the settings panel on a canvas
 * of its own and an object that listens for Escape. Both menu layouts are created on any device
 * and handed to the switcher, whose object sleeps until its fields are filled. The buttons change
 * nothing on the menu itself: they load a scene, raise the settings channel or set the quit flag
 * in the world's device info. Escape uses the same flag, but first asks the opener returned by the
 * settings panel's builder.
 */
#include "content/frontend/main_menu_scene.h"

#include "content/frontend/frontend_scenes.h"
#include "content/frontend/frontend_widgets.h"
#include "content/frontend/settings_panel.h"
#include "frontend/SceneNames.h"
#include "frontend/menu/VYR_MenuSwitcher.h"
#include "frontend/settings/SettingsChannel.h"
#include "frontend/utilities/EscapeKey.h"
#include "frontend/utilities/VYR_SlideShow_Controller.h"
#include "frontend/utilities/VYR_SocialVideo_Controller.h"
#include "platform/scenes/scene_manager.h"

namespace VYR::Content {

namespace {

using namespace FrontendUi;

void Play(platform::World& world) {
    platform::SceneManager::Of(world).Load(Frontend::kHeroSelectionScene);
}

// Raises the channel and holds no panel, so the menu buttons can be built before
// BuildSettingsPanel has run. The opener made there listens to this same channel of the world.
void OpenSettings(platform::World& world) {
    Frontend::SettingsChannel::OpenSettings(world)->Raise();
}

platform::GameObject& StandaloneMenu(platform::World& world, platform::GameObject& root) {
    platform::GameObject& menu =
        Box(world, "StandaloneMenu", root, Place{{0, 0.5f}, {0, 0.5f}, {120, -60}, {320, 260}})
            .gameObject();
    // The buttons hang from the box's top edge 90 apart. At 60 high each, that leaves gaps of 30,
    // and the last one ends at 180 + 60 = 240, inside the box's height of 260.
    const glm::vec2 size{300, 60};
    TextButton(
        world, "Play", menu, Place{{0.5f, 1}, {0.5f, 1}, {0, 0}, size}, "Play",
        [&world] { Play(world); }, 28);
    TextButton(
        world, "Settings", menu, Place{{0.5f, 1}, {0.5f, 1}, {0, -90}, size}, "Settings",
        [&world] { OpenSettings(world); }, 28);
    // Sets a flag and returns, so nothing is torn down while the click is still being handled.
    TextButton(
        world, "Quit", menu, Place{{0.5f, 1}, {0.5f, 1}, {0, -180}, size}, "Quit",
        [&world] { world.DeviceInfo().quitRequested = true; }, 28);
    return menu;
}

platform::GameObject& MobileMenu(platform::World& world, platform::GameObject& root) {
    platform::GameObject& menu =
        Box(world, "MobileMenu", root, Place{{0.5f, 0}, {0.5f, 0}, {0, 60}, {900, 120}})
            .gameObject();
    // The two buttons are pinned to opposite ends of the 900 wide box: 900 - 2 * 420 leaves 60
    // between them. A wider button narrows that gap on both sides.
    const glm::vec2 size{420, 110};
    TextButton(
        world, "Play", menu, Place{{0, 0.5f}, {0, 0.5f}, {0, 0}, size}, "Play",
        [&world] { Play(world); }, 40);
    TextButton(
        world, "Settings", menu, Place{{1, 0.5f}, {1, 0.5f}, {0, 0}, size}, "Settings",
        [&world] { OpenSettings(world); }, 40);
    return menu;
}

/// The news slide show and the trailer's poster on the right of the menu.
void NewsAndTrailer(platform::World& world, platform::GameObject& root) {
    platform::ui::RectTransform& news =
        Box(world, "News", root, Place{{1, 0.5f}, {1, 0.5f}, {-80, 40}, {360, 200}});
    Panel(news, kPanel);
    Caption(world, "NewsTitle", news.gameObject(), Place{{0.5f, 1}, {0.5f, 1}, {0, -4}, {340, 32}},
            "News", 20);
    // Starts with "circle", which is also the first entry of the controller's list below; change
    // both together so that the first picture stays the same.
    platform::ui::Image& slide = Panel(
        Box(world, "Slide", news.gameObject(), Place{{0.5f, 0}, {0.5f, 0}, {0, 14}, {140, 140}}),
        kAccent, false, "circle");
    auto& show = news.gameObject().AddComponent<Frontend::VYR_SlideShow_Controller>();
    show._images = {"circle", "diamond", "triangle", "ring"};
    show._imageComponent = platform::Ref<platform::ui::Image>(&slide);

    platform::ui::RectTransform& trailer =
        Box(world, "Trailer", root, Place{{1, 0.5f}, {1, 0.5f}, {-80, -170}, {360, 180}});
    Panel(trailer, kPanel);
    Caption(world, "TrailerTitle", trailer.gameObject(),
            Place{{0.5f, 1}, {0.5f, 1}, {0, -4}, {340, 32}}, "Video", 20);
    platform::ui::Image& poster = Panel(Box(world, "Poster", trailer.gameObject(),
                                            Place{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, -4}, {90, 90}}),
                                        kTextColour, false, "triangle");
    platform::ui::Text& address = PlainText(world, "Address", trailer.gameObject(),
                                            Place{{0.5f, 0}, {0.5f, 0}, {0, 6}, {340, 26}}, 16);
    address.SetColor(kFaintText);
    auto& video = trailer.gameObject().AddComponent<Frontend::VYR_SocialVideo_Controller>();
    video.videoURL = "https://example.org/vyr/trailer";
    // Filled by position: the poster's image, the text for the address, then the sprite name,
    // which is the one the poster was built with.
    video.videoPlayer = {platform::Ref<platform::ui::Image>(&poster),
                         platform::Ref<platform::ui::Text>(&address), "triangle"};
}

}  // namespace

void BuildMainMenuScene(platform::World& world, bool forceMobileMenu) {
    EnsureScreenServices(world);
    // Sorting order 0 puts the menu at the bottom; the settings canvas below gets 20 and so covers
    // it.
    platform::GameObject& root = ScreenCanvas(world, Frontend::kMainMenuScene, 0).gameObject();
    Panel(Fill(world, "Backdrop", root), kBackdrop);
    PlainText(world, "Title", root, Place{{0.5f, 1}, {0.5f, 1}, {0, -60}, {800, 120}}, 96)
        .SetText("VYR");
    Caption(world, "Subtitle", root, Place{{0.5f, 1}, {0.5f, 1}, {0, -170}, {900, 40}},
            "SplashSubtitle", 26)
        .GetComponent<platform::ui::Text>()
        ->SetColor(kAccent);

    // The switcher decides as it wakes: its object wakes once the fields are set.
    platform::GameObject& switcherObject = world.CreateObject("MenuSwitcher");
    switcherObject.SetActive(false);
    auto& switcher = switcherObject.AddComponent<Frontend::VYR_MenuSwitcher>();
    // The switcher needs both references, whichever menu it picks, so neither builder may be
    // skipped for a platform.
    switcher._standaloneMenu = platform::Ref<platform::GameObject>(&StandaloneMenu(world, root));
    switcher._mobileMenu = platform::Ref<platform::GameObject>(&MobileMenu(world, root));
    switcher._forceMobileMenu = forceMobileMenu;
    switcherObject.SetActive(true);

    NewsAndTrailer(world, root);
    Frontend::SettingsPanelOpener& settings = BuildSettingsPanel(world, 20);
    auto& escape = world.CreateObject("MenuEscape").AddComponent<Frontend::EscapeKey>();
    // The opener is captured by reference and belongs to an object of this world, as does the
    // component holding the callback. The state is read at each press: with the panel open, the
    // first Escape closes it and the second one quits.
    escape.onPressed = [&world, &settings] {
        if (settings.IsOpen())
            settings.Close();
        else
            world.DeviceInfo().quitRequested = true;
    };
}

}  // namespace VYR::Content
