/*
 * Checks that a camera's projections agree with each other and with the scene they look at. The
 * parameterised tests send each world point forward to the screen and back, by ray and by depth,
 * and compare the matrices with the point functions. The fixed-pose tests use a camera at the
 * default transform with a 90 degree field of view, so expected pixels can be worked out by hand
 * for a 1280 by 720 screen. The last two tests look cameras up through the world, by tag and by
 * depth.
 */
#include "platform/render/camera.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/screen.h"
#include "platform/scene/world.h"
#include "support/case_names.h"

using namespace platform;

namespace {

using vyr_test::PrintTo;

// Cases that pass {} for the rect keep ViewportRect's default values; the others limit the camera
// to a part of the screen.
struct CameraCase {
    const char* name;
    Projection projection;
    glm::vec3 position;
    glm::vec3 lookAt;
    ViewportRect rect;
};

class CameraProjection : public ::testing::TestWithParam<CameraCase> {
  protected:
    // SetPosition comes before LookAt because the direction to the target depends on where the
    // camera stands. The returned reference points into the fixture's world, so it is valid for
    // the whole test.
    Camera& MakeCamera(const CameraCase& c) {
        GameObject& o = world.CreateObject("cam");
        o.transform().SetPosition(c.position);
        o.transform().LookAt(c.lookAt);
        Camera& cam = o.AddComponent<Camera>();
        cam.projection = c.projection;
        cam.rect = c.rect;
        return cam;
    }
    World world;
};

// Removes the part of v that runs along the ray and measures what is left, which is correct only
// for a unit direction. With origin 0, direction (0,0,1) and p (3,4,7), the part along the ray is
// 7 and the rest is (3,4,0), giving 5. The ray counts as an endless line here, so a point behind
// the origin can also give 0.
float DistanceToRay(const Ray& r, const glm::vec3& p) {
    const glm::vec3 v = p - r.origin;
    return glm::length(v - r.direction * glm::dot(v, r.direction));
}

// Each point must lie in front of every camera in the case list, between its near and far planes.
// It need not fall inside the viewport, as the tests bound only its depth.
const glm::vec3 kPoints[] = {{0, 0, 0}, {3, 1, -2}, {-4, 0.5f, 6}, {1.5f, 2, 1}};

}  // namespace

TEST_P(CameraProjection, WorldToScreenThenRayPassesThroughThePoint) {
    Camera& cam = MakeCamera(GetParam());
    for (const glm::vec3& p : kPoints) {
        const glm::vec3 s = cam.WorldToScreenPoint(p);
        ASSERT_GT(s.z, 0.0f) << "point should be in front of the camera";
        // The ray needs only x and y. The depth in s.z is used further down, where
        // ScreenToWorldPoint needs it to pick one point on that ray.
        const Ray ray = cam.ScreenPointToRay(glm::vec2(s));
        EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
        EXPECT_LT(DistanceToRay(ray, p), 1e-3f) << p.x << "," << p.y << "," << p.z;
        EXPECT_GT(glm::dot(p - ray.origin, ray.direction), 0.0f)
            << "the point lies ahead on the ray";
        const glm::vec3 back = cam.ScreenToWorldPoint(s);
        EXPECT_LT(glm::length(back - p), 1e-3f);
    }
}

TEST_P(CameraProjection, MatricesAgreeWithPointProjection) {
    // The GPU draws with the matrices, picking uses the point functions: they must agree.
    Camera& cam = MakeCamera(GetParam());
    for (const glm::vec3& p : kPoints) {
        const glm::vec4 clip = cam.ViewProjectionMatrix() * glm::vec4(p, 1.0f);
        // The division by w gives the perspective shrink; an orthographic matrix leaves w at 1, so
        // the same line serves both projections.
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        const glm::vec3 vp = cam.WorldToViewportPoint(p);
        // Viewport coordinates run from 0 to 1 and normalised device coordinates from -1 to 1, so
        // a viewport value of 0.75 must match 0.5.
        EXPECT_NEAR(ndc.x, vp.x * 2 - 1, 1e-4f);
        EXPECT_NEAR(ndc.y, vp.y * 2 - 1, 1e-4f);
        EXPECT_GT(clip.z / clip.w, -1.0f);
        EXPECT_LT(clip.z / clip.w, 1.0f);
    }
}

// The 0.01 in OrthoTopDown keeps the view just off vertical, where a world-up reference would no
// longer settle the camera's roll. The two cases with a rect cover the right half of the screen
// and a box against the left and top edges (0.6 + 0.4 = 1).
INSTANTIATE_TEST_SUITE_P(
    Cameras, CameraProjection,
    ::testing::Values(
        CameraCase{"PerspectiveHigh", Projection::Perspective, {0, 12, -10}, {0, 0, 0}, {}},
        CameraCase{"PerspectiveSide", Projection::Perspective, {-15, 3, 2}, {1, 0, 1}, {}},
        CameraCase{"OrthoTopDown", Projection::Orthographic, {0, 30, 0.01f}, {0, 0, 0}, {}},
        CameraCase{"PerspectiveRightHalf",
                   Projection::Perspective,
                   {0, 12, -10},
                   {0, 0, 0},
                   {0.5f, 0.0f, 0.5f, 1.0f}},
        CameraCase{"OrthoCorner",
                   Projection::Orthographic,
                   {5, 20, -5},
                   {0, 0, 0},
                   {0.0f, 0.6f, 0.3f, 0.4f}}),
    vyr_test::CaseName<CameraCase>);

class CameraBasics : public ::testing::Test {
  protected:
    // Leaves the transform at its default, so the camera sits at the origin and looks along +z.
    // Both lens values are set whichever projection is chosen. The orthographic size is half the
    // visible height: 5 shows y from -5 to 5.
    Camera& CameraLookingForward(Projection p) {
        GameObject& o = world.CreateObject("cam");
        Camera& cam = o.AddComponent<Camera>();
        cam.projection = p;
        cam.fieldOfView = 90.0f;
        cam.orthographicSize = 5.0f;
        return cam;
    }
    World world;
};

TEST_F(CameraBasics, AxesAppearWhereAPlayerExpects) {
    Camera& cam = CameraLookingForward(Projection::Perspective);
    // With no Screen service in the world the camera works with 1280 by 720 pixels, so a point on
    // the view axis lands at (640, 360). The z result is the distance along that axis in world
    // units, not a 0 to 1 depth.
    const glm::vec3 center = cam.WorldToScreenPoint({0, 0, 10});
    EXPECT_NEAR(center.x, 640.0f, 1e-3f);
    EXPECT_NEAR(center.y, 360.0f, 1e-3f);
    EXPECT_NEAR(center.z, 10.0f, 1e-5f);
    EXPECT_GT(cam.WorldToScreenPoint({1, 0, 10}).x, 640.0f) << "+x is on the right";
    EXPECT_GT(cam.WorldToScreenPoint({0, 1, 10}).y, 360.0f)
        << "+y is up (screen origin bottom-left)";
    EXPECT_LT(cam.WorldToScreenPoint({0, 0, -10}).z, 0.0f) << "behind the camera";
}

TEST_F(CameraBasics, PerspectiveShrinksWithDistanceOrthographicDoesNot) {
    Camera& persp = CameraLookingForward(Projection::Perspective);
    // fov 90: at distance d the half height is d, the half width d * 16/9.
    EXPECT_NEAR(persp.WorldToViewportPoint({0, 10, 10}).y, 1.0f, 1e-5f);
    // At distance 20 the half height is 20, so y = 10 is halfway from the centre to the top: 0.5 +
    // 0.5 / 2 = 0.75.
    EXPECT_NEAR(persp.WorldToViewportPoint({0, 10, 20}).y, 0.75f, 1e-5f);
    EXPECT_NEAR(persp.WorldToViewportPoint({10 * 16.0f / 9.0f, 0, 10}).x, 1.0f, 1e-5f);

    Camera& ortho = CameraLookingForward(Projection::Orthographic);
    for (float d : {1.0f, 10.0f, 100.0f}) {
        // The half width is 5 * 16/9, about 8.89, so this is the top right corner of the view and
        // must stay at pixel (1280, 720) at every distance.
        const glm::vec3 s = ortho.WorldToScreenPoint({5 * 16.0f / 9.0f, 5, d});
        EXPECT_NEAR(s.x, 1280.0f, 1e-2f);
        EXPECT_NEAR(s.y, 720.0f, 1e-2f);
    }
    // Orthographic rays are parallel; perspective rays spread from the eye.
    const Ray a = ortho.ScreenPointToRay(glm::vec2(100, 100)),
              b = ortho.ScreenPointToRay(glm::vec2(900, 600));
    EXPECT_NEAR(glm::dot(a.direction, b.direction), 1.0f, 1e-6f);
    const Ray c = persp.ScreenPointToRay(glm::vec2(100, 100)),
              d = persp.ScreenPointToRay(glm::vec2(900, 600));
    // These pixels give directions of about (-1.5, -0.72, 1) and (0.72, 0.67, 1) before
    // normalising, whose cosine is near -0.21, far below the limit.
    EXPECT_LT(glm::dot(c.direction, d.direction), 0.99f);
}

TEST_F(CameraBasics, ViewportRectAndScreenSizeShapeTheProjection) {
    Camera& cam = CameraLookingForward(Projection::Perspective);
    // The rect covers pixels 640 to 1280, so the view axis moves to x = 960 and the aspect comes
    // from the rect, not from the whole screen.
    cam.rect = {0.5f, 0.0f, 0.5f, 1.0f};
    EXPECT_NEAR(cam.WorldToScreenPoint({0, 0, 5}).x, 960.0f, 1e-3f);
    EXPECT_NEAR(cam.Aspect(), 640.0f / 720.0f, 1e-6f);
    // The camera must pick up the new screen size without being touched itself. Half of 400 pixels
    // gives a rect 200 wide and 400 high, hence aspect 0.5 and a centre at 200 + 100 = 300.
    world.AddService<Screen>(glm::ivec2(400, 400));
    EXPECT_NEAR(cam.Aspect(), 0.5f, 1e-6f);
    EXPECT_NEAR(cam.WorldToScreenPoint({0, 0, 5}).x, 300.0f, 1e-3f);
    // Once a target texture is named, targetSize takes the place of the screen size. The same rect
    // then starts at 256 * 0.5 = 128 and is 128 pixels wide and 128 high.
    cam.targetTexture = "minimap";
    cam.targetSize = {256, 128};
    EXPECT_EQ(cam.TargetPixelSize(), glm::ivec2(256, 128));
    const glm::vec4 r = cam.PixelRect();
    EXPECT_FLOAT_EQ(r.x, 128.0f);
    EXPECT_FLOAT_EQ(r.z, 128.0f);
    EXPECT_FLOAT_EQ(r.w, 128.0f);
}

TEST_F(CameraBasics, ServesTheUiThroughItsCameraInterface) {
    Camera& cam = CameraLookingForward(Projection::Perspective);
    cam.transform().SetPositionAndRotation({1, 8, -6}, LookRotation({0, -1, 1}));
    const ui::UiCamera& asUi = cam;
    glm::vec3 origin, direction;
    ASSERT_TRUE(asUi.ScreenPointToRay({300, 200}, origin, direction));
    const Ray ray = cam.ScreenPointToRay(glm::vec2(300, 200));
    // Exact equality, with no tolerance, requires the interface and the camera's own function to
    // give the very same ray.
    EXPECT_EQ(origin, ray.origin);
    EXPECT_EQ(direction, ray.direction);
    EXPECT_EQ(asUi.WorldToScreenPoint({2, 0, 3}), cam.WorldToScreenPoint({2, 0, 3}));
    cam.rect.width = 0.0f;
    EXPECT_FALSE(asUi.ScreenPointToRay({300, 200}, origin, direction)) << "no viewport, no ray";
}

TEST_F(CameraBasics, ViewportToWorldPlacesPointsAtTheGivenDistance) {
    Camera& cam = CameraLookingForward(Projection::Perspective);
    cam.transform().SetPositionAndRotation({2, 3, 4}, YawRotation(90.0f));  // looking along +x
    // The viewport centre lies on the view axis, so the point is 7 units along +x from the camera:
    // (2 + 7, 3, 4).
    const glm::vec3 p = cam.ViewportToWorld({0.5f, 0.5f, 7.0f});
    EXPECT_NEAR(p.x, 9.0f, 1e-4f);
    EXPECT_NEAR(p.y, 3.0f, 1e-4f);
    EXPECT_NEAR(p.z, 4.0f, 1e-4f);
}

TEST_F(CameraBasics, FrustumTestRejectsWhatCannotBeSeen) {
    Camera& cam = CameraLookingForward(Projection::Perspective);
    cam.farClipPlane = 100.0f;
    EXPECT_TRUE(cam.InViewFrustum({0, 0, 10}, 0.5f));
    EXPECT_FALSE(cam.InViewFrustum({0, 0, -10}, 0.5f));
    EXPECT_FALSE(cam.InViewFrustum({0, 0, 150}, 1.0f));
    // At distance 10 the half width is about 17.8, and the centre lies about 6 units outside the
    // slanted side plane. A radius of 1 does not reach it, while the radius of 20 below does.
    EXPECT_FALSE(cam.InViewFrustum({30, 0, 10}, 1.0f));
    EXPECT_TRUE(cam.InViewFrustum({30, 0, 10}, 20.0f)) << "a large sphere reaches into view";
    EXPECT_TRUE(cam.InViewFrustum({0, 0, 0.1f}, 0.5f))
        << "a sphere around the eye touches the near plane";
}

TEST(CameraMain, FindsTheActiveCameraTaggedMainCamera) {
    World world;
    EXPECT_EQ(Camera::Main(world), nullptr);
    GameObject& untagged = world.CreateObject("other");
    untagged.AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(world), nullptr);

    GameObject& first = world.CreateObject("main1");
    first.SetTag(Camera::kMainCameraTag);
    Camera& c1 = first.AddComponent<Camera>();
    GameObject& second = world.CreateObject("main2");
    // The literal here and the constant used for the first camera must name the same tag, or c2
    // would not be found once c1 is disabled.
    second.SetTag("MainCamera");
    Camera& c2 = second.AddComponent<Camera>();
    // With two tagged cameras the one created first is returned. A disabled component and an
    // inactive object both take a camera out of the search, leaving null when no other is tagged.
    EXPECT_EQ(Camera::Main(world), &c1);
    c1.SetEnabled(false);
    EXPECT_EQ(Camera::Main(world), &c2);
    second.SetActive(false);
    EXPECT_EQ(Camera::Main(world), nullptr);
}

TEST(CameraMain, AllCamerasSortByDepth) {
    World world;
    std::vector<Camera*> expected(3);
    const float depths[] = {5.0f, -1.0f, 5.0f};
    for (int i = 0; i < 3; ++i) {
        Camera& c = world.CreateObject(std::to_string(i)).AddComponent<Camera>();
        c.depth = depths[i];
        expected[i] = &c;
    }
    std::vector<Camera*> cams;
    Camera::AllCameras(world, cams);
    // Lower depths come first, and cameras of equal depth keep their creation order: depths 5, -1,
    // 5 give indices 1, 0, 2.
    EXPECT_EQ(cams, (std::vector<Camera*>{expected[1], expected[0], expected[2]}));
}
