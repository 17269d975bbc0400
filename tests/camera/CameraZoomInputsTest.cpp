// The zoom: the holder's limits, the pinch frame by frame, the wheel, and the zoom level moving
// the camera on screen.
#include <gtest/gtest.h>

#include "camera/CameraTestSupport.h"
#include "camera/CameraZoomCapability.h"
#include "camera/CameraZoomInputs.h"
#ifdef VYR_HAS_WINDOW
#include "platform/window/input_bridge.h"
#include "platform/window/sdl_input.h"
#endif
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_factory.h"

using namespace CameraTest;
using VYR::Camera::CameraZoomCapability;

// --- the zoom-level holder

TEST(CameraZoomHolder, StepsClampAndRestoreWithinTheLimits) {
    // Four steps in from 0 go to -1 and -2, then try -3 twice and are held at -2 by the minimum.
    // RestoreZoom after the jump to 3 lands on -2, not on the raw -3, so the level stays inside
    // the limits even though the remembered value does not.
    platform::World world;
    VYR::Camera::CameraSetting setting = TestSetting();
    setting.minimunZoom = -2.0f;
    setting.maximumZoom = 3.0f;
    CameraZoomCapability zoom(world, platform::PlatformKind::Headless, setting);
    EXPECT_EQ(zoom.zoomValue(), 0.0f);
    for (int i = 0; i < 4; ++i) zoom.ZoomIn();
    EXPECT_EQ(zoom.zoomValue(), -2.0f);
    EXPECT_EQ(zoom.previousZoomValue(), -3.0f);  // the last step, before clamping
    zoom.ZoomOutMax();
    EXPECT_EQ(zoom.zoomValue(), 3.0f);
    zoom.RestoreZoom();
    EXPECT_EQ(zoom.zoomValue(), -2.0f);
    zoom.ZoomOut();
    EXPECT_EQ(zoom.zoomValue(), -1.0f);
}

TEST(CameraZoomHolder, ThePinchReaderServesPhonesAndTheDesktopWindow) {
    platform::World world;
    using platform::PlatformKind;
    // Each reader is a temporary that lives just for its own check, so this tests which type is
    // chosen for a platform and nothing about reading input.
    for (PlatformKind kind : {PlatformKind::Android, PlatformKind::IPhone, PlatformKind::Desktop})
        EXPECT_NE(dynamic_cast<VYR::Camera::CameraZoomTouchInput*>(
                      VYR::Camera::ZoomInputFor(world, kind).get()),
                  nullptr);
    EXPECT_NE(dynamic_cast<VYR::Camera::CameraZoomMouseInput*>(
                  VYR::Camera::ZoomInputFor(world, PlatformKind::Headless).get()),
              nullptr);
}

// --- the pinch, frame by frame

class CameraPinch : public ::testing::Test {
  protected:
    // This zoom is the fixture's own, apart from the rig's, and takes the world and the limits
    // from the scene.
    CameraPinch() : zoom(scene.world, platform::PlatformKind::Android, *scene.setting) {}
    /// Two fingers `gap` pixels apart around the screen's middle, moving to `gap + change`
    /// over `frames` frames; returns the zoom level after each frame.
    std::vector<float> Pinch(float gap, float change, int frames) {
        auto& events = *scene.events;
        events.PointerDown(0, {640.0f - gap / 2, 360.0f});
        events.PointerDown(1, {640.0f + gap / 2, 360.0f});
        // One frame with the fingers still gives the reader the starting gap before the first
        // move. Its level is not recorded.
        Frame();
        std::vector<float> levels;
        for (int f = 1; f <= frames; ++f) {
            // Moves the gap in equal parts: 400 with a change of -300 over 8 frames gives 362.5
            // after the first frame and exactly 100 after the last.
            const float g = gap + change * static_cast<float>(f) / static_cast<float>(frames);
            events.PointerMove(0, {640.0f - g / 2, 360.0f});
            events.PointerMove(1, {640.0f + g / 2, 360.0f});
            Frame();
            levels.push_back(zoom.zoomValue());
        }
        // Lifted where they end up on the glass, a little apart: no step for that.
        events.PointerUp(0, {600.0f, 300.0f});
        events.PointerUp(1, {700.0f, 420.0f});
        // These frames let the reader see both fingers gone, so a following Pinch starts as a new
        // gesture.
        Frame();
        Frame();
        return levels;
    }
    void Frame() {
        // Polled by hand, before the world's frame, so that the reader sees the pointer positions
        // set since the previous frame.
        zoom.zoomInput()->CheckForInput(zoom);
        scene.world.RunFrame(1.0f / 60.0f);
    }
    // Must stay declared above zoom: members are built in declaration order, and zoom's
    // constructor uses the scene's world and setting.
    CameraScene scene{::Team::HELL};
    CameraZoomCapability zoom;
};

TEST_F(CameraPinch, ClosingLowersTheLevelByOnePerFrameToTheMinimumSpreadingRaisesItToTheMaximum) {
    // The size of a move does not matter: 37.5 pixels a frame here and about 33 in the next pinch
    // both count as one level. The next pinch begins at -4, one up from -5, which also shows that
    // lifting the fingers changed nothing.
    EXPECT_EQ(Pinch(400.0f, -300.0f, 8), (std::vector<float>{-1, -2, -3, -4, -5, -5, -5, -5}));
    EXPECT_EQ(Pinch(100.0f, 400.0f, 12),
              (std::vector<float>{-4, -3, -2, -1, 0, 1, 2, 3, 4, 5, 5, 5}));
    EXPECT_FALSE(zoom.zoomInput()->isZooming());  // fingers lifted
}

TEST_F(CameraPinch, APinchStartingOnAUiElementDoesNotZoom) {
    // A selected button under the first finger; then a thumb on a plain HUD panel.
    platform::ui::Canvas& canvas = platform::ui::CreateCanvas(scene.world, "Hud");
    platform::ui::RectTransform& r =
        platform::ui::CreateUiObject(scene.world, "Button", canvas.gameObject());
    // Anchors and pivot at zero put the button in the screen's corner, 500 wide. The first finger
    // lands on it at x = 440 and the second misses it at 840. The first ends at 590, off the
    // button, yet the pinch stays ignored: where it starts decides.
    r.SetAnchors({0, 0}, {0, 0});
    r.SetPivot({0, 0});
    r.SetSizeDelta({500.0f, 720.0f});
    r.gameObject().AddComponent<platform::ui::Image>();
    auto& button = r.gameObject().AddComponent<platform::ui::Button>();
    Pinch(400.0f, -300.0f, 4);
    EXPECT_EQ(zoom.zoomValue(), 0.0f);
    EXPECT_FALSE(zoom.zoomInput()->isZooming());
    // Removes just the Button component. The Image stays, so the same area becomes a plain panel
    // for the second pinch.
    scene.world.Destroy(button);
    scene.world.RunFrame(1.0f / 60.0f);
    Pinch(400.0f, -300.0f, 4);
    EXPECT_EQ(zoom.zoomValue(), 0.0f);
}

#ifdef VYR_HAS_WINDOW
TEST(CameraPinchInTheWindow, TwoSdlFingersClosingInZoomInOneLevelPerFrame) {
    CameraScene scene(::Team::HELL);
    CameraZoomCapability zoom(scene.world, platform::PlatformKind::Desktop, *scene.setting);
    platform::InputBridge bridge(scene.world);
    platform::SdlInput sdl;
    sdl.SetSink(&bridge);
    // SDL gives finger positions as fractions of the window, so x = 0.2 in a 1280 pixel window is
    // pixel 256.
    auto finger = [&](Uint32 type, SDL_FingerID id, float x) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.type = type;
        e.tfinger.touchId = 3;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = 0.5f;
        sdl.Handle(e, glm::ivec2(1280, 720), 1.0f, false, false);
    };
    finger(SDL_FINGERDOWN, 11, 0.2f);
    finger(SDL_FINGERDOWN, 12, 0.8f);
    // Each pass polls before it moves the fingers, so the first poll sees just the touch-down and
    // the last move is left for the poll after the loop. Four polls see three changes of gap, 0.6
    // to 0.5, 0.4 and 0.3, hence level -3.
    for (int f = 1; f <= 3; ++f) {
        zoom.zoomInput()->CheckForInput(zoom);
        scene.world.RunFrame(1.0f / 60.0f);
        finger(SDL_FINGERMOTION, 11, 0.2f + 0.05f * f);
        finger(SDL_FINGERMOTION, 12, 0.8f - 0.05f * f);
    }
    zoom.zoomInput()->CheckForInput(zoom);
    EXPECT_EQ(zoom.zoomValue(), -3.0f);
}
#endif

// --- the wheel and the view

TEST(CameraZoomView, TheZoomLevelMovesTheCameraAlongItsViewByTheStep) {
    CameraScene scene(::Team::HEAVEN);
    scene.Initialize(::Team::HEAVEN);
    // The rig's position is compared after physics steps, so one is run here to settle the
    // starting view.
    scene.Physics();
    const glm::vec3 at0 = scene.Position();
    const glm::vec3 forward = scene.rig->transform().Forward();
    scene.input->WriteControl(platform::control_paths::kMouseScroll, glm::vec2(0.0f, 2.0f));
    scene.world.RunFrame(1.0f / 60.0f);  // the rig reads the wheel in its frame
    scene.Physics();
    EXPECT_EQ(scene.rig->cameraZoomCapability()->zoomValue(), -2.0f);
    // The wheel is back at zero after the frame, so one scroll is not counted again in the next.
    EXPECT_EQ(scene.input->ReadControl(platform::control_paths::kMouseScroll), glm::vec2(0.0f));
    // Two levels closer: 2 x zoomStep (2) = 4 units along the view direction.
    EXPECT_LT(glm::distance(scene.Position(), at0 + forward * 4.0f), 1e-4f);
    scene.rig->cameraZoomCapability()->ZoomOutMax();
    // The maximum level of 5 times a zoomStep of 2 gives 10 units back from the level 0 position.
    // The clamp at 50 is too far out to cut this short.
    scene.Physics();
    EXPECT_LT(glm::distance(scene.Position(), at0 - forward * 10.0f), 1e-4f);
}
