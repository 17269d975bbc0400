#include "content/play/play_scene.h"

#include "actors/hero/VYR_Hero_Actor.h"
#include "content/camera/camera_rig.h"
#include "content/heroes/hero_templates.h"
#include "content/localization/install_localization.h"
#include "content/map/map_geometry.h"
#include "content/match/shared_assets.h"
#include "content/minimap/minimap_hud.h"
#include "content/play/match_announcer.h"
#include "content/play/match_end_panel.h"
#include "content/play/river_monster_key.h"
#include "content/presentation/ability_indicators.h"
#include "content/presentation/hero_presentation.h"
#include "content/presentation/map_presentation.h"
#include "content/presentation/team_view.h"
#include "content/presentation/unit_presentation.h"
#include "content/ui/hud_elements.h"
#include "core/types/EnumNames.h"
#include "factories/hero/HeroPlacement.h"
#include "factories/hero/SO_LoadingData.h"
#include "hud/abilitybar/AbilityBarLayout.h"
#include "hud/worldui/HealthBarCanvas.h"
#include "platform/input/input_system.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite_shape.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_factory.h"

namespace VYR::Content {

namespace {

using platform::Camera;
using platform::GameObject;
namespace ui = platform::ui;

constexpr glm::vec4 kSky{0.09f, 0.10f, 0.12f, 1.0f};
constexpr float kMapHalfView = 64.0f;  // orthographic half height showing the 120-unit map
constexpr glm::vec2 kHudReference{1280.0f, 720.0f};

void EnsureInputServices(platform::World& world) {
    if (!world.GetService<platform::InputSystem>()) world.AddService<platform::InputSystem>();
    auto* events = world.GetService<ui::EventSystem>();
    if (!events) events = &world.AddService<ui::EventSystem>(world);
    if (!events->SpriteAlpha()) events->SetSpriteAlphaLookup(ui::PlaceholderSpriteAlpha);
}

// The follow view is the camera rig, which the hero's spawning sets up; the overview is a
// fixed camera above the map.
Camera& MainCamera(platform::World& world, const SharedAssets& assets, ::Team side, bool overview) {
    CameraRigLook look;
    look.background = kSky;
    look.cullingMask &= ~(1u << kMinimapLayer);
    if (!overview) return *BuildCameraRig(world, assets, look).camera();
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

ui::RectTransform& Place(platform::World& world, const char* name, GameObject& parent,
                         glm::vec2 anchor, glm::vec2 pivot, glm::vec2 position, glm::vec2 size) {
    return PlaceHudElement(world, name, parent, anchor, pivot, position, size);
}

ui::Text& Label(platform::World& world, const char* name, GameObject& parent, glm::vec2 position,
                std::string text, int size) {
    ui::RectTransform& r = Place(world, name, parent, {0, 1}, {0, 1}, position, {700, size * 1.4f});
    ui::Text& t = r.gameObject().AddComponent<ui::Text>();
    t.SetText(std::move(text));
    t.SetFontSize(size);
    t.SetRaycastTarget(false);
    return t;
}

/// The plain end-of-match panel, hidden until the game ends.
void MatchEndPanelUi(platform::World& world, GameObject& root, ::Team side) {
    ui::RectTransform& frame =
        Place(world, "MatchEnd", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {420, 200});
    auto& back = frame.gameObject().AddComponent<ui::Image>();
    back.SetSprite("panel");
    back.SetColor({0.02f, 0.03f, 0.05f, 0.85f});
    ui::RectTransform& r =
        Place(world, "Title", frame.gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 180});
    ui::Text& t = r.gameObject().AddComponent<ui::Text>();
    t.SetFontSize(48);
    t.SetRaycastTarget(false);
    t.SetAlignment(ui::TextAnchor::MiddleCenter);
    auto& panel = root.AddComponent<MatchEndPanel>();
    panel.localTeam = side;
    panel.panel = &frame.gameObject();
    panel.text = &t;
    frame.gameObject().SetActive(false);
}

void Hud(platform::World& world, ::Heroes hero, ::Team side) {
    ui::Canvas& canvas = ui::CreateCanvas(world, kPlayHudCanvas);
    canvas.SetScaleMode(ui::ScaleMode::ScaleWithScreenSize);
    canvas.SetReferenceResolution(kHudReference);
    canvas.SetMatchWidthOrHeight(1.0f);
    GameObject& root = canvas.gameObject();

    // Labels sit on a dark band, readable over the bright road and base floors.
    ui::RectTransform& band = Place(world, "LabelBand", root, {0, 1}, {0, 1}, {8, -8}, {680, 66});
    auto& bandImage = band.gameObject().AddComponent<ui::Image>();
    bandImage.SetSprite("panel");
    bandImage.SetColor({0.0f, 0.0f, 0.0f, 0.45f});
    bandImage.SetRaycastTarget(false);

    const std::string team(ToString(side));
    Label(world, "Hero", root, {18, -14},
          std::string("<b>") + HeroName(hero) + "</b>  <color=#" +
              (side == ::Team::HEAVEN ? "78b4ff" : "f05038") + ">" + team + "</color>",
          24);
    Label(world, "Hint", root, {18, -48},
          "Move: drag or WASD.  " + Hud::AbilityBarKeysHelp() +
              "  M: minimap  G: ping  F1: debug  Esc: quit",
          15)
        .SetColor({0.85f, 0.87f, 0.9f, 0.85f});

    MatchEndPanelUi(world, root, side);
}

}  // namespace

PlayScene BuildPlayScene(platform::World& world, const PlaySceneOptions& options) {
    PlayScene scene;
    EnsureInputServices(world);
    // Units made during the match (minions) dress themselves as they are created. The camera
    // rig must stand before the hero spawns (spawning sets it up), so the data it reads is
    // loaded first.
    if (platform::Status installed = SharedAssets::Install(world, options.match.dataRoot);
        !installed) {
        scene.error = installed.Message();
        return scene;
    }
    SharedAssets::Of(world)->presentUnits = true;
    if (platform::Status texts = InstallLocalization(world, options.match.dataRoot); !texts) {
        scene.error = texts.Message();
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
        scene.error = start.error;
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
    if (SharedAssets* assets = SharedAssets::Of(world))
        scene.abilityBar = Hud::BuildAbilityBar(world, assets->loadingData, 11);
    scene.announcer = BuildMatchAnnouncer(world, 12);
    Hud(world, options.match.hero, side);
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
    return scene;
}

}  // namespace VYR::Content
