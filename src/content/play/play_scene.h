// The scene of `vyr play` (and of its headless tests): the match started the usual way on the
// jungle map, dressed for the window.
//
//   StartMatch (logic scene with the map, the local player's hero)  content/match/match_session.h
//   renderers for the map and the hero                       content/presentation/
//   "Main Camera" tagged "MainCamera": the camera rig (content/camera/camera_rig.h), built
//       before the hero spawns so that spawning sets it up on the hero (or, with
//       `watchRiverMonster`, then turned to the river monster's pit, or with `watchMidLane` to
//       the middle of the Mid lane, "MidLaneFront"); or, with `overview`, a
//       fixed view of the whole map
//   with `devKeys`: "RiverMonsterKey", the "K" key that hurts the river monster
//       (content/play/river_monster_key.h)
//   the minimap (content/minimap/minimap_hud.h): its camera, the panel in the top-right corner
//       of the HUD with its zoom and ping controls, the markers on every unit, the M and G
//       keys; left out with `overview`, where the main view already shows the whole map
//   "HealthBarCanvas": the units' floating panels (hud/worldui/HealthBarCanvas.h), below the HUD
//   the HUD's panels (content/play/play_hud.h): own hero, top bar with K/D/A, gold and clock,
//       ally thumbnails, death recap, scoreboard (Tab), statistics, key help and their buttons
//   the movement joystick (content/input/movement_joystick.h) on top of the HUD, and the
//   camera's stick and buttons (content/camera/camera_hud.h) unless `overview`
//   the announcer (hud/announcer/AnnouncerLayout.h): death titles and banners at the top centre
//   the ability bar (hud/abilitybar/AbilityBarLayout.h) in the lower right, bound to the hero, and
//       the ground indicators of the hero's abilities (content/presentation/ability_indicators.h)
//   with `sparringPartner`: a training match, where an enemy hero nothing drives stands just in
//       front of the local hero (a target to try the attacks on) in place of the enemy's AI copy
//       of the player's hero (content/match/ally_placement.h, PlaceSparringPartner)
// The world gets an InputSystem and a ui::EventSystem (whose sprite-alpha lookup answers for the
// placeholder sprite shapes) if it has none.
#pragma once

#include <string>

#include "camera/CameraControlsWrapper.h"
#include "content/camera/camera_hud.h"
#include "content/input/movement_joystick.h"
#include "content/match/match_session.h"
#include "content/minimap/minimap_hud.h"
#include "content/play/scripted_casts.h"
#include "hud/abilitybar/AbilityBarLayout.h"
#include "hud/announcer/AnnouncerLayout.h"
#include "hud/panels/HudPanelsLayout.h"
#include "platform/render/camera.h"

namespace VYR::Content {

/// The HUD scales with the screen's height, so its top-right corner (the minimap) ends at the
/// same share of the screen height on every screen: below this, from the top, the right edge is
/// free (the window's debug overlay goes there).
inline constexpr float kHudTopRightClear = 0.36f;

struct PlaySceneOptions {
    MatchOptions match;
    /// The main camera shows the whole map from above instead of following the hero.
    bool overview = false;
    /// The main camera follows the river monster's pit instead of the hero.
    bool watchRiverMonster = false;
    /// The main camera watches the middle of the Mid lane, where the first waves meet between
    /// the two outer Mid towers, instead of the hero.
    bool watchMidLane = false;
    /// A sparring partner standing still in front of the local hero (overrides
    /// `match.sparringPartner`).
    bool sparringPartner = false;
    /// The local hero's casts at set times (scripted_casts.h).
    std::vector<ScriptedCast> casts;
    /// Developer keys: "K" hurts the river monster.
    bool devKeys = false;
};

struct PlayScene {
    platform::GameObject* hero = nullptr;     ///< null on failure
    platform::Status status;                  ///< a failure has one line per problem
    platform::Ref<platform::GameObject> map;  ///< the map's root (with MapGeometry)
    platform::Ref<platform::Camera> mainCamera;
    MinimapObjects minimap;  ///< empty with `overview`
    MovementJoystickObjects joystick;
    platform::Ref<Camera::CameraControlsWrapper> cameraRig;  ///< null with `overview`
    CameraHudObjects cameraHud;                              ///< empty with `overview`
    Hud::AbilityBarObjects abilityBar;
    Hud::HudPanelsObjects panels;
    Hud::AnnouncerObjects announcer;  ///< death titles and banners at the top centre
    platform::GameObject* sparringPartner = nullptr;  ///< with `sparringPartner`
};

PlayScene BuildPlayScene(platform::World& world, const PlaySceneOptions& options);

}  // namespace VYR::Content
