/*
 * Checks how a RectTransform turns anchors, pivot, anchored position and size into a rectangle,
 * and how screen points convert back into an element's own space. The fixture supplies the world,
 * a canvas and an event object that sets the screen size; unless a test changes these, the
 * expected numbers assume a 1000 x 500 screen at scale 1. Tests create elements under a canvas or
 * another element, configure them through setters, then read back ScreenRect, Position and the
 * point conversions. The last test builds a world-space canvas instead, whose elements can only be
 * hit through a camera.
 */
#include "ui_fixture.h"

using namespace uitest;

namespace {

// A Rect is a minimum corner plus a size, not two corners: {{450, 225}, {100, 50}} ends at (550,
// 275). Y grows upwards from the bottom of the screen.
struct LayoutCase {
    const char* name;
    glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expected;  // screen pixels on a 1000 x 500 screen, scale 1
};

void ExpectRect(const Rect& r, const Rect& e, const std::string& what) {
    EXPECT_NEAR(r.min.x, e.min.x, 1e-3f) << what;
    EXPECT_NEAR(r.min.y, e.min.y, 1e-3f) << what;
    EXPECT_NEAR(r.size.x, e.size.x, 1e-3f) << what;
    EXPECT_NEAR(r.size.y, e.size.y, 1e-3f) << what;
}

}  // namespace

using RectTransformTest = UiFixture;

TEST_F(RectTransformTest, AnchorsPivotAndSizeGiveTheScreenRect) {
    // The size delta is added to the span between the anchors. Stretched over 1000 x 500 with
    // (-20, -20) gives 980 x 480, and the centred pivot leaves 10 on each side. The bottom bar's
    // anchors span the full width but no height, so its height is the 60 alone. With pivot (1, 0)
    // at the screen centre (500, 250), a width of 100 extends left to x = 400.
    const std::vector<LayoutCase> cases = {
        {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}, {{450, 225}, {100, 50}}},
        {"bottom-left", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {30, 40}, {{10, 20}, {30, 40}}},
        {"top-right", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 100}, {{890, 390}, {100, 100}}},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {.5f, .5f},
         {0, 0},
         {-20, -20},
         {{10, 10}, {980, 480}}},
        {"bottom bar", {0, 0}, {1, 0}, {.5f, 0}, {0, 5}, {0, 60}, {{0, 5}, {1000, 60}}},
        {"pivot offsets the rect",
         {.5f, .5f},
         {.5f, .5f},
         {1, 0},
         {0, 0},
         {100, 50},
         {{400, 250}, {100, 50}}},
    };
    for (const LayoutCase& c : cases) {
        RectTransform& r = CreateUiObject(world, c.name, canvas.gameObject());
        r.SetAnchors(c.anchorMin, c.anchorMax);
        r.SetPivot(c.pivot);
        r.SetAnchoredPosition(c.anchoredPosition);
        r.SetSizeDelta(c.sizeDelta);
        ExpectRect(r.ScreenRect(), c.expected, c.name);
        // Position is the pivot's place, not the minimum corner: for the top-right case 890 + 1 x
        // 100 = 990, which is the anchor at 1000 moved by -10.
        const glm::vec3 pivot = r.Position();
        EXPECT_NEAR(pivot.x, c.expected.min.x + c.pivot.x * c.expected.size.x, 1e-3f) << c.name;
        EXPECT_NEAR(pivot.y, c.expected.min.y + c.pivot.y * c.expected.size.y, 1e-3f) << c.name;
        // Anchored at one point, the placing overload builds the same element in one call.
        if (c.anchorMin != c.anchorMax) continue;
        RectTransform& placed =
            CreateUiObject(world, std::string(c.name) + " placed", canvas.gameObject(), c.anchorMin,
                           c.pivot, c.anchoredPosition, c.sizeDelta);
        EXPECT_EQ(placed.transform().Parent(), &canvas.transform());
        ExpectRect(placed.ScreenRect(), c.expected, std::string(c.name) + " placed");
    }
}

TEST_F(RectTransformTest, ParentChainAndScalesCompose) {
    RectTransform& parent = CreateUiObject(world, "Panel", canvas.gameObject());
    parent.SetAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
    parent.SetPivot(glm::vec2(0.0f));
    parent.SetAnchoredPosition(glm::vec2(100.0f));
    parent.SetSizeDelta(glm::vec2(200.0f));
    parent.SetLocalScale(glm::vec3(2.0f, 2.0f, 1.0f));
    // The child keeps its default anchors and pivot, and the expected numbers rely on both being
    // centred. Its pivot at (110, 100) in the panel lands on screen at 100 + 2 x 110 = 320 and 100
    // + 2 x 100 = 300. Its size doubles to 20, so the minimum corner is (310, 290).
    RectTransform& child = CreateUiObject(world, "Knob", parent.gameObject());
    child.SetSizeDelta(glm::vec2(10.0f));
    child.SetAnchoredPosition(glm::vec2(10.0f, 0.0f));
    // Child pivot in the panel: (100, 100) + (10, 0); the panel doubles it from (100, 100).
    ExpectRect(child.ScreenRect(), Rect{{310, 290}, {20, 20}}, "child");
    // LocalRect is measured from the pivot in the child's own units, so the panel's scale does not
    // show in it.
    EXPECT_EQ(child.LocalRect(), (Rect{{-5, -5}, {10, 10}}));

    glm::vec2 local;
    // The point lies 324 - 320 = 4 pixels right of the pivot, which the doubled scale turns into 2
    // local units.
    ASSERT_TRUE(child.ScreenPointToLocalPoint({324, 300}, nullptr, local));
    EXPECT_NEAR(local.x, 2.0f, 1e-4f);
    EXPECT_NEAR(local.y, 0.0f, 1e-4f);
    EXPECT_NEAR(child.LocalToCanvasPoint(local).x, (324.0f - 500.0f),
                1e-3f);  // canvas pivot: centre
}

TEST_F(RectTransformTest, ScreenToLocalRoundTripsAndContainsExcludesUpperEdges) {
    RectTransform& r = Element("Button", {100, 100}, {50, 20});
    r.SetLocalScale(glm::vec3(1.5f, 0.5f, 1.0f));
    const Rect screen = r.ScreenRect();
    // The last point is off the screen and outside the button. Conversion must still succeed
    // there, because it only maps the point; deciding whether it is inside is left to
    // ContainsScreenPoint.
    for (const glm::vec2 p : {glm::vec2(101, 101), glm::vec2(130, 104), glm::vec2(-40, 900)}) {
        glm::vec2 local;
        ASSERT_TRUE(r.ScreenPointToLocalPoint(p, nullptr, local));
        // Canvas points count from the canvas centre, so half of 1000 x 500 is added to get back
        // to screen pixels.
        const glm::vec2 back = r.LocalToCanvasPoint(local) + glm::vec2(500.0f, 250.0f);
        EXPECT_NEAR(back.x, p.x, 1e-3f);
        EXPECT_NEAR(back.y, p.y, 1e-3f);
        EXPECT_EQ(r.ContainsScreenPoint(p), screen.Contains(p));
    }
    // The rectangle is half-open: its minimum corner belongs to it, its maximum corner does not.
    EXPECT_TRUE(r.ContainsScreenPoint(screen.min));
    EXPECT_FALSE(r.ContainsScreenPoint(screen.Max()));
    EXPECT_FALSE(r.ContainsScreenPoint({screen.min.x - 0.01f, screen.min.y + 1.0f}));
}

// SetPosition has to undo the parent's uneven scale and the child's anchor at the panel's upper
// right corner. A move of 10 pixels on both axes, for example, is 20 panel units across but only 5
// up.
TEST_F(RectTransformTest, SetPositionPlacesThePivotThroughScaledParents) {
    RectTransform& parent = Element("Panel", {200, 100}, {300, 300});
    parent.SetLocalScale(glm::vec3(0.5f, 2.0f, 1.0f));
    RectTransform& child = CreateUiObject(world, "Handle", parent.gameObject());
    child.SetAnchors(glm::vec2(1.0f), glm::vec2(1.0f));
    child.SetPosition(glm::vec3(321.0f, 77.0f, 0.0f));
    EXPECT_NEAR(child.Position().x, 321.0f, 1e-3f);
    EXPECT_NEAR(child.Position().y, 77.0f, 1e-3f);
}

TEST_F(RectTransformTest, ScaleWithScreenSizeBlendsWidthAndHeight) {
    canvas.SetScaleMode(ScaleMode::ScaleWithScreenSize);
    canvas.SetReferenceResolution({1280, 720});
    events.SetScreenSize({2560, 1440});
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 2.0f);
    RectTransform& corner = CreateUiObject(world, "Corner", canvas.gameObject());
    corner.SetAnchors(glm::vec2(1.0f), glm::vec2(1.0f));
    corner.SetPivot(glm::vec2(1.0f));
    corner.SetSizeDelta(glm::vec2(100.0f));
    // Both screen ratios are 2, so 100 units cover 200 pixels and the minimum corner is 2560 - 200
    // = 2360 by 1440 - 200 = 1240. The canvas itself still measures the reference 1280 x 720
    // units.
    ExpectRect(corner.ScreenRect(), Rect{{2360, 1240}, {200, 200}}, "corner");
    EXPECT_EQ(canvas.rectTransform()->Size(), glm::vec2(1280.0f, 720.0f));

    events.SetScreenSize({1280, 1440});  // width ratio 1, height ratio 2
    // Match 0 follows the width ratio and 1 the height ratio. Halfway the ratios blend
    // geometrically, sqrt(1 x 2), about 1.414, not to the average of 1.5.
    for (const auto& [match, factor] :
         {std::pair{0.0f, 1.0f}, {1.0f, 2.0f}, {0.5f, std::sqrt(2.0f)}}) {
        canvas.SetMatchWidthOrHeight(match);
        EXPECT_NEAR(canvas.ScaleFactor(), factor, 1e-5f) << match;
    }
}

TEST_F(RectTransformTest, ElementsOffCanvasHaveNoScreenPosition) {
    GameObject& loose = world.CreateObject("Loose");
    RectTransform& r = loose.AddComponent<RectTransform>();
    glm::vec2 local;
    EXPECT_FALSE(r.ScreenPointToLocalPoint({10, 10}, nullptr, local));
    EXPECT_EQ(r.RootCanvas(), nullptr);

    RectTransform& onCanvas = Element("Button", {0, 0}, {50, 50});
    EXPECT_TRUE(onCanvas.ContainsScreenPoint({10, 10}));
    // The same point was a hit just before, so only the disabled canvas can explain the miss.
    canvas.SetEnabled(false);
    EXPECT_FALSE(onCanvas.ContainsScreenPoint({10, 10}));
}

TEST_F(RectTransformTest, WorldSpaceCanvasIsHitThroughItsCamera) {
    GameObject& camObject = world.CreateObject("Camera");
    FakeCamera& camera = camObject.AddComponent<FakeCamera>();
    Canvas& panel = CreateCanvas(world, "Panel", RenderMode::WorldSpace);
    panel.transform().SetPosition({1.0f, 0.0f, 10.0f});
    panel.transform().SetLocalScale(
        glm::vec3(0.01f));  // 200 x 100 canvas units = 2 x 1 world units
    panel.rectTransform()->SetSizeDelta({200, 100});
    RectTransform& button = CreateUiObject(world, "Button", panel.gameObject());
    StretchToParent(button);

    const glm::vec2 screen(640.0f + 150.0f, 360.0f + 25.0f);  // world (1.5, 0.25)
    glm::vec2 local;
    EXPECT_FALSE(button.ScreenPointToLocalPoint(screen, nullptr, local));  // no camera yet
    ASSERT_TRUE(button.ScreenPointToLocalPoint(screen, &camera, local));
    // The canvas centre is at world x = 1 and one unit is 0.01, so (1.5 - 1) / 0.01 = 50 across
    // and 0.25 / 0.01 = 25 up.
    EXPECT_NEAR(local.x, 50.0f, 1e-3f);
    EXPECT_NEAR(local.y, 25.0f, 1e-3f);
    // ContainsScreenPoint takes no camera argument, so the canvas must hold one before the hit
    // test can succeed.
    panel.SetWorldCamera(&camera);
    EXPECT_TRUE(button.ContainsScreenPoint(screen));
    EXPECT_FALSE(button.ContainsScreenPoint({630.0f, 360.0f}));  // world x -0.1: left of the panel
    // Corner 0 is the lower left: 1 - 100 x 0.01 = 0 and -50 x 0.01 = -0.5, at the canvas depth of
    // 10.
    const glm::vec3 corner = button.WorldCorners()[0];
    EXPECT_NEAR(corner.x, 0.0f, 1e-4f);
    EXPECT_NEAR(corner.y, -0.5f, 1e-4f);
    EXPECT_NEAR(corner.z, 10.0f, 1e-4f);
    ExpectRect(button.ScreenRect(), Rect{{640, 310}, {200, 100}}, "projected");

    // The canvas is not given a new camera here, so it has to notice by itself that the one it was
    // set to no longer exists.
    world.Destroy(camObject);
    world.Step(0.01f);
    EXPECT_FALSE(button.ContainsScreenPoint(screen));  // the camera is gone: no crash, no hit
}
