// The minimap of the play scene, run headless: the panel's map points, the view drag, the zoom,
// the markers and the pings.
#include <gtest/gtest.h>

#include <string>

#include "actors/hero/VYR_Hero_Actor.h"
#include "actors/minion/VYR_Minion_Actor.h"
#include "camera/CameraControlsWrapper.h"
#include "content/localization/install_localization.h"
#include "content/map/map_geometry.h"
#include "content/minimap/minimap_hud.h"
#include "content/minimap/minimap_keys.h"
#include "content/minimap/ping_templates.h"
#include "content/play/play_scene.h"
#include "content/presentation/unit_presentation.h"
#include "minimap/EulerRotation.h"
#include "minimap/Utilities.h"
#include "minimap/VYR_HeroMinimapMarker_View.h"
#include "minimap/VYR_MobaPing.h"
#include "minimap/VYR_NPC_MinimapMarker_View.h"
#include "minimap/VYR_Tower_MinimapMarker_View.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text.h"
#include "support/case_names.h"

using namespace VYR::Content;
using VYR::Camera::CameraType;
using VYR::MOBAGame::Minimap::EMobaPing;
using VYR::MOBAGame::Minimap::EulerRotation;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Down, move and up all carry this one id, so that they belong to the same touch.
constexpr int kFinger = 0;

// Drops the height for comparisons on the map plane. The second component of the result is the
// world's z, not its y.
glm::vec2 Ground(const glm::vec3& p) {
    return {p.x, p.z};
}

// Builds the whole play scene in a world of its own, so no test sees another's zoom, pings or
// language. Googletest's ASSERT macros cannot be used in a constructor, so each test checks
// Built() itself before it follows the scene's pointers.
class MinimapScene {
  public:
    explicit MinimapScene(::Team team, bool sparring = false) {
        PlaySceneOptions o;
        o.match.dataRoot = VYR_DATA_DIR;
        o.match.hero = ::Heroes::Adae;
        o.match.team = team;
        o.match.allies.clear();
        o.sparringPartner = sparring;
        scene = BuildPlayScene(world, o);
        events = world.GetService<platform::ui::EventSystem>();
        // Fixed before the first frame, so that panel positions in pixels are the same in every
        // test and do not depend on a real window.
        events->SetScreenSize({1280.0f, 720.0f});
        world.Step(kFrame);
    }
    bool Built() const { return scene.hero && scene.minimap.actor; }
    VYR::MOBAGame::Minimap::VYR_Minimap_Actor& Actor() { return *scene.minimap.actor; }
    VYR::Camera::CameraControlsWrapper& Rig() { return *scene.cameraRig; }
    // Works the view out from the map's layout, not from the panel, which gives the tests an
    // expectation independent of the panel's own mapping.
    MinimapView View() const {
        return MinimapViewOf(scene.map->GetComponent<MapGeometry>()->Layout());
    }
    /// A point of the panel, (0, 0) its lower-left corner, (1, 1) its upper-right one.
    glm::vec2 PanelPoint(glm::vec2 uv) const {
        // The rectangle is read at each call, so points have to be taken again after a zoom. A
        // panel at (100, 50) with size (200, 200) turns uv (0.5, 0.5) into (200, 150); values
        // outside 0 to 1 give points beyond the panel.
        const platform::ui::Rect r = scene.minimap.panel->ScreenRect();
        return r.min + uv * r.size;
    }
    // Goes through the minimap's own conversion from a screen point to the map. A miss comes back
    // as the origin, so the ground object has to be active for a useful result.
    glm::vec3 MapPoint(glm::vec2 uv) const {
        return VYR::MOBAGame::Minimap::Utilities::RectPointToMapPoint(world, PanelPoint(uv),
                                                                      *scene.minimap.panel);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(kFrame);
    }
    // The extra frame makes up for the truncation: 0.5 s divided by the frame time can come out
    // just under 30 and be cut to 29, and the one added makes it 30. The run may thus be a frame
    // too long, but not noticeably short.
    void Seconds(float s) { Frames(static_cast<int>(s / kFrame) + 1); }
    /// Presses the zoomed panel at `uv`, optionally slides onto a ping button, releases.
    void PingFromMinimap(glm::vec2 uv, const char* button = nullptr) {
        // The ping menu opens only on a zoomed panel, and zooming moves the panel's points, so
        // `at` is worked out after this call.
        scene.minimap.zoom->ZoomIn();
        const glm::vec2 at = PanelPoint(uv);
        events->PointerDown(kFinger, at);
        if (button) {
            // The button can be looked up only now: the press has opened the menu, and hidden
            // objects are not found by name.
            const auto* r = world.Find(button)->GetComponent<platform::ui::RectTransform>();
            events->PointerMove(kFinger, r->ScreenRect().Center());
        }
        // The finger lifts at the pressed point, not over the button, so the kind must already
        // have been picked by the slide.
        events->PointerUp(kFinger, at);
        Frames(1);
    }
    int Count(const std::string& name) const {
        int n = 0;
        // Adds one for each match. Objects that are destroyed but still listed, and hidden ones
        // such as inactive templates, are left out.
        for (const auto& o : world.Objects())
            n += o->Name() == name && !o->IsDestroyed() && o->ActiveInHierarchy();
        return n;
    }
    // Looks for the icon below the unit itself and gives null when the unit has none, so callers
    // check the result before use.
    platform::GameObject* Marker(platform::GameObject& unit) const {
        platform::Transform* t = unit.transform().Find(kMinimapIcon);
        return t ? &t->gameObject() : nullptr;
    }

    // Declared before `scene` and `events`, which point into it, and therefore destroyed after
    // them.
    platform::World world;
    PlayScene scene;
    platform::ui::EventSystem* events = nullptr;
};

// --- the panel's points: corners and centre for both teams, against the map's bounds

struct PanelPointCase {
    const char* name;
    ::Team team;
    // The touched point as a fraction of the panel, in the form PanelPoint takes.
    glm::vec2 uv;
    glm::vec2 sides;  ///< the world point: the view's centre + sides * its half side (x, z)
};
using vyr_test::PrintTo;

class PanelPoints : public ::testing::TestWithParam<PanelPointCase> {};

TEST_P(PanelPoints, MapToTheViewOfTheTeamsPlayer) {
    MinimapScene s(GetParam().team);
    ASSERT_TRUE(s.Built()) << s.scene.status.Message();
    const MinimapView view = s.View();
    // Worked out by component: for HEAVEN the lower-left corner has sides (1, 1), so it must show
    // the point half a side towards +x and +z from the centre, where HELL has its upper-right
    // corner.
    const glm::vec2 expected = view.centre + GetParam().sides * view.halfSide;
    EXPECT_LT(glm::distance(Ground(s.MapPoint(GetParam().uv)), expected), 0.05f);
}

// HELL sees its base (at -z) at the bottom, +x to the right; HEAVEN the map turned half round.
INSTANTIATE_TEST_SUITE_P(
    Corners, PanelPoints,
    ::testing::Values(PanelPointCase{"HellLowerLeft", ::Team::HELL, {0, 0}, {-1, -1}},
                      PanelPointCase{"HellUpperLeft", ::Team::HELL, {0, 1}, {-1, 1}},
                      PanelPointCase{"HellUpperRight", ::Team::HELL, {1, 1}, {1, 1}},
                      PanelPointCase{"HellLowerRight", ::Team::HELL, {1, 0}, {1, -1}},
                      PanelPointCase{"HellCentre", ::Team::HELL, {0.5f, 0.5f}, {0, 0}},
                      PanelPointCase{"HeavenLowerLeft", ::Team::HEAVEN, {0, 0}, {1, 1}},
                      PanelPointCase{"HeavenUpperLeft", ::Team::HEAVEN, {0, 1}, {1, -1}},
                      PanelPointCase{"HeavenUpperRight", ::Team::HEAVEN, {1, 1}, {-1, -1}},
                      PanelPointCase{"HeavenLowerRight", ::Team::HEAVEN, {1, 0}, {-1, 1}},
                      PanelPointCase{"HeavenCentre", ::Team::HEAVEN, {0.5f, 0.5f}, {0, 0}}),
    vyr_test::CaseName<PanelPointCase>);

// With the ground object off, the ray has nothing to hit. The answer is then the zero vector,
// which a caller cannot tell from a real hit at the origin.
TEST(MinimapPanel, AMissMapsToTheOrigin) {
    MinimapScene s(::Team::HELL);
    ASSERT_TRUE(s.Built()) << s.scene.status.Message();
    s.world.Find("MinimapGround")->SetActive(false);
    EXPECT_EQ(s.MapPoint({0.3f, 0.3f}), glm::vec3(0.0f));
}

// --- the view drag

TEST(MinimapDrag, MovesTheViewToTheTouchedPointAndReleasingReturnsToTheHeroInThePreviousMode) {
    MinimapScene s(::Team::HELL);
    ASSERT_TRUE(s.Built()) << s.scene.status.Message();
    // The centred view stands at this offset from what it follows (CameraDesiredPosition).
    const auto& setting = s.Rig().cameraSetting();
    const glm::vec2 c = setting.GetFixedCenteredDistance();
    // Mirroring flips only the x part. A centred distance of (2, 10) gives (-2, -10) in the plain
    // view and (2, -10) in the mirrored one.
    const glm::vec2 offset{setting.IsMirrored() ? c.x : -c.x, -c.y};
    // Starts from a mode other than the one the drag switches to; otherwise the return to the
    // previous mode could not be seen.
    s.Rig().SetCurrentCameraType(CameraType::FixedOffset);

    const glm::vec2 uv{0.55f, 0.6f};
    s.events->PointerDown(kFinger, s.PanelPoint(uv));
    s.Frames(3);
    EXPECT_EQ(s.Rig().focusedTarget(), &s.scene.minimap.dragPoint->transform());
    EXPECT_EQ(s.Rig().currentCameraType(), CameraType::FixedCentered);
    const glm::vec2 touched = Ground(s.MapPoint(uv));
    EXPECT_LT(glm::distance(Ground(s.scene.minimap.dragPoint->transform().Position()), touched),
              0.01f);
    // Taking the touched point away from the camera's wanted position leaves only the offset of
    // the centred view, so the check holds for whichever point is touched.
    EXPECT_LT(glm::distance(Ground(s.Rig().desiredPosition()) - touched, offset), 0.05f);
    EXPECT_TRUE(s.scene.minimap.viewSquare->gameObject().ActiveInHierarchy());

    s.events->PointerUp(kFinger, s.PanelPoint(uv));
    s.Frames(3);
    EXPECT_EQ(s.Rig().focusedTarget(), &s.scene.hero->transform());
    EXPECT_EQ(s.Rig().currentCameraType(), CameraType::FixedOffset);
    EXPECT_FALSE(s.scene.minimap.viewSquare->gameObject().ActiveInHierarchy());
}

// A finger that slides off the panel still holds the drag: the view stays at the last valid point,
// and only the release, even one outside, gives the camera back to the hero.
TEST(MinimapDrag, ADragLeavingThePanelKeepsTheLastPointInside) {
    MinimapScene s(::Team::HEAVEN);
    ASSERT_TRUE(s.Built()) << s.scene.status.Message();
    s.events->PointerDown(kFinger, s.PanelPoint({0.5f, 0.5f}));
    s.events->PointerMove(kFinger, s.PanelPoint({0.3f, 0.4f}));
    s.Frames(2);
    const glm::vec2 inside = Ground(s.MapPoint({0.3f, 0.4f}));
    // An x of -0.5 lies half a panel width beyond the left edge, at the same height as the last
    // point inside.
    s.events->PointerMove(kFinger, s.PanelPoint({-0.5f, 0.4f}));  // left of the panel
    s.Frames(2);
    EXPECT_LT(glm::distance(Ground(s.scene.minimap.dragPoint->transform().Position()), inside),
              0.01f);
    EXPECT_EQ(s.Rig().focusedTarget(), &s.scene.minimap.dragPoint->transform());
    s.events->PointerUp(kFinger, s.PanelPoint({-0.5f, 0.4f}));
    s.Frames(1);
    EXPECT_EQ(s.Rig().focusedTarget(), &s.scene.hero->transform());
}

// --- the zoom

TEST(MinimapZoom, EnlargingTwiceRestoresScalePositionAndIsEnlarged) {
    MinimapScene s(::Team::HELL);
    ASSERT_TRUE(s.Built()) << s.scene.status.Message();
    platform::ui::RectTransform& panel = *s.scene.minimap.panel;
    // Kept so that the second call can be checked against the exact starting place, which must
    // come back without any drift.
    const glm::vec2 position = panel.AnchoredPosition();
    s.scene.minimap.zoom->EnlargeMinimap();
    EXPECT_TRUE(s.Actor().IsZoomed());
    EXPECT_TRUE(s.Actor().IsEnlarged());
    // Enlarging scales by 3, while the plain zoom of the M key scales by 1.5. Both count as
    // zoomed, but this one also sets the enlarged flag and moves the panel to its reference
    // position.
    EXPECT_EQ(panel.LocalScale(), glm::vec2(3.0f));
    EXPECT_LT(glm::distance(panel.Position(), s.Actor()._enlargedMapPositionReference->Position()),
              0.01f);
    s.scene.minimap.zoom->EnlargeMinimap();
    EXPECT_FALSE(s.Actor().IsZoomed());
    EXPECT_FALSE(s.Actor().IsEnlarged());
    EXPECT_EQ(panel.LocalScale(), glm::vec2(1.0f));
    EXPECT_EQ(panel.AnchoredPosition(), position);
}

TEST(MinimapZoom, TheMKeyTogglesTheZoomedMinimap) {
    MinimapScene s(::Team::HELL);
    ASSERT_TRUE(s.Built()) << s.scene.status.Message();
    auto* input = s.world.GetService<platform::InputSystem>();
    for (const bool zoomed : {true, false}) {
        // Press and release are both written before the frame runs, so a tap shorter than a frame
        // must still toggle the zoom, and do so exactly once.
        input->WriteButton(kMinimapZoomKey, true);
        input->WriteButton(kMinimapZoomKey, false);
        s.Frames(1);
        EXPECT_EQ(s.Actor().IsZoomed(), zoomed);
        EXPECT_EQ(s.scene.minimap.panel->LocalScale(), glm::vec2(zoomed ? 1.5f : 1.0f));
    }
}

// A press on the zoomed panel belongs to the pings, so the camera must stay with the hero even
// while the finger is down.
TEST(MinimapZoom, AZoomedPanelDoesNotDragTheView) {
    MinimapScene s(::Team::HELL);
    ASSERT_TRUE(s.Built()) << s.scene.status.Message();
    s.scene.minimap.zoom->ZoomIn();
    s.events->PointerDown(kFinger, s.PanelPoint({0.5f, 0.5f}));
    s.Frames(2);
    EXPECT_EQ(s.Rig().focusedTarget(), &s.scene.hero->transform());
    s.events->PointerUp(kFinger, s.PanelPoint({0.5f, 0.5f}));
}

// --- the camera and the markers by team

class MinimapTeams : public ::testing::TestWithParam<::Team> {};

TEST_P(MinimapTeams, TheCameraAndTheTowerAndNeutralIconsTakeTheTeamsOrientation) {
    MinimapScene s(GetParam());
    ASSERT_TRUE(s.Built()) << s.scene.status.Message();
    const glm::vec3 orientation =
        GetParam() == ::Team::HEAVEN ? glm::vec3(90, 180, 0) : glm::vec3(90, 0, 0);
    const glm::quat expected = EulerRotation(orientation);
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped. The limit of 0.9999 allows a difference of about 1.6 degrees.
    const auto same = [](glm::quat a, glm::quat b) { return std::abs(glm::dot(a, b)) > 0.9999f; };
    EXPECT_TRUE(same(s.scene.minimap.camera->transform().Rotation(), expected));
    // HEAVEN's is HELL's turned half round about the vertical.
    EXPECT_TRUE(
        same(EulerRotation({90, 180, 0}),
             glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0)) * EulerRotation({90, 0, 0})));

    // Counted because the loop would pass without checking anything if the scene had no tower
    // markers.
    int towers = 0;
    for (auto* tower :
         s.world.FindComponents<VYR::MOBAGame::Minimap::VYR_Tower_MinimapMarker_View>()) {
        ++towers;
        EXPECT_TRUE(same(tower->_icon->transform().Rotation(), expected));
    }
    EXPECT_GT(towers, 0);
    // The river monster, once it has risen (a minute in; no marker before): neutral, its icon
    // shown.
    s.Seconds(61.0f);
    int neutral = 0;
    for (auto* npc : s.world.FindComponents<VYR::MOBAGame::Minimap::VYR_NPC_MinimapMarker_View>())
        if (npc->_team == ::Team::NEUTRAL) {
            ++neutral;
            EXPECT_TRUE(npc->_icon->ActiveInHierarchy());
            EXPECT_TRUE(same(npc->_icon->transform().Rotation(), expected));
        }
    // Exactly one: none would mean that the loop had checked nothing, and two would mean a second
    // neutral marker.
    EXPECT_EQ(neutral, 1);
}

INSTANTIATE_TEST_SUITE_P(Teams, MinimapTeams, ::testing::Values(::Team::HEAVEN, ::Team::HELL),
                         vyr_test::EnumCaseName<::Team>);

TEST(MinimapMarkers, TheLocalHerosMarkerIsOneAndAHalfTimesLarger) {
    // The sparring partner is switched on to have another hero's marker to measure against.
    MinimapScene s(::Team::HELL, true);
    ASSERT_TRUE(s.Built()) << s.scene.status.Message();
    ASSERT_NE(s.scene.sparringPartner, nullptr);
    platform::GameObject* own = s.Marker(*s.scene.hero);
    platform::GameObject* other = s.Marker(*s.scene.sparringPartner);
    ASSERT_TRUE(own && other);
    EXPECT_FLOAT_EQ(own->transform().LossyScale().x / other->transform().LossyScale().x, 1.5f);
    const auto ring = [](platform::GameObject& marker) {
        return marker.GetComponent<VYR::MOBAGame::Minimap::VYR_HeroMinimapMarker_View>()
            ->_teamColor->size.x;
    };
    // The ring's own size must differ by the same factor as the marker's scale; the two are read
    // separately.
    EXPECT_FLOAT_EQ(ring(*own) / ring(*other), 1.5f);
    // Both follow their heroes, on the layer only the minimap camera draws.
    EXPECT_EQ(own->Layer(), kMinimapLayer);
    EXPECT_FALSE(s.scene.mainCamera->SeesLayer(kMinimapLayer));
    EXPECT_TRUE(s.scene.minimap.camera->SeesLayer(kMinimapLayer));
    EXPECT_LT(glm::distance(Ground(own->transform().Position()),
                            Ground(s.scene.hero->transform().Position())),
              0.01f);
}

// --- pings

TEST(MinimapPings, TheNormalPanelOpensNoMenuAndTheZoomedOneOpensItAtTheFinger) {
    MinimapScene s(::Team::HELL);
    ASSERT_TRUE(s.Built()) << s.scene.status.Message();
    platform::GameObject& menu = s.scene.minimap.pingMenu->gameObject();
    s.events->PointerDown(kFinger, s.PanelPoint({0.5f, 0.5f}));
    EXPECT_FALSE(menu.ActiveInHierarchy());
    // Ends the first touch before zooming, so that the next press counts as a new one.
    s.events->PointerUp(kFinger, s.PanelPoint({0.5f, 0.5f}));
    s.Frames(1);

    s.scene.minimap.zoom->ZoomIn();
    const glm::vec2 at = s.PanelPoint({0.4f, 0.6f});
    s.events->PointerDown(kFinger, at);
    // No frame runs between the press and this check: the menu has to open within the press
    // itself. In the same way the release must close it and undo the zoom at once.
    EXPECT_TRUE(menu.ActiveInHierarchy());
    EXPECT_LT(glm::distance(glm::vec2(s.scene.minimap.pingMenu->Position()), at), 0.01f);
    s.events->PointerUp(kFinger, at);
    EXPECT_FALSE(menu.ActiveInHierarchy());
    EXPECT_FALSE(s.Actor().IsZoomed()) << "the panel returns to its normal size";
    EXPECT_EQ(s.scene.minimap.panel->LocalScale(), glm::vec2(1.0f));
}

// The three pings follow each other within a few frames, so the earlier ones are still alive and
// the counts add up: one of the first kind, then one and finally two of the chosen kind.
TEST(MinimapPings, AReleaseWithoutAButtonDropsTheLastKindTheFirstTemplateAtFirst) {
    MinimapScene s(::Team::HELL);
    ASSERT_TRUE(s.Built()) << s.scene.status.Message();
    s.PingFromMinimap({0.5f, 0.5f});
    EXPECT_EQ(s.Count("Ping_OnMyWay"), 1);
    s.PingFromMinimap({0.6f, 0.5f}, "PingDanger");
    EXPECT_EQ(s.Count("Ping_Danger"), 1);
    s.PingFromMinimap({0.7f, 0.5f});
    EXPECT_EQ(s.Count("Ping_Danger"), 2) << "the last kind repeats";
    EXPECT_EQ(s.Count("Ping_OnMyWay"), 1);
}

TEST(MinimapPings, APingLandsAtTheTouchedPointAndAMissKeepsThePreviousPosition) {
    MinimapScene s(::Team::HEAVEN);
    ASSERT_TRUE(s.Built()) << s.scene.status.Message();
    // Taken on the panel at normal size, while the ping is made on the zoomed one. The same
    // fraction of the panel has to mean the same place on the map at either size.
    const glm::vec2 touched = Ground(s.MapPoint({0.3f, 0.7f}));
    s.PingFromMinimap({0.3f, 0.7f});
    EXPECT_LT(glm::distance(Ground(s.Actor().LastPingPosition()), touched), 0.01f);
    // The ping's height is fixed at 1, so the other position checks compare only the ground plane.
    EXPECT_FLOAT_EQ(s.Actor().LastPingPosition().y, 1.0f);
    s.world.Find("MinimapGround")->SetActive(false);  // the ray finds nothing
    s.PingFromMinimap({0.8f, 0.2f});
    EXPECT_LT(glm::distance(Ground(s.Actor().LastPingPosition()), touched), 0.01f);
    int placed = 0;
    for (auto* ping : s.world.FindComponents<VYR::MOBAGame::Minimap::VYR_MobaPing>()) {
        ++placed;
        EXPECT_LT(glm::distance(Ground(ping->transform().Position()), touched), 0.01f);
    }
    // The miss still drops a ping: there are two, both at the first touched point, instead of one
    // refused or placed at the origin.
    EXPECT_EQ(placed, 2);
}

TEST(MinimapPings, APingPlaysItsSoundShowsOnTheMinimapAndGoesAfterItsTime) {
    MinimapScene s(::Team::HELL);
    ASSERT_TRUE(s.Built()) << s.scene.status.Message();
    // Pings the hero's own position without a press on the panel, and with the first kind, as none
    // has been chosen.
    s.scene.minimap.ping->ExecutePlayerPositionPing();
    s.Frames(1);
    const auto pings = s.world.FindComponents<VYR::MOBAGame::Minimap::VYR_MobaPing>();
    ASSERT_EQ(pings.size(), 1u);
    const auto* source = pings.front()->GetComponent<platform::AudioSource>();
    EXPECT_EQ(source->PlayCount(), 1);
    EXPECT_EQ(source->LastPlayed(), "ping_onmyway");
    EXPECT_LT(glm::distance(Ground(pings.front()->transform().Position()),
                            Ground(s.scene.hero->transform().Position())),
              0.01f);
    EXPECT_EQ(pings.front()->transform().Find("MinimapPing")->gameObject().Layer(), kMinimapLayer);
    // Runs for the ping's whole lifetime, on top of the frame that has already passed, so it must
    // be gone by now.
    s.Seconds(kPingSeconds);
    EXPECT_TRUE(s.world.FindComponents<VYR::MOBAGame::Minimap::VYR_MobaPing>().empty());
}

TEST(MinimapPings, SixPingsRaiseTheLimitOnceRefuseTheSixthAndCountAgainAfterTheLockOut) {
    MinimapScene s(::Team::HELL);
    ASSERT_TRUE(s.Built()) << s.scene.status.Message();
    int reached = 0;
    auto subscription = s.Actor().OnMaxPingReached().Subscribe([&] { ++reached; });
    for (int i = 0; i < 6; ++i) {
        // Six pings half a second apart span 2.5 s, well within the five seconds after which the
        // count would fall back to zero.
        s.scene.minimap.ping->ExecutePlayerPositionPing();
        s.Seconds(0.5f);
    }
    EXPECT_EQ(reached, 1);
    EXPECT_TRUE(s.Actor().HasReachedPingLimit());
    // The sixth is refused, so five markers remain. All five are still within their lifetime here.
    EXPECT_EQ(s.world.FindComponents<VYR::MOBAGame::Minimap::VYR_MobaPing>().size(), 5u);
    EXPECT_EQ(s.Count("PingNotice"), 1);
    // During the lock-out: no marker, no sound, one notice for each refused ping.
    for (int i = 0; i < 2; ++i) s.scene.minimap.ping->ExecutePlayerPositionPing();
    s.Frames(1);
    // The first notice is still on screen and each refused ping has added one: 1 + 2 = 3. The
    // limit event must not be raised again for them.
    EXPECT_EQ(s.Count("PingNotice"), 3);
    EXPECT_EQ(reached, 1);
    const auto* text = s.world.Find("PingNotice")
                           ->transform()
                           .Children()
                           .front()
                           ->gameObject()
                           .GetComponent<platform::ui::Text>();
    EXPECT_EQ(text->GetText(), "Too Many Pings!");

    // Long enough for the lock-out to end and for the placed pings to expire; after it the next
    // ping starts the count at one again.
    s.Seconds(15.0f);
    EXPECT_FALSE(s.Actor().HasReachedPingLimit());
    EXPECT_EQ(s.Actor().PingCount(), 0);
    EXPECT_EQ(s.world.FindComponents<VYR::MOBAGame::Minimap::VYR_MobaPing>().size(), 0u);
    s.scene.minimap.ping->ExecutePlayerPositionPing();
    s.Frames(1);
    EXPECT_EQ(s.Actor().PingCount(), 1);
    EXPECT_EQ(s.world.FindComponents<VYR::MOBAGame::Minimap::VYR_MobaPing>().size(), 1u);
}

// The count has no timer per ping: each new ping starts the five seconds afresh, and when they run
// out the whole count drops to zero.
TEST(MinimapPings, TheCountFallsBackFiveSecondsAfterTheLastPing) {
    MinimapScene s(::Team::HELL);
    ASSERT_TRUE(s.Built()) << s.scene.status.Message();
    for (int i = 0; i < 3; ++i) s.scene.minimap.ping->ExecutePlayerPositionPing();
    s.Seconds(4.0f);
    s.scene.minimap.ping->ExecutePlayerPositionPing();
    EXPECT_EQ(s.Actor().PingCount(), 4);
    // Now 8.5 s after the first three pings but only 4.5 s after the fourth, so the count must
    // still be four. One more second passes the limit.
    s.Seconds(4.5f);
    EXPECT_EQ(s.Actor().PingCount(), 4) << "five seconds from the last ping, not the first";
    s.Seconds(1.0f);
    EXPECT_EQ(s.Actor().PingCount(), 0);
}

TEST(MinimapPings, TheGKeyPingsTheOwnPosition) {
    MinimapScene s(::Team::HELL);
    ASSERT_TRUE(s.Built()) << s.scene.status.Message();
    auto* input = s.world.GetService<platform::InputSystem>();
    input->WriteButton(kOwnPositionPingKey, true);
    input->WriteButton(kOwnPositionPingKey, false);
    s.Frames(1);
    EXPECT_EQ(s.Actor().PingCount(), 1);
    // The full position is compared, height included, because this ping takes the hero's place and
    // not a point found on the panel.
    EXPECT_EQ(s.Actor().LastPingPosition(), s.scene.hero->transform().Position());
}

}  // namespace

namespace {

TEST(MinimapTexts, FollowThePlayersLanguage) {
    MinimapScene s(::Team::HELL);
    ASSERT_TRUE(s.Built()) << s.scene.status.Message();
    ASSERT_TRUE(ChooseLanguage(s.world, "de"));
    s.Frames(1);
    // Found under the canvas: hidden objects are not found by name.
    const auto label = [&](const char* button, const platform::Transform* under = nullptr) {
        // Walks from the given parent, or from the canvas, to the button, its "Label" child and
        // the text on it. A button inside the ping menu needs the menu as its parent.
        return (under ? *under : s.scene.minimap.canvas->transform())
            .Find(button)
            ->Find("Label")
            ->gameObject()
            .GetComponent<platform::ui::Text>()
            ->GetText();
    };
    EXPECT_EQ(label("MinimapEnlarge"), "Groß");
    // Hidden texts are written when they show: Close on the zoomed panel, the menu at a press.
    s.scene.minimap.zoom->ZoomIn();
    // The Close text needs this frame after the panel is zoomed.
    s.Frames(1);
    EXPECT_EQ(label("MinimapZoomOut"), "Schließen");
    s.events->PointerDown(kFinger, s.PanelPoint({0.5f, 0.5f}));
    EXPECT_EQ(label("PingEnemyMissing", &s.scene.minimap.pingMenu->transform()), "Gegner fehlt");
    EXPECT_EQ(s.scene.minimap.pingView->PromptNotifier()
                  ->transform()
                  .Children()
                  .front()
                  ->gameObject()
                  .GetComponent<platform::ui::Text>()
                  ->GetText(),
              "Zu viele Signale!");
    // Changed while the menu is open, and no frame runs before the check: a text already showing
    // must follow the new language at once.
    ASSERT_TRUE(ChooseLanguage(s.world, "en"));
    EXPECT_EQ(label("PingEnemyMissing", &s.scene.minimap.pingMenu->transform()), "Enemy missing");
    s.events->PointerUp(kFinger, s.PanelPoint({0.5f, 0.5f}));
    EXPECT_EQ(s.scene.minimap.pingView->NotifierText(), "Too Many Pings!");
}

}  // namespace

namespace {

// Sets the hit points to zero directly, so the markers are tested without any fight. The minion's
// marker must vanish within that call, while the hero's gets one frame.
TEST(MinimapMarkers, DeadUnitsLeaveTheMinimap) {
    MinimapScene s(::Team::HELL);
    ASSERT_TRUE(s.Built()) << s.scene.status.Message();
    s.Seconds(8.0f);  // the first waves are out
    const auto minions = s.world.FindComponents<VYR::Actor::Minion::VYR_Minion_Actor>();
    // The minion below is taken from the front of this list, so the test has to stop here if no
    // wave has come out yet.
    ASSERT_FALSE(minions.empty());
    auto& minion = *minions.front();
    platform::GameObject* minionMarker = s.Marker(minion.gameObject());
    ASSERT_NE(minionMarker, nullptr);
    EXPECT_TRUE(minionMarker->ActiveInHierarchy());
    minion.SetHitPoint(0);
    EXPECT_FALSE(minionMarker->ActiveInHierarchy()) << "before the dead minion hides";

    auto* hero = s.scene.hero->GetComponent<VYR::Actor::Hero::VYR_Hero_Actor>();
    platform::GameObject* heroMarker = s.Marker(*s.scene.hero);
    EXPECT_TRUE(heroMarker->ActiveInHierarchy());
    hero->SetHitPoint(0);
    s.Frames(1);
    EXPECT_FALSE(heroMarker->ActiveInHierarchy());
}

}  // namespace
