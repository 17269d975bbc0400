// The camera in the scene of `vyr play`, headless: hero spawning sets the rig up on the hero,
// each team sees its base at the bottom of the screen, and the HUD's stick and buttons drive it.
#include "content/camera/camera_hud.h"

#include <gtest/gtest.h>

#include "camera/CameraControlsWrapper.h"
#include "camera/DeveloperUtilities.h"
#include "content/play/play_scene.h"
#include "content/presentation/team_view.h"
#include "core/settings/PlayerPreferences.h"
#include "core/types/EnumNames.h"
#include "platform/input/control_path.h"
#include "platform/input/input_system.h"
#include "platform/log/log.h"
#include "platform/render/screen_capture.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "support/case_names.h"
#include "support/temp_dir.h"

using VYR::Camera::CameraType;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Given to the event system in SetUp, so pointer positions and control rectangles share these
// pixels. Screen y grows upwards, which makes small values the bottom of the screen.
constexpr glm::vec2 kScreen{1280.0f, 720.0f};
// Distance from the middle of the map to its edge, used for both x and z.
constexpr float kMapEdge = 60.0f;

class CameraInPlayScene : public ::testing::TestWithParam<::Team> {
  protected:
    // The preferences are added and given a known sensitivity before the scene is built, so the
    // scene starts from them and not from defaults. They live in a temporary directory, so one
    // test's saved camera choice cannot reach the next.
    void SetUp() override {
        prefs = &world.AddService<VYR::PlayerPreferences>(dir.Path() / "preferences.json");
        EXPECT_TRUE(prefs->SetCameraJoystickSensitivityPreference(2));
        VYR::Content::PlaySceneOptions o;
        o.match.dataRoot = VYR_DATA_DIR;
        o.match.team = GetParam();
        scene = VYR::Content::BuildPlayScene(world, o);
        ASSERT_NE(scene.hero, nullptr) << scene.status.Message();
        ASSERT_TRUE(scene.cameraRig);
        events = world.GetService<platform::ui::EventSystem>();
        events->SetScreenSize(kScreen);
        // One frame runs before a test reads control rectangles or camera positions.
        world.Step(kFrame);
    }
    /// Where a screen point's ray meets the ground.
    glm::vec3 Ground(glm::vec2 screen) const {
        // Solves origin.y + t * direction.y = 0 for t. From a height of 20 with direction.y at
        // -0.8, t is 25. The ray must not be level, or the division has no finite result.
        const platform::Ray ray = scene.mainCamera->ScreenPointToRay(screen);
        return ray.origin + ray.direction * (-ray.origin.y / ray.direction.y);
    }
    glm::vec2 Centre(const platform::Component& c) const {
        return c.GetComponent<platform::ui::RectTransform>()->ScreenRect().Center();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(kFrame);
    }
    // Press and release fall within one frame; the step afterwards lets the effect show before the
    // caller checks it.
    void Click(glm::vec2 at) {
        events->PointerDown(0, at);
        events->PointerUp(0, at);
        world.Step(kFrame);
    }

    // Members are destroyed in reverse order, so the directory outlives the world and the
    // preferences service that keeps its file there. The raw pointers below refer to services held
    // by the world.
    TempDir dir;
    platform::World world;
    VYR::PlayerPreferences* prefs = nullptr;
    VYR::Content::PlayScene scene;
    platform::ui::EventSystem* events = nullptr;
};

}  // namespace

TEST_P(CameraInPlayScene, SpawningSetsTheRigUpOnTheHeroWithItsBaseAtTheBottom) {
    VYR::Camera::CameraControlsWrapper& rig = *scene.cameraRig;
    EXPECT_TRUE(rig.IsReady());
    EXPECT_EQ(rig.cameraZoomCapability()->zoomValue(), 0.0f);
    EXPECT_EQ(rig.focusedTarget(), &scene.hero->transform());
    EXPECT_EQ(rig.camera(), scene.mainCamera.Get());
    EXPECT_EQ(platform::Camera::Main(world), scene.mainCamera.Get());
    EXPECT_FLOAT_EQ(scene.mainCamera->fieldOfView, rig.cameraSetting().fieldOfView);

    // Up on the screen is the team's way up the map, as the map picture draws it.
    const glm::vec3 forward = scene.mainCamera->transform().Forward();
    // The camera looks down at an angle, so its forward direction is flattened onto the ground and
    // normalized before it is compared with the team's way up the map.
    EXPECT_LT(glm::distance(glm::normalize(glm::vec3(forward.x, 0.0f, forward.z)),
                            VYR::Content::ScreenUp(GetParam())),
              1e-5f);
    EXPECT_LT(
        glm::distance(scene.mainCamera->transform().Right(), VYR::Content::ScreenRight(GetParam())),
        1e-5f);
    // The hero is on screen, in the lower half; the map's middle (the enemy's way) is up.
    const glm::vec3 hero = scene.mainCamera->WorldToScreenPoint(scene.hero->transform().Position());
    EXPECT_GT(hero.x, 0.0f);
    EXPECT_LT(hero.x, kScreen.x);
    EXPECT_GT(hero.y, 0.0f);
    EXPECT_LT(hero.y, kScreen.y / 2);
    const glm::vec3 middle = scene.mainCamera->WorldToScreenPoint({0.0f, 0.0f, 0.0f});
    // Projected above the top edge of 720: the middle of the map is still out of view at the
    // start, but in the upward direction.
    EXPECT_GT(middle.y, kScreen.y);
    // Not under the movement joystick's ring, where the left thumb rests.
    const platform::ui::Rect thumb = scene.joystick.visual->ScreenRect();
    for (float up : {0.0f, 1.0f, 2.0f}) {  // feet to head
        const glm::vec3 p = scene.mainCamera->WorldToScreenPoint(
            scene.hero->transform().Position() + glm::vec3(0.0f, up, 0.0f));
        EXPECT_FALSE(thumb.Contains(glm::vec2(p))) << p.x << "," << p.y;
    }
    // The start is framed on the map: the screen's middle is on the base, and its bottom
    // corners show ground at most a few units past the map's edge.
    const glm::vec3 middleGround = Ground(kScreen / 2.0f);
    // The larger of the two offsets must stay below 60 - 10 = 50, so the point looked at is well
    // inside the map.
    EXPECT_LT(std::max(std::abs(middleGround.x), std::abs(middleGround.z)), kMapEdge - 10.0f);
    // The bottom left and bottom right corners; the ground seen there may lie at most 66 units
    // from the middle along either axis.
    for (glm::vec2 at : {glm::vec2(0.0f), glm::vec2(kScreen.x, 0.0f)}) {
        const glm::vec3 g = Ground(at);
        EXPECT_LT(std::abs(g.x), kMapEdge + 6.0f) << at.x << "," << at.y;
        EXPECT_LT(std::abs(g.z), kMapEdge + 6.0f) << at.x << "," << at.y;
    }
}

TEST_P(CameraInPlayScene, TheHudStickPansTheViewToTheScreenRightAndReleaseReturnsIt) {
    const glm::vec3 home = scene.mainCamera->transform().Position();
    const glm::vec2 stick = Centre(*scene.cameraHud.stick);
    events->PointerDown(1, stick);
    // Drags in six steps of 10 pixels, one frame each, as a finger would. The pointer then stays
    // down for 30 more frames, so the pan has time to build up.
    for (float dx = 10.0f; dx <= 60.0f; dx += 10.0f) {
        events->PointerMove(1, stick + glm::vec2(dx, 0.0f));
        world.Step(kFrame);
    }
    Frames(30);
    const glm::vec3 panned = scene.mainCamera->transform().Position() - home;
    // Projecting the movement onto the camera's right makes the check hold for both teams, whose
    // views face opposite ways.
    EXPECT_GT(glm::dot(panned, scene.mainCamera->transform().Right()), 5.0f);
    events->PointerUp(1, stick + glm::vec2(60.0f, 0.0f));
    Frames(3);
    // Three frames after release the view must be back where it started, so the pan leaves no
    // lasting offset.
    EXPECT_LT(glm::distance(scene.mainCamera->transform().Position(), home), 1e-3f);
}

TEST_P(CameraInPlayScene, TheLockFreesTheCameraAndHidesTheModeButtonUntilPressedAgain) {
    ASSERT_TRUE(scene.cameraHud.lock && scene.cameraHud.modeSwitch);
    // Both centres are read up front, while both buttons are showing, since the mode button is
    // hidden later in the test.
    const glm::vec2 lock = Centre(*scene.cameraHud.lock);
    const glm::vec2 mode = Centre(*scene.cameraHud.modeSwitch);
    Click(mode);
    // The mode click comes first so that the camera is in FixedOffset, saved as 1, when the lock
    // is pressed. Unlocking has to return to that same mode.
    EXPECT_EQ(scene.cameraRig->currentCameraType(), CameraType::FixedOffset);
    EXPECT_EQ(prefs->GetInt(VYR::PreferenceKeys::CameraPositionPref), 1);
    Click(lock);
    EXPECT_EQ(scene.cameraRig->currentCameraType(), CameraType::FreeView);
    EXPECT_FALSE(scene.cameraHud.modeSwitch->gameObject().ActiveSelf());
    // Free: the camera stays while the hero walks away.
    const glm::vec3 before = scene.mainCamera->transform().Position();
    world.GetService<platform::InputSystem>()->WriteButton("<Keyboard>/w", true);
    Frames(40);
    world.GetService<platform::InputSystem>()->WriteButton("<Keyboard>/w", false);
    // Compared exactly, without a tolerance: in free view the hero's 40 frames of walking must not
    // shift the camera at all.
    EXPECT_EQ(scene.mainCamera->transform().Position(), before);
    Click(lock);
    EXPECT_EQ(scene.cameraRig->currentCameraType(), CameraType::FixedOffset);
    EXPECT_TRUE(scene.cameraHud.modeSwitch->gameObject().ActiveSelf());
}

TEST_P(CameraInPlayScene, TheControlsSitAtTheRightEdgeClearOfTheAbilityBarCorner) {
    // The ability bar will take the lower-right corner (the right 40 %, the lower 35 %); the
    // corner overview takes the top right.
    for (const platform::Component* c :
         {static_cast<const platform::Component*>(scene.cameraHud.stick.Get()),
          static_cast<const platform::Component*>(scene.cameraHud.lock.Get()),
          static_cast<const platform::Component*>(scene.cameraHud.modeSwitch.Get())}) {
        const auto* r = c->GetComponent<platform::ui::RectTransform>();
        const platform::ui::Rect area = r->ScreenRect();
        // In pixels, each control must start right of 768 and above 252, and end below 468. That
        // leaves the ability bar's corner and the top of the screen free.
        EXPECT_GT(area.min.x, kScreen.x * 0.6f) << c->gameObject().Name();
        EXPECT_GT(area.min.y, kScreen.y * 0.35f) << c->gameObject().Name();
        EXPECT_LT(area.Max().y, kScreen.y * 0.65f) << c->gameObject().Name();
    }
}

TEST_P(CameraInPlayScene, TheWheelZoomsTheView) {
    const glm::vec3 before = scene.mainCamera->transform().Position();
    // Taken before the scroll, because the zoom is measured along the direction the camera was
    // facing then.
    const glm::vec3 forward = scene.mainCamera->transform().Forward();
    world.GetService<platform::InputSystem>()->WriteControl(platform::control_paths::kMouseScroll,
                                                            glm::vec2(0.0f, 1.0f));
    Frames(3);
    const glm::vec3 moved = scene.mainCamera->transform().Position() - before;
    const float step = scene.cameraRig->cameraSetting().zoomStep;
    // The movement along the view direction must equal one zoomStep of the rig's settings, so one
    // notch of the wheel is one level.
    EXPECT_NEAR(glm::dot(moved, forward), step, 1e-3f);  // one level closer
    EXPECT_LT(scene.mainCamera->transform().Position().y, before.y);
}

INSTANTIATE_TEST_SUITE_P(Teams, CameraInPlayScene, ::testing::Values(::Team::HEAVEN, ::Team::HELL),
                         vyr_test::EnumCaseName<::Team>);

// Checks the absence in three ways: the scene hands out no rig, the world holds no controls
// component, and the HUD canvas was not created. A hero must still exist, so a failed build cannot
// pass as an overview.
TEST(CameraInOverview, TheOverviewHasNoRigAndNoCameraControls) {
    platform::World world;
    VYR::Content::PlaySceneOptions o;
    o.match.dataRoot = VYR_DATA_DIR;
    o.overview = true;
    const VYR::Content::PlayScene scene = VYR::Content::BuildPlayScene(world, o);
    ASSERT_NE(scene.hero, nullptr) << scene.status.Message();
    EXPECT_FALSE(scene.cameraRig);
    EXPECT_TRUE(world.FindComponents<VYR::Camera::CameraControlsWrapper>().empty());
    EXPECT_EQ(world.Find(VYR::Content::kCameraHudCanvas), nullptr);
}

TEST(CameraDeveloperUtilities, CaptureAsksTheWindowAndClosestEdgeLogsTheNavmeshEdge) {
    platform::World world;
    VYR::Content::PlaySceneOptions o;
    o.match.dataRoot = VYR_DATA_DIR;
    const VYR::Content::PlayScene scene = VYR::Content::BuildPlayScene(world, o);
    ASSERT_NE(scene.hero, nullptr) << scene.status.Message();
    platform::LogCapture log;

    // Placed before the screen capture service exists, so this component can only log that there
    // is nothing to capture.
    world.CreateObject("Capture").AddComponent<VYR::Camera::CaptureGroundTexture>();
    world.Step(kFrame);
    EXPECT_TRUE(log.Contains("CaptureGroundTexture: no screen to capture"));
    auto& capture = world.AddService<platform::ScreenCapture>();
    // The file name is set before the step, because the request made during that frame has to
    // carry it.
    world.CreateObject("Capture").AddComponent<VYR::Camera::CaptureGroundTexture>().FileName =
        "top.png";
    world.Step(kFrame);
    // The list holds only this one name, so the earlier component did not ask again once the
    // service appeared.
    EXPECT_EQ(capture.Take(), std::vector<std::string>{"top.png"});

    platform::GameObject& marker = world.CreateObject("EdgeMarker");
    auto& edge = scene.hero->AddComponent<VYR::Camera::ClosestEdge>();
    // The marker is handed over before the step in which the component looks for the edge and logs
    // the position.
    edge.EdgeMarker = platform::Ref<platform::GameObject>(&marker);
    world.Step(kFrame);
    EXPECT_TRUE(log.Contains("Position = ("));
    EXPECT_GT(glm::distance(marker.transform().Position(), scene.hero->transform().Position()),
              0.1f);
}
