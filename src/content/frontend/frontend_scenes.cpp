/*
 * Connects scene names to the functions that build them, and supplies the input and UI event
 * services a screen relies on. RegisterFrontendScenes stores a builder per name and builds nothing
 * itself; a builder runs later with the world it is to fill.
 */
#include "content/frontend/frontend_scenes.h"

#include "content/frontend/hero_selection_scene.h"
#include "content/frontend/main_menu_scene.h"
#include "content/frontend/player_scene.h"
#include "content/frontend/splash_scene.h"
#include "content/match/match_scene.h"
#include "frontend/SceneNames.h"
#include "platform/input/input_system.h"
#include "platform/scenes/scene_manager.h"
#include "platform/ui/event_system.h"
#include "platform/ui/sprite_shape.h"

namespace VYR::Content {

void EnsureScreenServices(platform::World& world) {
    if (!world.GetService<platform::InputSystem>()) world.AddService<platform::InputSystem>();
    auto* events = world.GetService<platform::ui::EventSystem>();
    if (!events) events = &world.AddService<platform::ui::EventSystem>(world);
    // Set just when no lookup is present, so calling this again from another screen keeps one
    // installed earlier.
    if (!events->SpriteAlpha()) events->SetSpriteAlphaLookup(platform::ui::PlaceholderSpriteAlpha);
}

void RegisterFrontendScenes(platform::World& world, const FrontendOptions& options) {
    platform::SceneManager& scenes = platform::SceneManager::Of(world);
    scenes.Register(Frontend::kSplashScene, BuildSplashScene);
    // The lambdas copy the options they need, since `options` is a reference that may be gone when
    // the scene is loaded.
    scenes.Register(
        Frontend::kMainMenuScene,
        [mobile = options.forceMobileMenu](platform::World& w) { BuildMainMenuScene(w, mobile); });
    scenes.Register(Frontend::kHeroSelectionScene, [root = options.dataRoot](platform::World& w) {
        BuildHeroSelectionScene(w, root);
    });
    scenes.Register(Frontend::kPlayerScene, [options](platform::World& w) {
        BuildPlayerScene(w, options.dataRoot, options.winAfterSeconds);
    });
    scenes.Register(Frontend::kMapGraphicsScene, [root = options.dataRoot](platform::World& w) {
        BuildMapGraphicsScene(w, root);
    });
    RegisterMatchScene(scenes);
}

}  // namespace VYR::Content
