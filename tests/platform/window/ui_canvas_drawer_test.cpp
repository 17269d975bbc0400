// The UI drawer, run on a bare Dear ImGui context (no window, no GPU): the geometry it writes
// into the draw list is read back and compared with the UI model and the EventSystem's hits.
#ifdef VYR_HAS_WINDOW
#include "platform/window/ui_canvas_drawer.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <cmath>
#include <map>
#include <optional>

#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_fixture.h"
#include "support/case_names.h"

using namespace uitest;
using vyr_test::PrintTo;  // FillCase lives in this namespace

namespace {

// Must equal the fixture's screen, since the helpers flip y with this height.
constexpr glm::vec2 kScreen{1000.0f, 500.0f};  // the UiFixture's screen

glm::vec4 Rgb(int r, int g, int b) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f};
}
// Adding 0.5 rounds to the nearest byte. A plain cast cuts downward, so a channel that went
// through Rgb could come back one too low and no longer match the drawn colour.
ImU32 Packed(glm::vec4 c) {
    return IM_COL32(static_cast<int>(c.r * 255 + 0.5f), static_cast<int>(c.g * 255 + 0.5f),
                    static_cast<int>(c.b * 255 + 0.5f), 255);
}
// Sets the alpha bits so that colours compare by red, green and blue alone.
ImU32 Opaque(ImU32 c) {
    return c | IM_COL32_A_MASK;
}

struct Triangle {
    ImVec2 a, b, c;
    ImU32 color;  // opaque rgb of the triangle's visible vertices
    ImTextureID texture;
};

// The sign of side tells on which side of an edge the point lies; a point is outside only when
// signs are mixed, so either winding works and edges count as covered. For (0,0), (4,0), (0,4) the
// point (1,1) gives 4, 8, 4 and is inside, while (5,5) gives 20, -24, 20 and is outside.
bool Covers(const Triangle& t, ImVec2 p) {
    const auto side = [](ImVec2 a, ImVec2 b, ImVec2 p) {
        return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    };
    const float d1 = side(t.a, t.b, p), d2 = side(t.b, t.c, p), d3 = side(t.c, t.a, p);
    return !((d1 < 0 || d2 < 0 || d3 < 0) && (d1 > 0 || d2 > 0 || d3 > 0));
}

// Half the absolute cross product of two edges, so the winding does not matter.
float Area(const Triangle& t) {
    return std::abs((t.b.x - t.a.x) * (t.c.y - t.a.y) - (t.b.y - t.a.y) * (t.c.x - t.a.x)) * 0.5f;
}

// Starts inside out, so the first point added sets both corners. A box that got no point keeps min
// above max, which is what Empty tests.
struct Box {
    glm::vec2 min{1e9f}, max{-1e9f};
    bool Empty() const { return min.x > max.x; }
};

class DrawerTest : public UiFixture {
  protected:
    DrawerTest() {
        context_ = ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;  // write no imgui.ini
        io.DisplaySize = ImVec2(kScreen.x, kScreen.y);
        unsigned char* pixels = nullptr;
        int w = 0, h = 0;
        // Asking for the pixels makes ImGui build its font atlas. NewFrame needs it, and with no
        // rendering backend nothing else here would request it.
        io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    }
    ~DrawerTest() override { ImGui::DestroyContext(context_); }

    /// Draws the world's UI into a fresh draw list and collects its visible triangles in
    /// drawing order (anti-aliasing fringes, which fade to alpha 0, are left out).
    void Draw(float pointsPerPixel = 1.0f) {
        // Each call runs a whole ImGui frame. The background list starts empty with it, so shapes
        // of an earlier call do not pile up.
        ImGui::NewFrame();
        ImDrawList* list = ImGui::GetBackgroundDrawList();
        UiFrame frame;
        frame.screenSize = glm::ivec2(kScreen);
        frame.pointsPerPixel = pointsPerPixel;
        // Stands in for the renderer's lookup of named textures. The handle 77 is only compared,
        // never followed; a null answer means the name is no target texture.
        frame.targetTexture = [](std::string_view name) -> void* {
            return name == "minimap" ? reinterpret_cast<void*>(static_cast<std::uintptr_t>(77))
                                     : nullptr;
        };
        drawer.DrawUi(list, frame);
        triangles.clear();
        for (const ImDrawCmd& cmd : list->CmdBuffer) {
            for (unsigned i = 0; i + 2 < cmd.ElemCount; i += 3) {
                const ImDrawVert* v[3];
                bool visible = true;
                for (int k = 0; k < 3; ++k) {
                    // Indices are relative to their command, so both of its offsets must be added
                    // to reach the right vertex.
                    v[k] = &list->VtxBuffer[list->IdxBuffer[cmd.IdxOffset + i + k] + cmd.VtxOffset];
                    // One corner with alpha 0 is enough to drop the triangle. This removes the
                    // soft fringes, so measured shapes come out slightly smaller than their
                    // rectangles.
                    visible = visible && (v[k]->col & IM_COL32_A_MASK) != 0;
                }
                if (visible)
                    triangles.push_back(
                        {v[0]->pos, v[1]->pos, v[2]->pos, Opaque(v[0]->col), cmd.TextureId});
            }
        }
        ImGui::EndFrame();
    }

    /// Colour last drawn over a screen point (UI convention: y up), if any.
    std::optional<ImU32> TopColorAt(glm::vec2 screen) const {
        const ImVec2 p(screen.x, kScreen.y - screen.y);
        // Walks backwards because later triangles paint over earlier ones, so the first that
        // covers the point is the one seen. The point is not scaled, so this fits a Draw at one
        // point per pixel.
        for (auto it = triangles.rbegin(); it != triangles.rend(); ++it)
            if (Covers(*it, p)) return it->color;
        return std::nullopt;
    }
    // The box is in ImGui's coordinates, where y grows downward: min.y is the top edge. It spans
    // every shape of this colour, so a test needs a colour that nothing else uses.
    Box BoundsOf(ImU32 color) const {
        Box b;
        for (const Triangle& t : triangles) {
            if (t.color != Opaque(color)) continue;
            for (ImVec2 p : {t.a, t.b, t.c}) {
                b.min = glm::min(b.min, glm::vec2(p.x, p.y));
                b.max = glm::max(b.max, glm::vec2(p.x, p.y));
            }
        }
        return b;
    }
    // Overlaps are counted twice, so the sum is the visible area only when shapes of this colour
    // do not overlap.
    float AreaOf(ImU32 color) const {
        float sum = 0.0f;
        for (const Triangle& t : triangles)
            if (t.color == Opaque(color)) sum += Area(t);
        return sum;
    }
    int FirstIndexOf(ImU32 color) const {
        for (std::size_t i = 0; i < triangles.size(); ++i)
            if (triangles[i].color == Opaque(color)) return static_cast<int>(i);
        return -1;
    }

    // The element must already have an Image, because the result of the lookup is used without a
    // check.
    Image& Colored(RectTransform& r, glm::vec4 c) {
        Image& image = *r.gameObject().GetComponent<Image>();
        image.SetColor(c);
        return image;
    }

    CanvasUiDrawer drawer{world};
    std::vector<Triangle> triangles;

  private:
    ImGuiContext* context_ = nullptr;
};

}  // namespace

TEST_F(DrawerTest, WhatIsDrawnOnTopIsWhatAPressHits) {
    // Overlapping elements on three overlay canvases and one world-space canvas, nested and
    // side by side, each in its own colour.
    std::map<std::string, ImU32> colorOf;
    const auto add = [&](const std::string& name, glm::vec2 min, glm::vec2 size,
                         GameObject* parent = nullptr) -> RectTransform& {
        RectTransform& r = Element(name, min, size, parent);
        // Names must be unique, since the map's size drives the colour. Each element needs its
        // own, because the colour is later turned back into a name: the first gets (40, 113, 183),
        // the second (80, 136, 166).
        const int k = static_cast<int>(colorOf.size()) + 1;
        const glm::vec4 c = Rgb(40 * k % 256, 90 + 23 * k % 160, 200 - 17 * k % 190);
        Colored(r, c);
        colorOf[name] = Packed(c);
        return r;
    };
    RectTransform& back = add("Back", {0, 0}, {600, 400});
    RectTransform& child = add("Child", {100, 100}, {300, 200}, &back.gameObject());
    add("Grandchild", {150, 150}, {100, 300}, &child.gameObject());
    add("LaterSibling", {350, 50}, {300, 300});
    // Popup is created first with 5 and Hud later with 2, so creation order and these numbers
    // disagree where their panels overlap, x 500..800 and y 300..400.
    Canvas& top = CreateCanvas(world, "Popup", RenderMode::ScreenSpaceOverlay, 5);
    add("PopupPanel", {500, 200}, {300, 200}, &top.gameObject());
    Canvas& middle = CreateCanvas(world, "Hud", RenderMode::ScreenSpaceOverlay, 2);
    add("HudPanel", {0, 300}, {900, 100}, &middle.gameObject());
    // World space, under every overlay: a 4 x 2 unit canvas centred at world (2, -1).
    Canvas& inWorld = CreateCanvas(world, "Bars", RenderMode::WorldSpace);
    GameObject& cameraObject = world.CreateObject("Camera");
    inWorld.SetWorldCamera(&cameraObject.AddComponent<FakeCamera>());
    // By the mapping in the last test, 100 pixels per unit from (640, 360), the bar covers x
    // 640..1040 and y 160..360. It runs under two overlay elements and off the right edge of the
    // screen.
    inWorld.transform().SetPosition({2.0f, -1.0f, 5.0f});
    inWorld.rectTransform()->SetSizeDelta({4.0f, 2.0f});
    RectTransform& bar = CreateUiObject(world, "WorldBar", inWorld.gameObject());
    StretchToParent(bar);
    bar.gameObject().AddComponent<Image>().SetColor(Rgb(250, 250, 10));
    colorOf["WorldBar"] = Packed(Rgb(250, 250, 10));

    Draw();
    std::map<ImU32, std::string> nameOf;
    for (const auto& [name, c] : colorOf) nameOf[c] = name;
    int checked = 0;
    // The grid has 50 by 25 points. The rectangles' edges lie at multiples of 10 and the samples 5
    // and 7 past multiples of 20, so none falls on an edge, where fringes and rounding could make
    // drawing and hit testing differ.
    for (float x = 5.0f; x < kScreen.x; x += 20.0f)
        for (float y = 7.0f; y < kScreen.y; y += 20.0f) {
            const std::vector<std::string> hits = HitNames({x, y});
            const std::optional<ImU32> drawn = TopColorAt({x, y});
            const std::string drawnName = drawn ? nameOf[*drawn] : "";
            // The first hit is the topmost one. Where nothing is hit, nothing may be drawn either:
            // both names are then empty.
            ASSERT_EQ(drawnName, hits.empty() ? "" : hits.front()) << "at " << x << ", " << y;
            checked += hits.empty() ? 0 : 1;
        }
    // Guards against passing on an empty screen, where each comparison would match two empty
    // names. More than 500 of the 1250 samples must hit something.
    EXPECT_GT(checked, 500);
    // The fixture's own canvas counts as well as Popup, Hud and Bars.
    EXPECT_EQ(drawer.LastFrameStats().canvases, 4);
}

TEST_F(DrawerTest, ScreenPointsAreFlippedAndScaledForImGui) {
    Colored(Element("Panel", {10, 20}, {100, 50}), Rgb(255, 0, 0));
    // At 0.5 the panel's x 10..110 becomes 5..55, and its y 20..70 becomes (500 - 70) / 2 = 215 to
    // (500 - 20) / 2 = 240. The flip has to use the height in pixels and come before the scaling.
    for (float ppp : {1.0f, 0.5f}) {
        Draw(ppp);
        const Box b = BoundsOf(Packed(Rgb(255, 0, 0)));
        ASSERT_FALSE(b.Empty());
        EXPECT_NEAR(b.min.x, 10.0f * ppp, 1e-3f);
        EXPECT_NEAR(b.max.x, 110.0f * ppp, 1e-3f);
        EXPECT_NEAR(b.min.y, (kScreen.y - 70.0f) * ppp, 1e-3f);  // the top edge, y down
        EXPECT_NEAR(b.max.y, (kScreen.y - 20.0f) * ppp, 1e-3f);
    }
}

struct FillCase {
    const char* name;
    const char* sprite;
    FillMethod method;
    // The meaning depends on the method. In the cases below, Horizontal takes 0 as left and 1 as
    // right, Vertical 0 as bottom, and Radial360 0 as bottom and 2 as top.
    int origin;
    bool clockwise;
    float amount;
    float areaShare;     // of the rectangle
    glm::vec4 boundsUv;  // expected bounds: u min, v min, u max, v max (v up)
};

class DrawerFillTest : public DrawerTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(DrawerFillTest, AFilledImageShowsOnlyItsFilledPart) {
    const FillCase& c = GetParam();
    const glm::vec2 min(100, 100), size(200, 100);
    Image& image = Colored(Element("Bar", min, size), Rgb(0, 200, 0));
    image.SetSprite(c.sprite);
    image.SetType(ImageType::Filled);
    image.SetFillMethod(c.method);
    image.SetFillOrigin(c.origin);
    image.SetFillClockwise(c.clockwise);
    image.SetFillAmount(c.amount);
    Draw();
    const ImU32 green = Packed(Rgb(0, 200, 0));
    // The tolerance is 2% of the rectangle, 400 of 20000 square pixels, which leaves room for the
    // fringes left out and for circles drawn as polygons.
    EXPECT_NEAR(AreaOf(green), c.areaShare * size.x * size.y, 0.02f * size.x * size.y);
    // With nothing drawn the box stays inside out, so there are no bounds to compare.
    if (c.areaShare == 0.0f) return;
    const Box b = BoundsOf(green);
    const auto screenX = [&](float u) { return min.x + u * size.x; };
    // The v axis points up and ImGui's y down, so the lower bound in v gives the larger y. For the
    // vertical fill of 0.3, v 0..0.3 is screen y 100..130, which becomes 370..400.
    const auto imguiY = [&](float v) { return kScreen.y - (min.y + v * size.y); };
    EXPECT_NEAR(b.min.x, screenX(c.boundsUv.x), 1.0f);
    EXPECT_NEAR(b.max.x, screenX(c.boundsUv.z), 1.0f);
    EXPECT_NEAR(b.max.y, imguiY(c.boundsUv.y), 1.0f);
    EXPECT_NEAR(b.min.y, imguiY(c.boundsUv.w), 1.0f);
}

// Radial cases sweep from the origin side around the centre: a clockwise quarter from the top
// fills the upper right quarter, a clockwise half from the bottom the left half. The circle
// stretches to its rectangle and covers pi / 4 of it, so half of it is about 0.39 of the area.
INSTANTIATE_TEST_SUITE_P(
    Fills, DrawerFillTest,
    ::testing::Values(
        FillCase{"HorizontalFromLeft",
                 "",
                 FillMethod::Horizontal,
                 0,
                 true,
                 0.25f,
                 0.25f,
                 {0, 0, 0.25f, 1}},
        FillCase{"HorizontalFromRight",
                 "",
                 FillMethod::Horizontal,
                 1,
                 true,
                 0.5f,
                 0.5f,
                 {0.5f, 0, 1, 1}},
        FillCase{
            "VerticalFromBottom", "", FillMethod::Vertical, 0, true, 0.3f, 0.3f, {0, 0, 1, 0.3f}},
        FillCase{"RadialQuarterFromTopClockwise",
                 "",
                 FillMethod::Radial360,
                 2,
                 true,
                 0.25f,
                 0.25f,
                 {0.5f, 0.5f, 1, 1}},
        FillCase{"RadialQuarterFromTopCounterClockwise",
                 "",
                 FillMethod::Radial360,
                 2,
                 false,
                 0.25f,
                 0.25f,
                 {0, 0.5f, 0.5f, 1}},
        FillCase{"RadialHalfFromBottom",
                 "",
                 FillMethod::Radial360,
                 0,
                 true,
                 0.5f,
                 0.5f,
                 {0, 0, 0.5f, 1}},
        FillCase{"RadialHalfCircle",
                 "circle",
                 FillMethod::Radial360,
                 2,
                 true,
                 0.5f,
                 0.5f * 3.14159f / 4.0f,
                 {0.5f, 0, 1, 1}},
        FillCase{"Empty", "", FillMethod::Radial360, 2, true, 0.0f, 0.0f, {0, 0, 0, 0}}),
    vyr_test::CaseName<FillCase>);

TEST_F(DrawerTest, SpriteShapesAndTargetTextures) {
    Image& disc = Colored(Element("Disc", {0, 0}, {100, 100}), Rgb(255, 0, 0));
    disc.SetSprite("circle");
    Image& map = Colored(Element("Minimap", {200, 0}, {100, 100}), Rgb(255, 255, 255));
    map.SetSprite("minimap");
    Image& hidden = Colored(Element("TouchArea", {400, 0}, {100, 100}), glm::vec4(1, 1, 1, 0));
    Draw();
    // A radius of 50 gives about 7854. The allowance of 150 covers the polygon's flat sides and
    // the missing fringe.
    EXPECT_NEAR(AreaOf(Packed(Rgb(255, 0, 0))), 3.14159f * 50 * 50, 150.0f);
    int textured = 0;
    for (const Triangle& t : triangles)
        if (t.texture == reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(77))) ++textured;
    EXPECT_EQ(textured, 2);  // one quad
    EXPECT_FALSE(TopColorAt({450, 50}).has_value()) << hidden.gameObject().Name();
    // The transparent element is not counted, which shows that it was skipped and not merely drawn
    // unseen.
    EXPECT_EQ(drawer.LastFrameStats().graphics, 2);
}

TEST_F(DrawerTest, TextWrapsInsideItsRectangleAndFollowsItsAlignmentAndTags) {
    RectTransform& r = CreateUiObject(world, "Label", canvas.gameObject());
    // With anchors and pivot at the lower left, the position is the rectangle's lower left corner,
    // so the label covers 100..300 on both axes.
    r.SetAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
    r.SetPivot(glm::vec2(0.0f));
    r.SetSizeDelta({200, 200});
    r.SetPosition({100, 100, 0});
    Text& text = r.gameObject().AddComponent<Text>();
    text.SetFontSize(20);
    text.SetColor(Rgb(0, 0, 255));
    // The tagged word gets a colour of its own, so it can be found apart from the rest of the
    // text.
    text.SetText("one two three four five six seven <color=#ff0000>red</color>");
    const ImU32 blue = Packed(Rgb(0, 0, 255)), red = Packed(Rgb(255, 0, 0));

    text.SetAlignment(TextAnchor::UpperLeft);
    Draw();
    Box b = BoundsOf(blue);
    ASSERT_FALSE(b.Empty());
    EXPECT_GE(b.min.x, 100.0f);
    EXPECT_LE(b.max.x, 300.0f);                      // wrapped inside the width
    EXPECT_GT(b.max.y - b.min.y, 1.5f * 20.0f);      // on more than one line
    // The rectangle's top is at 300, so at 500 - 300 = 200 in ImGui's y. The 8 pixels allow for
    // the gap between the line's top and its glyphs.
    EXPECT_NEAR(b.min.y, kScreen.y - 300.0f, 8.0f);  // from the top edge
    EXPECT_FALSE(BoundsOf(red).Empty());

    text.SetAlignment(TextAnchor::LowerRight);
    Draw();
    const Box right = BoundsOf(blue);
    EXPECT_GT(right.min.x, b.min.x);
    // The text ends with the red word, so the rightmost or lowest glyph may have either colour;
    // both are measured.
    EXPECT_NEAR(std::max(right.max.x, BoundsOf(red).max.x), 300.0f, 4.0f);
    EXPECT_NEAR(std::max(right.max.y, BoundsOf(red).max.y), kScreen.y - 100.0f, 8.0f);

    text.SetText("");
    Draw();
    EXPECT_EQ(drawer.LastFrameStats().graphics, 0);
}

TEST_F(DrawerTest, ControlsShowTheirState) {
    // A pressed button is tinted darker.
    RectTransform& buttonRect = Element("Button", {0, 0}, {100, 50});
    Colored(buttonRect, Rgb(200, 200, 200));
    buttonRect.gameObject().AddComponent<Button>();
    Draw();
    ASSERT_EQ(TopColorAt({50, 25}), Packed(Rgb(200, 200, 200)));
    // The press changes only the button's state. The tint appears with the next Draw, and the
    // image's own colour is left alone.
    events.PointerDown(0, {50, 25});
    Draw();
    // The pressed tint multiplies each channel: 200 x 0.78 = 156.
    EXPECT_EQ(TopColorAt({50, 25}), Packed(Rgb(156, 156, 156)));
    events.PointerUp(0, {50, 25});

    // A toggle's tick shows only while it is on.
    Toggle& toggle = Element("Toggle", {200, 0}, {200, 40}).gameObject().AddComponent<Toggle>();
    Draw();
    // Comparing triangle counts shows that the tick was added without having to know its colour.
    const std::size_t off = triangles.size();
    toggle.SetIsOn(true);
    Draw();
    EXPECT_GT(triangles.size(), off);
    toggle.gameObject().SetActive(false);  // its box border has the slider handle's colour

    // A slider's handle sits at its value, across the whole track.
    Slider& slider = Element("Slider", {0, 100}, {400, 40}).gameObject().AddComponent<Slider>();
    // Hides the slider's own background so that it adds no triangles.
    Colored(*slider.GetComponent<RectTransform>(), glm::vec4(0.0f));
    float last = -1.0f;
    for (float v : {0.0f, 0.5f, 1.0f}) {
        slider.SetValue(v);
        Draw();
        // The handle is found by its fixed colour, so nothing else of that colour may be on
        // screen.
        const Box handle = BoundsOf(IM_COL32(242, 242, 247, 255));
        ASSERT_FALSE(handle.Empty());
        const float x = 0.5f * (handle.min.x + handle.max.x);
        // The handle's centre must move right with each value. The start at -1 lets the first
        // position pass.
        EXPECT_GT(x, last);
        last = x;
    }
    EXPECT_NEAR(last, 400.0f - 18.0f, 1.0f);  // at the end, kept inside by its radius (0.45 x 40)

    // A drop-down's open list lies over everything drawn before it, and is what a press hits.
    RectTransform& dropRect = Element("Dropdown", {600, 300}, {200, 40});
    Colored(dropRect, Rgb(30, 30, 30));
    Dropdown& dropdown = dropRect.gameObject().AddComponent<Dropdown>();
    dropdown.AddOptions(std::vector<std::string>{"Low", "Medium", "High"});
    // Created after the drop-down and placed right below it, so in plain creation order it would
    // cover the open list.
    Colored(Element("Later", {600, 100}, {200, 200}), Rgb(0, 120, 0));
    Draw();
    ASSERT_EQ(TopColorAt({700, 250}), Packed(Rgb(0, 120, 0)));
    dropdown.Show();
    Draw();
    const std::vector<std::string> hits = HitNames({700, 250});
    ASSERT_FALSE(hits.empty());
    // Searching backwards from position 0 can match only at the start, so this tests for a name
    // that begins with Item.
    EXPECT_EQ(hits.front().rfind("Item", 0), 0u) << hits.front();
    EXPECT_EQ(TopColorAt({700, 250}), Packed(glm::vec4(1.0f)));  // the list's item colour
}

TEST_F(DrawerTest, AWorldSpaceCanvasIsProjectedThroughItsCameraAndSkippedBehindIt) {
    Canvas& inWorld = CreateCanvas(world, "Bars", RenderMode::WorldSpace);
    GameObject& cameraObject = world.CreateObject("Camera");
    inWorld.SetWorldCamera(&cameraObject.AddComponent<FakeCamera>());
    inWorld.transform().SetPosition({1.0f, 1.0f, 5.0f});
    inWorld.rectTransform()->SetSizeDelta({2.0f, 1.0f});
    RectTransform& bar = CreateUiObject(world, "Bar", inWorld.gameObject());
    StretchToParent(bar);
    bar.gameObject().AddComponent<Image>().SetColor(Rgb(255, 0, 255));
    Draw();
    const Box b = BoundsOf(Packed(Rgb(255, 0, 255)));
    ASSERT_FALSE(b.Empty());
    // World x 0..2, y 0.5..1.5 → screen 640..840, 410..510.
    EXPECT_NEAR(b.min.x, 640.0f, 1e-2f);
    EXPECT_NEAR(b.max.x, 840.0f, 1e-2f);
    EXPECT_NEAR(b.min.y, kScreen.y - 510.0f, 1e-2f);
    EXPECT_NEAR(b.max.y, kScreen.y - 410.0f, 1e-2f);

    // Behind the camera a projection can still yield screen positions, so the canvas has to be
    // skipped, not just projected. Draw clears the old triangles first, so an empty box speaks for
    // this frame.
    inWorld.transform().SetPosition({1.0f, 1.0f, -5.0f});
    Draw();
    EXPECT_TRUE(BoundsOf(Packed(Rgb(255, 0, 255))).Empty());
}
#endif
