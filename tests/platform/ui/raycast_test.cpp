/*
 * These tests lay out elements in screen pixels, cast through a point and compare the names that
 * come back, front-most first. They cover canvas and hierarchy order, the switches that take an
 * element out of hit testing, the alpha threshold of images, and world-space canvases seen through
 * a camera. The fixture tests share one event system and one overlay canvas on a 1000 x 500
 * screen. The last test builds its own world, because it needs a canvas that exists before the
 * event system.
 */
#include "platform/ui/text.h"
#include "ui_fixture.h"

using namespace uitest;

using RaycastTest = UiFixture;

// Within a canvas a child covers its parent and a later sibling covers the whole subtree of an
// earlier one. Between canvases the higher sort order wins, and on a tie the one created later is
// in front.
TEST_F(RaycastTest, TopmostFirstByCanvasOrderThenHierarchy) {
    RectTransform& back = Element("Back", {0, 0}, {400, 400});
    RectTransform& child = Element("Child", {0, 0}, {200, 200}, &back.gameObject());
    Element("Grandchild", {0, 0}, {100, 100}, &child.gameObject());
    Element("LaterSibling", {50, 50}, {300, 300});
    Canvas& popup = CreateCanvas(world, "Popup", RenderMode::ScreenSpaceOverlay, 5);
    Element("PopupPanel", {0, 0}, {80, 80}, &popup.gameObject());
    // Same sort order as the popup, so creation order has to break the tie.
    Canvas& samePopupOrder = CreateCanvas(world, "Toast", RenderMode::ScreenSpaceOverlay, 5);
    Element("ToastPanel", {0, 0}, {60, 60}, &samePopupOrder.gameObject());

    EXPECT_EQ(HitNames({55, 55}),
              (Trace{"ToastPanel", "PopupPanel", "LaterSibling", "Grandchild", "Child", "Back"}));
    // (150, 150) lies past the 60, 80 and 100 pixel squares at the origin, which leaves the three
    // larger elements.
    EXPECT_EQ(HitNames({150, 150}), (Trace{"LaterSibling", "Child", "Back"}));
    // LaterSibling starts at 50, so it is the one element that drops out here.
    EXPECT_EQ(HitNames({10, 10}),
              (Trace{"ToastPanel", "PopupPanel", "Grandchild", "Child", "Back"}));
    EXPECT_TRUE(HitNames({900, 450}).empty());

    std::vector<Canvas*> order;
    // The list runs back to front, the opposite of the hit order: the fixture's canvas comes first
    // and the toast last.
    events.CanvasesInDrawOrder(order);
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order.front(), &canvas);
    EXPECT_EQ(order.back(), &samePopupOrder);

    // Depth grows with the draw order.
    std::vector<RaycastResult> hits;
    events.Raycast({55, 55}, hits);
    // The comparison is strict and spans all three canvases, so depth must rank hits from
    // different canvases as well as within one.
    for (std::size_t i = 1; i < hits.size(); ++i) EXPECT_GT(hits[i - 1].depth, hits[i].depth);
}

TEST_F(RaycastTest, OnlyActiveEnabledRaycastTargetsAreHit) {
    Element("Base", {0, 0}, {100, 100});
    RectTransform& inactive = Element("Inactive", {0, 0}, {100, 100});
    RectTransform& disabled = Element("Disabled", {0, 0}, {100, 100});
    RectTransform& ignored = Element("NotATarget", {0, 0}, {100, 100});
    RectTransform& parentOff = Element("HiddenParent", {200, 0}, {100, 100});
    // Element places by screen position, so this child covers (10, 10) although its parent starts
    // at x = 200. Nothing but the inactive parent keeps it from being hit.
    Element("UnderHiddenParent", {0, 0}, {100, 100}, &parentOff.gameObject());
    RectTransform& label = CreateUiObject(world, "Label", canvas.gameObject());
    label.gameObject().AddComponent<Text>().SetRaycastTarget(false);
    // The label fills the whole canvas and comes after its siblings, so it would head the hit list
    // if it were a raycast target.
    StretchToParent(label);

    inactive.gameObject().SetActive(false);
    disabled.gameObject().GetComponent<Image>()->SetEnabled(false);
    ignored.gameObject().GetComponent<Image>()->SetRaycastTarget(false);
    parentOff.gameObject().SetActive(false);
    EXPECT_EQ(HitNames({10, 10}), (Trace{"Base"}));

    // Order 9 puts this canvas in front of the fixture's, so switching it off and on adds or
    // removes the first hit.
    Canvas& off = CreateCanvas(world, "Off", RenderMode::ScreenSpaceOverlay, 9);
    Element("OnDisabledCanvas", {0, 0}, {100, 100}, &off.gameObject());
    off.SetEnabled(false);
    EXPECT_EQ(HitNames({10, 10}), (Trace{"Base"}));
    off.SetEnabled(true);
    EXPECT_EQ(HitNames({10, 10}), (Trace{"OnDisabledCanvas", "Base"}));
}

TEST_F(RaycastTest, AlphaThresholdLetsTransparentPixelsThrough) {
    // Sprite "ring": alpha rises from 0 at the left edge to 1 at the right edge.
    events.SetSpriteAlphaLookup([](std::string_view sprite, glm::vec2 uv) -> std::optional<float> {
        if (sprite == "ring") return uv.x;
        return std::nullopt;
    });
    Element("Below", {0, 0}, {100, 100});
    // Top covers exactly the same square as Below, so a point that passes through Top still hits
    // something.
    Image& top = *Element("Top", {0, 0}, {100, 100}).gameObject().GetComponent<Image>();

    struct Case {
        const char* sprite;
        float threshold;
        float x;  // pixel column (the sprite's u is x / 100)
        bool hitsTop;
    };
    const std::vector<Case> cases = {
        {"ring", 0.0f, 5, true},   // no threshold: the whole rectangle
        {"ring", 0.1f, 5, false},  // alpha 0.05
        {"ring", 0.1f, 15, true},  // alpha 0.15
        {"ring", 0.5f, 45, false},  {"ring", 0.5f, 55, true},
        {"ring", 1.0f, 99, false},   // alpha 0.99 < 1
        {"", 0.5f, 5, true},         // no sprite: opaque
        {"unknown", 0.5f, 5, true},  // lookup has no answer: opaque
    };
    for (const Case& c : cases) {
        top.SetSprite(c.sprite);
        top.SetAlphaHitTestMinimumThreshold(c.threshold);
        const std::vector<std::string> hits = HitNames({c.x, 50});
        // Guards the call to front() on the next line, which is undefined on an empty vector.
        ASSERT_FALSE(hits.empty());
        EXPECT_EQ(hits.front() == "Top", c.hitsTop) << c.sprite << " " << c.threshold << " " << c.x;
    }
    // Top keeps the threshold of 0.5 from the last case. With the lookup in place, x = 5 would
    // give alpha 0.05 and miss.
    events.SetSpriteAlphaLookup(nullptr);
    top.SetSprite("ring");
    EXPECT_EQ(HitNames({5, 50}).front(), "Top");  // no lookup at all: opaque
}

// The bar's sort order of 100 does not lift it above the HUD: the render mode is compared before
// the sort order.
TEST_F(RaycastTest, OverlayCanvasesCoverWorldSpaceOnesWhichNeedACamera) {
    FakeCamera& camera = world.CreateObject("Camera").AddComponent<FakeCamera>();
    Canvas& bar = CreateCanvas(world, "HealthBar", RenderMode::WorldSpace, 100);
    bar.transform().SetPosition({0.0f, 0.0f, 5.0f});
    bar.transform().SetLocalScale(glm::vec3(0.01f));
    // 200 units at scale 0.01 are 2 world units, which the fake camera shows as 200 pixels. The
    // bar therefore covers x 540 to 740 and y 260 to 460 on screen, around the small HUD square.
    bar.rectTransform()->SetSizeDelta({200, 200});
    RectTransform& barImage = CreateUiObject(world, "BarImage", bar.gameObject());
    StretchToParent(barImage);
    barImage.gameObject().AddComponent<Image>();
    Element("Hud", {600, 340}, {20, 20});

    EXPECT_EQ(HitNames({645, 365}), (Trace{}));  // world canvas without a camera
    bar.SetWorldCamera(&camera);
    EXPECT_EQ(HitNames({645, 365}), (Trace{"BarImage"}));
    EXPECT_EQ(HitNames({610, 350}), (Trace{"Hud", "BarImage"}));
}

TEST(RaycastRegistration, CanvasesCreatedBeforeTheEventSystemAreFound) {
    World world;
    Canvas& early = CreateCanvas(world, "Early");
    RectTransform& r = CreateUiObject(world, "Button", early.gameObject());
    r.gameObject().AddComponent<Image>();
    // The service is added last on purpose: it has to pick up a canvas that is already in the
    // world.
    EventSystem& events = world.AddService<EventSystem>(world);
    std::vector<RaycastResult> hits;
    events.Raycast(glm::vec2(640.0f, 360.0f), hits);  // centred 100 x 100 on the default screen
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].Object(), &r.gameObject());
}
