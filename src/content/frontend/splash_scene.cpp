/*
 * Shows the title and sets up two ways to leave it: a loader that moves on to the main menu after
 * kSplashSeconds, and Escape, which sets the quit flag.
 */
#include "content/frontend/splash_scene.h"

#include "content/frontend/frontend_scenes.h"
#include "content/frontend/frontend_widgets.h"
#include "frontend/SceneNames.h"
#include "frontend/splash/LoadScene.h"
#include "frontend/splash/SplashScreenScript.h"
#include "frontend/utilities/EscapeKey.h"

namespace VYR::Content {

using namespace FrontendUi;

void BuildSplashScene(platform::World& world) {
    EnsureScreenServices(world);
    platform::GameObject& root = ScreenCanvas(world, "SplashCanvas", 0).gameObject();
    Panel(Fill(world, "Backdrop", root), kBackdrop);
    PlainText(world, "Title", root, Place{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 60}, {900, 140}}, 120)
        .SetText("VYR");
    Caption(world, "Subtitle", root, Place{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, -40}, {900, 50}},
            "SplashSubtitle", 30)
        .GetComponent<platform::ui::Text>()
        ->SetColor(kAccent);

    // The object's name comes from SplashScreenScript, which ties the two together, so it must not
    // be replaced by a name of its own. The loader is created and given its scene and delay before
    // the script's object exists; keep that order, so the script never meets a loader that is half
    // set up.
    auto& load = world.CreateObject(Frontend::SplashScreenScript::kLoaderName)
                     .AddComponent<Frontend::LoadScene>();
    load.sceneName = Frontend::kMainMenuScene;
    load.delay = kSplashSeconds;
    world.CreateObject("SplashScreen").AddComponent<Frontend::SplashScreenScript>();
    // Escape on the title quits, as it does from the main menu.
    world.CreateObject("SplashEscape").AddComponent<Frontend::EscapeKey>().onPressed = [&world] {
        world.DeviceInfo().quitRequested = true;
    };
}

}  // namespace VYR::Content
