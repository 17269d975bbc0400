// Placeholder sprite shapes, the pieces of Filled images and the rich-text tags: the pure
// geometry and parsing the UI drawer relies on.
#include <gtest/gtest.h>

#include "platform/ui/image_fill.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/sprite_shape.h"
#include "ui_fixture.h"

using namespace uitest;

namespace {
// SignedArea2 is twice the area, hence the half. Overlapping pieces count twice and clockwise ones
// subtract, so a correct total also speaks for a proper split.
float TotalArea(const std::vector<ConvexPolygon>& pieces) {
    float sum = 0.0f;
    for (const ConvexPolygon& p : pieces) sum += 0.5f * SignedArea2(p);
    return sum;
}
}  // namespace

TEST(SpriteShape, AlphaFollowsTheShapeThatIsDrawn) {
    struct Case {
        const char* sprite;
        glm::vec2 uv;
        float alpha;
    };
    // Coordinates run from 0 to 1 with v upwards. An empty or unknown name is a full opaque
    // rectangle, and a point outside the unit square is transparent. For the circle, (0.05, 0.05)
    // is about 0.64 from the centre, beyond the radius of 0.5. The triangle is wide at the bottom
    // and narrows upwards.
    const Case cases[] = {
        {"", {0.01f, 0.01f}, 1},         {"square", {0.99f, 0.99f}, 1},
        {"circle", {0.5f, 0.5f}, 1},     {"circle", {0.05f, 0.05f}, 0},
        {"ring", {0.5f, 0.5f}, 0},       {"ring", {0.5f, 0.05f}, 1},
        {"joystick", {0.5f, 0.5f}, 1},   {"joystick", {0.02f, 0.98f}, 0},
        {"diamond", {0.5f, 0.9f}, 1},    {"diamond", {0.1f, 0.9f}, 0},
        {"triangle", {0.5f, 0.1f}, 1},   {"triangle", {0.1f, 0.9f}, 0},
        {"hero_icon", {0.01f, 0.5f}, 1}, {"circle", {1.5f, 0.5f}, 0},
    };
    // The comparison is exact because these shapes have hard edges: alpha is either 0 or 1.
    for (const Case& c : cases)
        EXPECT_EQ(PlaceholderSpriteAlpha(c.sprite, c.uv), c.alpha)
            << c.sprite << " at " << c.uv.x << ", " << c.uv.y;
}

TEST(SpriteShape, PiecesAreConvexCounterClockwiseAndCoverTheShape) {
    // Not square and not at the origin, so a shape that ignores the offset or mixes up the axes
    // gives itself away. The half axes are 50 and 30.
    const Rect r{{10, 20}, {100, 60}};
    struct Case {
        SpriteShape shape;
        float area;
    };
    const float pi = 3.14159265f;
    // The ring's hole has 0.7 of the outer radius, and 0.7 squared is the 0.49 taken off. Diamond
    // and triangle each fill half of the 6000.
    const Case cases[] = {{SpriteShape::Rectangle, 6000.0f},
                          {SpriteShape::Ellipse, pi * 50 * 30},
                          {SpriteShape::Ring, pi * 50 * 30 * (1 - 0.49f)},
                          {SpriteShape::Diamond, 3000.0f},
                          {SpriteShape::Triangle, 3000.0f}};
    for (const Case& c : cases) {
        std::vector<ConvexPolygon> pieces;
        SpriteShapePieces(c.shape, r, 64, pieces);
        ASSERT_FALSE(pieces.empty());
        // Checked for each piece, because a single reversed one could hide in the total. A
        // positive value means counter-clockwise.
        for (const ConvexPolygon& p : pieces) EXPECT_GT(SignedArea2(p), 0.0f);
        // One percent of slack, since straight edges can only approximate the curved shapes.
        EXPECT_NEAR(TotalArea(pieces), c.area, c.area * 0.01f) << static_cast<int>(c.shape);
    }
}

TEST(ImageFill, RadialPiecesSweepTheRequestedShareFromTheOrigin) {
    const Rect r{{0, 0}, {200, 100}};
    // Every combination of the four origins and both directions must give the same share, since
    // the fill differs just in where it starts and which way it turns.
    for (int origin = 0; origin < 4; ++origin)
        for (bool cw : {true, false})
            for (float amount : {0.1f, 0.25f, 0.6f, 0.99f}) {
                std::vector<ConvexPolygon> pieces;
                ImageFillPieces(r, FillMethod::Radial360, origin, cw, amount, pieces);
                // The square-measured sweep covers areas proportional to the angle only on
                // whole eighths; check bounds instead: between the neighbouring eighths.
                const float lo = std::floor(amount * 8.0f) / 8.0f,
                            hi = std::ceil(amount * 8.0f) / 8.0f;
                // As a share of the full rectangle. An amount of 0.6 must land between 4/8 and
                // 5/8, while 0.25 is a whole number of eighths, so both bounds meet and the area
                // has to be a quarter.
                const float area = TotalArea(pieces) / (200.0f * 100.0f);
                EXPECT_GE(area, lo - 1e-3f);
                EXPECT_LE(area, hi + 1e-3f);
            }
    // The two ends are exact: nothing at all for 0, not even a piece without area, and the full
    // 200 x 100 for 1.
    std::vector<ConvexPolygon> none, all;
    ImageFillPieces(r, FillMethod::Radial360, 2, true, 0.0f, none);
    ImageFillPieces(r, FillMethod::Radial360, 2, true, 1.0f, all);
    EXPECT_TRUE(none.empty());
    EXPECT_NEAR(TotalArea(all), 20000.0f, 1e-2f);
}

TEST(ImageFill, ClippingConvexPolygons) {
    const ConvexPolygon square{{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    const ConvexPolygon shifted{{1, 1}, {3, 1}, {3, 3}, {1, 3}};
    const ConvexPolygon far{{5, 5}, {6, 5}, {6, 6}};
    ConvexPolygon out;
    // The squares share the region from (1, 1) to (2, 2), which has area 1.
    ClipConvexPolygon(square, shifted, out);
    EXPECT_NEAR(0.5f * SignedArea2(out), 1.0f, 1e-5f);
    // The output still holds the previous result, so the call has to clear it when the polygons do
    // not meet.
    ClipConvexPolygon(square, far, out);
    EXPECT_TRUE(out.empty());
    // Shared edges count as inside: clipping a polygon by itself must not lose any of it.
    ClipConvexPolygon(square, square, out);
    EXPECT_NEAR(0.5f * SignedArea2(out), 4.0f, 1e-5f);
}

TEST(RichText, TagsBecomeStyledRunsAndUnknownTagsStayText) {
    // The alpha byte 80 in hexadecimal is 128, hence 128 / 255.
    const glm::vec4 red(1, 0, 0, 1), halfGreen(0, 1, 0, 128.0f / 255.0f);
    struct Case {
        const char* text;
        std::vector<TextRun> runs;
    };
    // Each run holds its text, a bold flag and a colour, where empty braces mean no colour was
    // set. Nested tags combine, so "y" is both bold and red. The italic and size tags are dropped
    // and the text around them joins into one run. A closing tag without an opening one and a
    // colour with bad digits are kept as plain text, and an unclosed tag holds to the end.
    const Case cases[] = {
        {"plain", {{"plain", false, {}}}},
        {"a <b>bold</b> c", {{"a ", false, {}}, {"bold", true, {}}, {" c", false, {}}}},
        {"<color=#FF0000>x<b>y</b></color>z",
         {{"x", false, red}, {"y", true, red}, {"z", false, {}}}},
        {"<color=#00ff0080>g</color>", {{"g", false, halfGreen}}},
        {"<i>it</i><size=20>big</size>", {{"itbig", false, {}}}},
        {"1 < 2 <unknown> </b> <color=#zz0000>",
         {{"1 < 2 <unknown> </b> <color=#zz0000>", false, {}}}},
        {"<b>open", {{"open", true, {}}}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseRichText(c.text), c.runs) << c.text;
}

using SpriteHitTest = UiFixture;

TEST_F(SpriteHitTest, AnAlphaThresholdHitsOnlyInsideThePlaceholderShape) {
    // Uses the placeholder shapes themselves as the alpha source, so the hit area follows what is
    // drawn.
    events.SetSpriteAlphaLookup(PlaceholderSpriteAlpha);
    Element("Back", {0, 0}, {200, 200});
    Image& round = *Element("Round", {0, 0}, {100, 100}).gameObject().GetComponent<Image>();
    round.SetSprite("circle");
    // With no threshold the whole square would be hit, corners included. At (5, 5) the alpha is 0,
    // below 0.5, so the point falls through to Back.
    round.SetAlphaHitTestMinimumThreshold(0.5f);
    EXPECT_EQ(HitNames({50, 50}), (Trace{"Round", "Back"}));
    EXPECT_EQ(HitNames({5, 5}), (Trace{"Back"}));  // the circle's corner
}
