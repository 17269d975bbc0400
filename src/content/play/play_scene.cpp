#include "content/play/play_scene.h"

#include "actors/hero/VYR_Hero_Actor.h"
#include "content/audio/match_audio.h"
#include "content/camera/camera_rig.h"
#include "content/frontend/frontend_scenes.h"
#include "content/frontend/match_front_end.h"
#include "content/heroes/hero_templates.h"
#include "content/localization/install_localization.h"
#include "content/map/map_geometry.h"
#include "content/match/shared_assets.h"
#include "content/minimap/minimap_hud.h"
#include "content/play/match_announcer.h"
#include "content/play/play_hud.h"
#include "content/play/river_monster_key.h"
#include "content/presentation/ability_indicators.h"
#include "content/presentation/hero_presentation.h"
#include "content/presentation/map_presentation.h"
#include "content/presentation/team_view.h"
#include "content/presentation/unit_presentation.h"
#include "factories/hero/HeroPlacement.h"
#include "factories/hero/SO_LoadingData.h"
#include "hud/abilitybar/AbilityBarLayout.h"
#include "hud/panels/PanelParts.h"
#include "hud/worldui/HealthBarCanvas.h"
#include "platform/input/input_system.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite_shape.h"
#include "platform/ui/ui_factory.h"

namespace VYR::Content {

namespace {

using platform::Camera;
using platform::GameObject;
namespace ui = platform::ui;

constexpr glm::vec4 kSky{0.09f, 0.10f, 0.12f, 1.0f};
constexpr float kMapHalfView = 64.0f;  // orthographic half height showing the 120-unit map

// The follow view is the camera rig, which the hero's spawning sets up; the overview is a
// fixed camera above the map.
Camera& MainCamera(platform::World& world, const SharedAssets& assets, ::Team side, bool overview) {
    CameraRigLook look;
    look.background = kSky;
    look.cullingMask &= ~(1u << kMinimapLayer);
    if (!overview) return *BuildCameraRig(world, assets.cameraSetting, look).camera();
    GameObject& o = world.CreateObject("Main Camera");
    o.SetTag(Camera::kMainCameraTag);
    Camera& camera = o.AddComponent<Camera>();
    camera.backgroundColor = look.background;
    camera.farClipPlane = look.farClipPlane;
    camera.cullingMask = look.cullingMask;
    camera.projection = platform::Projection::Orthographic;
    camera.orthographicSize = kMapHalfView;
    o.transform().SetPositionAndRotation({0.0f, 100.0f, 0.0f},
                                         platform::LookRotation({0, -1, 0}, ScreenUp(side)));
    return camera;
}

}  // namespace

PlayScene BuildPlayScene(platform::World& world, const PlaySceneOptions& options) {
    PlayScene scene;
    EnsureScreenServices(world);
    // Units made during the match (minions) dress themselves as they are created. The camera
    // rig must stand before the hero spawns (spawning sets it up), so the data it reads is
    // loaded first.
    if (platform::Status installed = SharedAssets::Install(world, options.match.dataRoot);
        !installed) {
        scene.status = installed;
        return scene;
    }
    SharedAssets::Of(world)->presentUnits = true;
    if (platform::Status texts = InstallLocalization(world, options.match.dataRoot); !texts) {
        scene.status = texts;
        return scene;
    }
    // Before any unit: every panel joins it when it is enabled.
    Hud::BuildHealthBarCanvas(world);
    Camera& main =
        MainCamera(world, *SharedAssets::Of(world), options.match.team, options.overview);
    MatchOptions match = options.match;
    match.sparringPartner = options.sparringPartner;
    MatchStart start = StartMatch(world, match);
    if (!start.localHero) {
        world.Destroy(main.gameObject());
        scene.status = start.status;
        return scene;
    }
    scene.hero = start.localHero;
    scene.sparringPartner = start.sparringPartner;
    if (const auto maps = world.FindComponents<MapGeometry>(); !maps.empty()) {
        scene.map = platform::Ref<GameObject>(&maps.front()->gameObject());
        PresentMap(*scene.map);
    }

    const auto* actor = scene.hero->GetComponent<Actor::Hero::VYR_Hero_Actor>();
    const ::Team side = actor ? actor->Team() : options.match.team;
    // Every hero of the match is drawn: the player's, the AI allies and enemies, and the
    // sparring partner.
    PresentHero(*scene.hero, true, side);
    for (auto* hero : world.FindComponents<Actor::Hero::VYR_Hero_Actor>())
        if (&hero->gameObject() != scene.hero) PresentHero(hero->gameObject(), false, side);

    scene.mainCamera = platform::Ref<Camera>(&main);
    if (options.devKeys)
        world.CreateObject("RiverMonsterKey").AddComponent<RiverMonsterKey>().hero =
            platform::Ref<GameObject>(scene.hero);
    scene.joystick = BuildMovementJoystick(world, 10);
    AddAbilityIndicators(*scene.hero);
    if (!options.casts.empty())
        if (const std::string refused = AddScriptedCasts(*scene.hero, options.casts);
            !refused.empty()) {
            scene.status = platform::Status::Failure(refused);
            scene.hero = nullptr;
            return scene;
        }
    if (SharedAssets* assets = SharedAssets::Of(world))
        scene.abilityBar = Hud::BuildAbilityBar(world, assets->loadingData, 11);
    scene.announcer = BuildMatchAnnouncer(world, 12);
    AddMatchFrontEnd(world, side);
    scene.panels = BuildPlayHudPanels(world);
    // The minimap would only repeat a main camera that already shows the whole map.
    if (!options.overview && scene.map)
        scene.minimap =
            BuildMinimap(world, SharedAssets::Of(world)->loadingData,
                         MinimapViewOf(scene.map->GetComponent<MapGeometry>()->Layout()), 12);
    if (!options.overview) {
        scene.cameraRig = platform::Ref<VYR::Camera::CameraControlsWrapper>(
            main.GetComponent<VYR::Camera::CameraControlsWrapper>());
        scene.cameraHud = BuildCameraHud(world, main.gameObject(), 10);
        // Watching the river monster: the rig follows its pit instead of the hero.
        if (options.watchRiverMonster)
            if (GameObject* pit = world.Find("RiverMonsterSpawn"))
                scene.cameraRig->SetFocusedTarget(&pit->transform());
        if (options.watchMidLane && scene.map) {
            const auto& road = scene.map->GetComponent<MapGeometry>()->Layout().lanes[1].waypoints;
            if (!road.empty()) {
                // The Mid road is straight: its middle is halfway between its ends.
                const glm::vec2 middle = 0.5f * (road.front() + road.back());
                GameObject& front = world.CreateObject("MidLaneFront");
                front.transform().SetPosition({middle.x, 0.0f, middle.y});
                scene.cameraRig->SetFocusedTarget(&front.transform());
            }
        }
    }
    BuildMatchAudio(world, *scene.hero, main, scene.cameraRig.Get());
    return scene;
}

}  // namespace VYR::Content
