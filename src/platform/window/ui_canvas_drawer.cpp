/*
 * Draws the UI canvases into an ImGui draw list. DrawUi takes the canvases in draw order;
 * DrawCanvas works out how one canvas maps to the screen, and DrawTree walks its objects, sending
 * images, texts and control decorations to their own methods. These emit shapes in canvas units
 * with y flipped, and DrawCanvas afterwards moves the new vertices to their screen positions, so
 * the same drawing code serves overlay and world-space canvases. The polygon buffers fill_,
 * pieces_ and clipped_ are scratch space reused between elements, while texts_ keeps parsed
 * strings from frame to frame.
 */
#include "platform/window/ui_canvas_drawer.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "platform/render/camera.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/vector_sprite.h"
#include "platform/window/ui_fonts.h"

namespace platform {

using ui::ConvexPolygon;
using ui::Rect;

namespace {

// Half the extent of the clip rectangle used while emitting, far beyond any ordinary canvas
// coordinate.
constexpr float kHuge = 1.0e6f;
constexpr float kTwoPi = 6.28318530718f;
constexpr float kLineHeight = 1.2f;  // of the font size
constexpr glm::vec4 kPressedTint{0.78f, 0.78f, 0.78f, 1.0f};
constexpr glm::vec4 kDisabledTint{0.6f, 0.6f, 0.6f, 0.55f};
constexpr glm::vec4 kWidgetDark{0.10f, 0.11f, 0.14f, 0.9f};
constexpr glm::vec4 kWidgetAccent{0.36f, 0.66f, 1.0f, 1.0f};
constexpr glm::vec4 kWidgetLight{0.95f, 0.95f, 0.97f, 1.0f};

// Clamping comes first because a channel above 255 would spill into its neighbours when packed.
// Adding 0.5 rounds to nearest: 0.5 becomes 128.
ImU32 ToColor(glm::vec4 c) {
    c = glm::clamp(c, glm::vec4(0.0f), glm::vec4(1.0f));
    return IM_COL32(static_cast<int>(c.r * 255.0f + 0.5f), static_cast<int>(c.g * 255.0f + 0.5f),
                    static_cast<int>(c.b * 255.0f + 0.5f), static_cast<int>(c.a * 255.0f + 0.5f));
}

// Canvas plane (y up) → emission space (y down, like ImGui).
ImVec2 E(glm::vec2 p) {
    return ImVec2(p.x, -p.y);
}

float Luminance(glm::vec4 c) {
    return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
}

// The element's rectangle in its root canvas's local coordinates.
bool ElementRect(const ui::RectTransform& rt, Rect& out) {
    const Rect local = rt.LocalRect();
    // Two opposite corners are enough for an axis-aligned result. A mirrored element swaps them,
    // hence min and abs: (10, 5) and (4, 9) give min (4, 5) and size (6, 4).
    const glm::vec2 a = rt.LocalToCanvasPoint(local.min), b = rt.LocalToCanvasPoint(local.Max());
    out.min = glm::min(a, b);
    out.size = glm::abs(b - a);
    // Empty or non-finite rectangles are rejected here, so the drawing methods can divide and
    // scale without checking again.
    return out.size.x > 0.0f && out.size.y > 0.0f && std::isfinite(out.size.x) &&
           std::isfinite(out.size.y);
}

// The tint belongs to the object that carries the Selectable; DrawTree asks again for each child,
// so children do not inherit it. Disabled takes precedence over pressed.
glm::vec4 SelectableTint(const GameObject& o) {
    const auto* s = o.GetComponent<ui::Selectable>();
    if (!s) return glm::vec4(1.0f);
    if (!s->IsInteractable()) return kDisabledTint;
    return s->IsPointerDown() ? kPressedTint : glm::vec4(1.0f);
}

}  // namespace

// Where one canvas's elements go: canvas plane → space (screen pixels or world) → ImGui points.
struct CanvasUiDrawer::Pass {
    ImDrawList* list = nullptr;
    const UiFrame* frame = nullptr;
    // Null means an overlay canvas, whose corners are already screen pixels.
    const ui::UiCamera* camera = nullptr;  // world-space canvases only
    glm::vec2 rootMin{0.0f};
    // origin is the canvas's lower-left corner in that space; the axes are the steps for one
    // canvas unit to the right and up.
    glm::vec3 origin{0.0f}, xAxis{0.0f}, yAxis{0.0f};  // space per canvas unit
    float pointsPerUnit = 1.0f;

    // Undoes the flip made by E before applying the axes: with rootMin (-400, -300), the emitted
    // point (0, -100) is canvas point (0, 100) and lies (400, 400) from the lower-left corner.
    glm::vec2 ToImGui(glm::vec2 e) const {
        const glm::vec2 local(e.x - rootMin.x, -e.y - rootMin.y);
        const glm::vec3 space = origin + xAxis * local.x + yAxis * local.y;
        const glm::vec2 screen =
            camera ? glm::vec2(camera->WorldToScreenPoint(space)) : glm::vec2(space);
        return frame->ToImGui(screen);
    }
    /// Curve segments for a shape `size` canvas units across.
    int Segments(glm::vec2 size) const {
        // One segment per three points of the larger side, within limits: 90 points give 30
        // segments, 30 points give 16 and 600 give 64.
        const float points = std::max(size.x, size.y) * pointsPerUnit;
        return std::clamp(static_cast<int>(points / 3.0f), 16, 64);
    }
    /// A length of `points` on screen, in canvas units.
    float Units(float points) const { return points / pointsPerUnit; }

    // The points go through a fixed stack buffer, so at most 128 corners are drawn.
    void Convex(const ConvexPolygon& p, ImU32 col) const {
        ImVec2 pts[128];
        const int n = std::min(static_cast<int>(p.size()), 128);
        for (int i = 0; i < n; ++i) pts[i] = E(p[i]);
        list->AddConvexPolyFilled(pts, n, col);
    }
    void Ellipse(glm::vec2 center, glm::vec2 radii, int segments, ImU32 col) const {
        ImVec2 pts[128];
        segments = std::min(segments, 128);
        for (int i = 0; i < segments; ++i) {
            const float a = kTwoPi * static_cast<float>(i) / static_cast<float>(segments);
            pts[i] = E(center + radii * glm::vec2(std::cos(a), std::sin(a)));
        }
        list->AddConvexPolyFilled(pts, segments, col);
    }
    // The stroke is centred on the given radii, so half the thickness lies outside them.
    void EllipseOutline(glm::vec2 center, glm::vec2 radii, int segments, ImU32 col,
                        float thickness) const {
        ImVec2 pts[128];
        segments = std::min(segments, 128);
        for (int i = 0; i < segments; ++i) {
            const float a = kTwoPi * static_cast<float>(i) / static_cast<float>(segments);
            pts[i] = E(center + radii * glm::vec2(std::cos(a), std::sin(a)));
        }
        list->AddPolyline(pts, segments, col, ImDrawFlags_Closed, thickness);
    }
    // ImGui wants the upper-left corner first. With y up that is (min.x, Max().y), which after the
    // flip has the smallest coordinates.
    void RectFilled(const Rect& r, ImU32 col, float rounding = 0.0f) const {
        list->AddRectFilled(E({r.min.x, r.Max().y}), E({r.Max().x, r.min.y}), col, rounding);
    }
    void RectOutline(const Rect& r, ImU32 col, float thickness, float rounding = 0.0f) const {
        list->AddRect(E({r.min.x, r.Max().y}), E({r.Max().x, r.min.y}), col, rounding, 0,
                      thickness);
    }
};

void CanvasUiDrawer::DrawUi(ImDrawList* list, const UiFrame& frame) {
    ++frame_;
    // Reset before the early return, so a frame that draws nothing reports zeros.
    stats_ = {};
    auto* events = world_->GetService<ui::EventSystem>();
    if (!events || !list) return;
    events->CanvasesInDrawOrder(canvases_);
    for (const ui::Canvas* canvas : canvases_) DrawCanvas(list, frame, *canvas);
    // Forget the parsed strings of texts that were not drawn this frame.
    std::erase_if(texts_, [this](const auto& entry) { return entry.second.frame != frame_; });
}

// Sets up the mapping for one canvas, emits its tree and converts the vertices. The early returns
// come before the draw list is touched, so a skipped canvas leaves it unchanged.
void CanvasUiDrawer::DrawCanvas(ImDrawList* list, const UiFrame& frame, const ui::Canvas& canvas) {
    const ui::RectTransform* root = canvas.rectTransform();
    if (!root) return;
    const Rect r = root->LocalRect();
    if (r.size.x <= 0.0f || r.size.y <= 0.0f) return;

    Pass pass;
    pass.list = list;
    pass.frame = &frame;
    if (!canvas.IsOverlay()) {
        // A world-space canvas without its own camera uses the main one; with neither there is no
        // projection and nothing is drawn.
        pass.camera = canvas.WorldCamera();
        if (!pass.camera) pass.camera = Camera::Main(*world_);
        if (!pass.camera) return;
    }
    const std::array<glm::vec3, 4> c = root->WorldCorners();  // LL, UL, UR, LR
    // A corner at or behind the camera plane has no usable projection, so the whole canvas is
    // skipped rather than drawn distorted.
    if (pass.camera)
        for (const glm::vec3& corner : c)
            if (pass.camera->WorldToScreenPoint(corner).z <= 1e-3f) return;
    pass.rootMin = r.min;
    pass.origin = c[0];
    // A canvas 800 units wide that covers 1600 pixels gets an xAxis of (2, 0, 0).
    pass.xAxis = (c[3] - c[0]) / r.size.x;
    pass.yAxis = (c[1] - c[0]) / r.size.y;
    const glm::vec2 mid = r.Center();
    // Measures one unit to the right of the centre. Under perspective the scale varies over the
    // canvas, so this is a representative value for segment counts, font choice and line widths,
    // not for positions.
    pass.pointsPerUnit = glm::length(pass.ToImGui(glm::vec2(mid.x + 1.0f, -mid.y)) -
                                     pass.ToImGui(glm::vec2(mid.x, -mid.y)));
    // Written as a negated comparison so that NaN is rejected too; the scale is a divisor from
    // here on.
    if (!(pass.pointsPerUnit > 1e-6f) || !std::isfinite(pass.pointsPerUnit)) return;

    // Emit in the canvas plane with nothing clipped, then map every new vertex to the screen.
    const int firstVertex = list->VtxBuffer.Size;
    // ImGui's anti-aliasing fringe is measured in the list's own units, here canvas units. At 2
    // points per unit it becomes 0.5, which the mapping turns back into about one point. The old
    // value must be restored for whoever draws into the list next.
    const float fringe = list->_FringeScale;
    list->_FringeScale = 1.0f / pass.pointsPerUnit;
    // The coordinates are not yet screen positions, so the current clip rectangle would cull the
    // wrong shapes, text above all. Passing false keeps it from being intersected with this one.
    list->PushClipRect(ImVec2(-kHuge, -kHuge), ImVec2(kHuge, kHuge), false);
    DrawTree(pass, canvas.gameObject());
    list->PopClipRect();
    list->_FringeScale = fringe;
    // Starts at the first vertex of this canvas, because earlier ones are already in screen
    // positions and must not be mapped twice.
    for (int i = firstVertex; i < list->VtxBuffer.Size; ++i) {
        ImDrawVert& v = list->VtxBuffer[i];
        const glm::vec2 p = pass.ToImGui(glm::vec2(v.pos.x, v.pos.y));
        v.pos = ImVec2(p.x, p.y);
    }
    ++stats_.canvases;
}

// Draws an object before its children, so children appear on top and later siblings cover earlier
// ones. An inactive object, or one without a RectTransform, hides its whole subtree; one with an
// empty rectangle is skipped itself, but its children are still visited.
void CanvasUiDrawer::DrawTree(Pass& pass, const GameObject& object) {
    const auto* rt = object.GetComponent<ui::RectTransform>();
    if (!object.ActiveInHierarchy() || !rt) return;
    Rect rect;
    if (ElementRect(*rt, rect)) {
        const glm::vec4 tint = SelectableTint(object);
        for (const auto& component : object.Components()) {
            if (!component->IsActiveAndEnabled()) continue;
            if (const auto* image = dynamic_cast<const ui::Image*>(component.get()))
                DrawImage(pass, *image, rect, tint);
            else if (const auto* text = dynamic_cast<const ui::Text*>(component.get()))
                DrawText(pass, *text, rect, tint);
        }
        // Control decorations go over the control's own graphics, under its children.
        for (const auto& component : object.Components()) {
            if (!component->IsActiveAndEnabled()) continue;
            if (const auto* toggle = dynamic_cast<const ui::Toggle*>(component.get()))
                DrawToggle(pass, *toggle, rect, tint);
            else if (const auto* slider = dynamic_cast<const ui::Slider*>(component.get()))
                DrawSlider(pass, *slider, rect, tint);
            else if (const auto* dropdown = dynamic_cast<const ui::Dropdown*>(component.get()))
                DrawDropdownArrow(pass, *dropdown, rect, tint);
        }
    }
    for (const Transform* child : object.transform().Children())
        DrawTree(pass, child->gameObject());
}

// Tries three sources for the picture in turn: a render texture of the sprite's name, a vector
// sprite from the library, and finally a built-in shape derived from the name. The first match
// draws and returns.
void CanvasUiDrawer::DrawImage(Pass& pass, const ui::Image& image, const Rect& rect,
                               glm::vec4 tint) {
    const glm::vec4 color = image.Color() * tint;
    if (color.a <= 0.0f) return;  // an invisible touch area
    ++stats_.graphics;
    const ImU32 col = ToColor(color);
    const std::string& sprite = image.Sprite();

    // The callback is optional. A texture found here covers the full rectangle, whatever the
    // image's type and fill amount.
    if (!sprite.empty() && pass.frame->targetTexture)
        if (void* texture = pass.frame->targetTexture(sprite)) {
            const glm::vec2 lo = rect.min, hi = rect.Max();
            // Render textures are stored bottom row first: v = 1 is the top.
            pass.list->AddImageQuad(texture, E({lo.x, hi.y}), E(hi), E({hi.x, lo.y}), E(lo),
                                    ImVec2(0, 1), ImVec2(1, 1), ImVec2(1, 0), ImVec2(0, 0), col);
            return;
        }

    if (const auto* library = world_->GetService<ui::SpriteLibrary>(); library && !sprite.empty())
        if (const ui::VectorSprite* art = library->Find(sprite)) {
            DrawVectorSprite(pass, image, *art, rect, color);
            return;
        }

    const ui::SpriteShape shape = ui::SpriteShapeFor(sprite);
    const int segments = pass.Segments(rect.size);
    // A partial fill is the overlap of two sets of convex pieces, the shape's and the filled
    // region's, so each pair is clipped and drawn by itself. At a fill amount of 1 the cheaper
    // direct drawing below gives the whole shape.
    if (image.Type() == ui::ImageType::Filled && image.FillAmount() < 1.0f) {
        fill_.clear();
        ui::ImageFillPieces(rect, image.GetFillMethod(), image.FillOrigin(), image.FillClockwise(),
                            image.FillAmount(), fill_);
        pieces_.clear();
        ui::SpriteShapePieces(shape, rect, segments, pieces_);
        // Pieces share edges: without anti-aliasing their fringes leave no seams.
        const ImDrawListFlags flags = pass.list->Flags;
        pass.list->Flags &= ~ImDrawListFlags_AntiAliasedFill;
        for (const ConvexPolygon& f : fill_)
            for (const ConvexPolygon& p : pieces_) {
                // clipped_ receives the overlap; it is empty when the two pieces do not meet.
                ui::ClipConvexPolygon(p, f, clipped_);
                if (!clipped_.empty()) pass.Convex(clipped_, col);
            }
        pass.list->Flags = flags;
        return;
    }

    const glm::vec2 center = rect.Center(), half = 0.5f * rect.size;
    const float side = std::min(rect.size.x, rect.size.y);
    switch (shape) {
        case ui::SpriteShape::Rectangle:
            pass.RectFilled(rect, col);
            return;
        case ui::SpriteShape::Panel:
            pass.RectFilled(rect, col, ui::PanelCornerRadius(rect));
            return;
        case ui::SpriteShape::Ellipse:
            pass.Ellipse(center, half, segments, col);
            return;
        case ui::SpriteShape::Ring:
        case ui::SpriteShape::Joystick: {
            // Keep in step with the hole sizes of sprite_shape.cpp.
            const float hole = shape == ui::SpriteShape::Ring ? 0.70f : 0.86f;
            // The stroke runs midway between the hole and the outer edge. For a ring 100 units
            // across, the radius is 50 * 1.7 / 2 = 42.5 and the thickness 15, covering 35 to 50,
            // which is a hole of 0.70.
            pass.EllipseOutline(center, half * (1.0f + hole) * 0.5f, segments, col,
                                side * 0.5f * (1.0f - hole));
            // The joystick adds a solid knob in the middle of its thinner ring.
            if (shape == ui::SpriteShape::Joystick)
                pass.Ellipse(center, half * 0.45f, segments, col);
            return;
        }
        case ui::SpriteShape::Diamond:
        case ui::SpriteShape::Triangle:
            pieces_.clear();
            ui::SpriteShapePieces(shape, rect, segments, pieces_);
            for (const ConvexPolygon& p : pieces_) pass.Convex(p, col);
            return;
    }
}

// The tint passed in already contains the image's colour, and each piece's own colour is
// multiplied by it. Pieces are drawn in list order, so later ones cover earlier ones.
void CanvasUiDrawer::DrawVectorSprite(Pass& pass, const ui::Image& image,
                                      const ui::VectorSprite& art, const Rect& rect,
                                      glm::vec4 tint) {
    const bool filled = image.Type() == ui::ImageType::Filled && image.FillAmount() < 1.0f;
    if (filled) {
        // The filled region depends on the rectangle alone, so it is computed once and used for
        // all pieces.
        fill_.clear();
        ui::ImageFillPieces(rect, image.GetFillMethod(), image.FillOrigin(), image.FillClockwise(),
                            image.FillAmount(), fill_);
    }
    for (const ui::VectorPiece& piece : art.pieces) {
        const glm::vec4 colour = piece.colour * tint;
        // Fewer than three corners enclose no area.
        if (colour.a <= 0.0f || piece.polygon.size() < 3) continue;
        ConvexPolygon placed;
        placed.reserve(piece.polygon.size());
        // Piece corners are fractions of the rectangle with y up: (0.5, 1) is the middle of its
        // top edge.
        for (const glm::vec2 uv : piece.polygon) placed.push_back(rect.min + uv * rect.size);
        if (!filled) {
            pass.Convex(placed, ToColor(colour));
            continue;
        }
        for (const ConvexPolygon& f : fill_) {
            ui::ClipConvexPolygon(placed, f, clipped_);
            if (!clipped_.empty()) pass.Convex(clipped_, ToColor(colour));
        }
    }
}

// Returns the parsed runs and parses only when the string changed or the entry's frame is 0. The
// key is the component's address, so comparing the source also covers a different text at a reused
// address. Stamping the frame keeps the entry through the clean-up at the end of DrawUi.
const std::vector<ui::TextRun>& CanvasUiDrawer::Runs(const ui::Text& text) {
    CachedText& cached = texts_[&text];
    if (cached.frame == 0 || cached.source != text.GetText()) {
        cached.source = text.GetText();
        cached.runs = ui::ParseRichText(cached.source);
    }
    cached.frame = frame_;
    return cached.runs;
}

// Breaks the runs into lines first, since vertical alignment needs the number of lines, then
// places and draws them. Sizes and positions are in canvas units throughout; just the choice of
// the baked font looks at real pixels.
void CanvasUiDrawer::DrawText(Pass& pass, const ui::Text& text, const Rect& rect, glm::vec4 tint) {
    const std::vector<ui::TextRun>& runs = Runs(text);
    if (runs.empty()) return;
    ++stats_.graphics;
    const float size = static_cast<float>(text.FontSize());  // canvas units
    // Size 24 at 1.5 points per unit and 0.5 points per pixel covers 72 pixels. Picking the font
    // for that size keeps glyphs sharp although they are emitted at 24 units. The lower bound
    // prevents division by zero.
    const float pixels = size * pass.pointsPerUnit / std::max(pass.frame->pointsPerPixel, 1e-3f);
    // Gives the reference below something to bind to when the frame has no font set.
    static const UiFontSet::Baked kNone;
    const UiFontSet::Baked& baked =
        pass.frame->fonts ? pass.frame->fonts->ForPixels(pixels) : kNone;
    ImFont* regular = baked.regular ? baked.regular : ImGui::GetFont();
    // Measuring and drawing both go through this choice, so line widths match the glyphs drawn.
    const auto fontOf = [&](const ui::TextRun& run) {
        return run.bold && baked.bold ? baked.bold : regular;
    };
    const auto width = [&](const ui::TextRun& run, const char* b, const char* e) {
        return fontOf(run)->CalcTextSizeA(size, FLT_MAX, 0.0f, b, e).x;
    };

    // --- break into lines: words stay whole, '\n' always breaks
    struct Piece {
        // The pointers refer to text inside the cached runs and are valid for this call only.
        const ui::TextRun* run;
        const char* begin;
        const char* end;
        // Offset from the start of the line, before alignment.
        float x;
    };
    struct Line {
        // A line is a range of consecutive entries in pieces; a count of 0 is a blank line that
        // still takes up height.
        int first, count;
        float width;
    };
    // Kept between calls to reuse their memory. They must be cleared first, because the old
    // entries point into other texts.
    static thread_local std::vector<Piece> pieces;
    static thread_local std::vector<Line> lines;
    pieces.clear();
    lines.clear();
    // Starting with one line means lines.back() is valid from the first word on.
    lines.push_back({0, 0, 0.0f});
    const float maxWidth = rect.size.x;
    for (const ui::TextRun& run : runs) {
        const char* p = run.text.data();
        const char* end = p + run.text.size();
        while (p < end) {
            if (*p == '\n') {
                lines.push_back({static_cast<int>(pieces.size()), 0, 0.0f});
                ++p;
                continue;
            }
            // Takes a word together with the spaces after it. If p is already at a space the word
            // is empty, but the spaces still move p forward, so the loop ends.
            const char* wordEnd = p;
            while (wordEnd < end && *wordEnd != ' ' && *wordEnd != '\n') ++wordEnd;
            const char* spaceEnd = wordEnd;
            while (spaceEnd < end && *spaceEnd == ' ') ++spaceEnd;
            // Measured without the trailing spaces, so a word that fits is not wrapped because of
            // them.
            const float wordWidth = width(run, p, wordEnd);
            Line& line = lines.back();
            // With a width of 100 and 70 used, a word of 40 starts a new line and one of 30 stays.
            // A word wider than the rectangle is put on an empty line and sticks out, and a piece
            // of spaces alone does not cause a break.
            if (line.count > 0 && line.width + wordWidth > maxWidth && wordEnd > p)
                lines.push_back({static_cast<int>(pieces.size()), 0, 0.0f});
            // Fetched again because push_back may have moved the lines, leaving the earlier
            // reference invalid.
            Line& current = lines.back();
            pieces.push_back({&run, p, spaceEnd, current.width});
            ++current.count;
            current.width += width(run, p, spaceEnd);
            p = spaceEnd;
        }
    }

    // --- place: alignment inside the rectangle (emission space: y grows downwards)
    using ui::TextAnchor;
    const TextAnchor a = text.Alignment();
    // 0, 1 and 2 stand for left, centre and right; half of this is the share of the free width
    // placed before the line. row does the same for the height.
    const int column =
        a == TextAnchor::UpperCenter || a == TextAnchor::MiddleCenter ||
                a == TextAnchor::LowerCenter
            ? 1
        : a == TextAnchor::UpperRight || a == TextAnchor::MiddleRight || a == TextAnchor::LowerRight
            ? 2
            : 0;
    const int row =
        a == TextAnchor::MiddleLeft || a == TextAnchor::MiddleCenter || a == TextAnchor::MiddleRight
            ? 1
        : a == TextAnchor::LowerLeft || a == TextAnchor::LowerCenter || a == TextAnchor::LowerRight
            ? 2
            : 0;
    const float lineHeight = size * kLineHeight;
    const float total = lineHeight * static_cast<float>(lines.size());
    const float top = -rect.Max().y;
    // For one line of size 20 centred in a height of 100, the line height is 24: 38 units of free
    // space plus 2 of half leading put the glyphs 40 below the top, with 40 left beneath them.
    // Text taller than the rectangle makes the free space negative, so centred text overflows on
    // both sides.
    const float y0 =
        top + (rect.size.y - total) * 0.5f * static_cast<float>(row) + (lineHeight - size) * 0.5f;
    const glm::vec4 base = text.Color() * tint;
    for (std::size_t li = 0; li < lines.size(); ++li) {
        const Line& line = lines[li];
        // Trailing spaces do not count for centring or right alignment.
        float shown = line.width;
        if (line.count > 0) {
            const Piece& last = pieces[line.first + line.count - 1];
            const char* e = last.end;
            while (e > last.begin && e[-1] == ' ') --e;
            shown = last.x + width(*last.run, last.begin, e);
        }
        // A line of 120 in a width of 200 starts 40 in when centred and 80 in when right-aligned.
        const float x0 = rect.min.x + (maxWidth - shown) * 0.5f * static_cast<float>(column);
        const float y = y0 + lineHeight * static_cast<float>(li);
        for (int k = line.first; k < line.first + line.count; ++k) {
            const Piece& piece = pieces[k];
            // A run's own colour replaces the text's colour, but the control's tint still applies.
            const glm::vec4 color = piece.run->color ? *piece.run->color * tint : base;
            if (color.a <= 0.0f) continue;
            const ImU32 col = ToColor(color);
            ImFont* font = fontOf(*piece.run);
            const ImVec2 at(x0 + piece.x, y);
            pass.list->AddText(font, size, at, col, piece.begin, piece.end);
            if (piece.run->bold && !baked.bold)  // no bold face: thicken by drawing twice
                pass.list->AddText(font, size, ImVec2(at.x + size * 0.05f, at.y), col, piece.begin,
                                   piece.end);
        }
    }
}

// Draws a check box at the left end of the rectangle, with a tick when the toggle is on. It is
// sized from the shorter side, so it stays square.
void CanvasUiDrawer::DrawToggle(Pass& pass, const ui::Toggle& toggle, const Rect& rect,
                                glm::vec4 tint) {
    const float side = std::min(rect.size.x, rect.size.y) * 0.7f;
    const float margin = (rect.size.y - side) * 0.5f;
    // A 200 x 40 rectangle gives a box of 28 with a margin of 6 on the left, top and bottom. In a
    // narrow one of 30 x 40 the box is 21 and the left margin is cut from 9.5 to 9, so it does not
    // pass the right edge.
    const Rect box{{rect.min.x + std::min(margin, rect.size.x - side), rect.min.y + margin},
                   glm::vec2(side)};
    const float rounding = side * 0.18f;
    pass.RectFilled(box, ToColor(kWidgetDark * tint), rounding);
    // Converted from points so that the outline looks equally thick at any canvas scale.
    pass.RectOutline(box, ToColor(kWidgetLight * tint * glm::vec4(1, 1, 1, 0.8f)), pass.Units(1.5f),
                     rounding);
    if (!toggle.IsOn()) return;
    const glm::vec2 o = box.min;
    // Corner positions are fractions of the box with y up: down to the low point, then up to the
    // right.
    const ImVec2 tick[3] = {E(o + side * glm::vec2(0.22f, 0.52f)),
                            E(o + side * glm::vec2(0.42f, 0.30f)),
                            E(o + side * glm::vec2(0.78f, 0.72f))};
    pass.list->AddPolyline(tick, 3, ToColor(kWidgetAccent * tint), 0, side * 0.14f);
}

void CanvasUiDrawer::DrawSlider(Pass& pass, const ui::Slider& slider, const Rect& rect,
                                glm::vec4 tint) {
    using ui::SliderDirection;
    const SliderDirection d = slider.Direction();
    const bool horizontal = d == SliderDirection::LeftToRight || d == SliderDirection::RightToLeft;
    const bool reversed = d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom;
    // Indexing the vectors by these two lets the same arithmetic serve horizontal and vertical
    // sliders.
    const int along = horizontal ? 0 : 1, across = 1 - along;
    const float cross = rect.size[across];
    const float radius = cross * 0.45f;
    // The handle's centre stays inside the rectangle by its radius.
    const float start = rect.min[along] + radius, end = rect.Max()[along] - radius;
    const float n = slider.NormalizedValue();
    // A 200 x 20 slider starting at 0 has a radius of 9 and a travel from 9 to 191. A value of
    // 0.25 puts the handle at 54.5, or at 145.5 when reversed.
    const float at = reversed ? end - (end - start) * n : start + (end - start) * n;
    const float mid = rect.min[across] + cross * 0.5f;
    const float thickness = cross * 0.3f;

    // Accepts its ends in either order, which the reversed fill needs.
    const auto bar = [&](float from, float to) {
        Rect r;
        r.min[along] = std::min(from, to);
        r.size[along] = std::abs(to - from);
        r.min[across] = mid - thickness * 0.5f;
        r.size[across] = thickness;
        return r;
    };
    pass.RectFilled(bar(start - radius * 0.5f, end + radius * 0.5f), ToColor(kWidgetDark * tint),
                    thickness * 0.5f);
    // The accent runs from the end where the value is 0 to the handle's centre. The handle is
    // drawn last and hides where it stops.
    pass.RectFilled(bar(reversed ? end + radius * 0.5f : start - radius * 0.5f, at),
                    ToColor(kWidgetAccent * tint), thickness * 0.5f);
    glm::vec2 handle;
    handle[along] = at;
    handle[across] = mid;
    pass.Ellipse(handle, glm::vec2(radius), pass.Segments(glm::vec2(cross)),
                 ToColor(kWidgetLight * tint));
}

// Draws a small triangle near the right edge, in dark or light ink depending on the brightness
// behind it.
void CanvasUiDrawer::DrawDropdownArrow(Pass& pass, const ui::Dropdown& dropdown, const Rect& rect,
                                       glm::vec4 tint) {
    const auto* image = dropdown.GetComponent<ui::Image>();
    // The background is taken from the Image on the same object. A white one has luminance 1 and
    // gets dark ink; without an Image the dark widget colour leads to light ink.
    const glm::vec4 behind = image ? image->Color() : kWidgetDark;
    const glm::vec4 ink =
        Luminance(behind) > 0.5f ? glm::vec4(0.1f, 0.1f, 0.12f, 1.0f) : kWidgetLight;
    // Half the arrow's width: a 160 x 30 rectangle gives 9, so the arrow is 18 wide and 9 high,
    // centred 15 from the right edge. The second term shrinks it in narrow rectangles.
    const float s = std::min(rect.size.y * 0.3f, rect.size.x * 0.25f);
    const glm::vec2 c(rect.Max().x - rect.size.y * 0.5f, rect.Center().y);
    const float dir = dropdown.IsExpanded() ? 1.0f : -1.0f;  // the point: up when open
    const ConvexPolygon arrow = dir < 0.0f ? ConvexPolygon{{c.x - s, c.y + s * 0.5f},
                                                           {c.x, c.y - s * 0.5f},
                                                           {c.x + s, c.y + s * 0.5f}}
                                           : ConvexPolygon{{c.x - s, c.y - s * 0.5f},
                                                           {c.x + s, c.y - s * 0.5f},
                                                           {c.x, c.y + s * 0.5f}};
    pass.Convex(arrow, ToColor(ink * tint));
}

}  // namespace platform
