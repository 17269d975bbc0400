/*
 * Draws shapes and text into an RGBA buffer in memory and hands it to the PNG writer. Lines and
 * rectangles become polygons for the scanline filler, and outlines become lines. The filler, discs
 * and text all end in Blend, the one place that clips to the image and mixes colours. Later
 * drawing covers earlier drawing, so call order is stacking order.
 */
#include "platform/render/raster_canvas.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace platform {

namespace {

// 3 x 5 glyphs, one row per 3 bits (top row first, high bit on the left).
struct Glyph {
    char c;
    std::uint8_t rows[5];
};
constexpr Glyph kFont[] = {
    {'A', {2, 5, 7, 5, 5}}, {'B', {6, 5, 6, 5, 6}}, {'C', {3, 4, 4, 4, 3}}, {'D', {6, 5, 5, 5, 6}},
    {'E', {7, 4, 6, 4, 7}}, {'F', {7, 4, 6, 4, 4}}, {'G', {3, 4, 5, 5, 3}}, {'H', {5, 5, 7, 5, 5}},
    {'I', {7, 2, 2, 2, 7}}, {'J', {1, 1, 1, 5, 2}}, {'K', {5, 5, 6, 5, 5}}, {'L', {4, 4, 4, 4, 7}},
    {'M', {5, 7, 7, 5, 5}}, {'N', {6, 5, 5, 5, 5}}, {'O', {2, 5, 5, 5, 2}}, {'P', {6, 5, 6, 4, 4}},
    {'Q', {2, 5, 5, 6, 3}}, {'R', {6, 5, 6, 5, 5}}, {'S', {3, 4, 2, 1, 6}}, {'T', {7, 2, 2, 2, 2}},
    {'U', {5, 5, 5, 5, 7}}, {'V', {5, 5, 5, 5, 2}}, {'W', {5, 5, 7, 7, 5}}, {'X', {5, 5, 2, 5, 5}},
    {'Y', {5, 5, 2, 2, 2}}, {'Z', {7, 1, 2, 4, 7}}, {'0', {7, 5, 5, 5, 7}}, {'1', {2, 6, 2, 2, 7}},
    {'2', {6, 1, 2, 4, 7}}, {'3', {6, 1, 2, 1, 6}}, {'4', {5, 5, 7, 1, 1}}, {'5', {7, 4, 6, 1, 6}},
    {'6', {3, 4, 7, 5, 7}}, {'7', {7, 1, 2, 2, 2}}, {'8', {7, 5, 7, 5, 7}}, {'9', {7, 5, 7, 1, 6}},
    {'-', {0, 0, 7, 0, 0}}, {'.', {0, 0, 0, 0, 2}}, {':', {0, 2, 0, 2, 0}}, {'/', {1, 1, 2, 4, 4}},
    {'_', {0, 0, 0, 0, 7}}, {'(', {1, 2, 2, 2, 1}}, {')', {4, 2, 2, 2, 4}}, {',', {0, 0, 0, 2, 4}},
};

// Returns null for a character without a glyph, a space included. The cast to unsigned char is
// needed because toupper is undefined for negative values other than EOF.
const Glyph* FindGlyph(char c) {
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const Glyph& g : kFont)
        if (g.c == c) return &g;
    return nullptr;
}

}  // namespace

// Clamping first keeps out-of-range channels from wrapping in 8 bits; 0.5 gives 127.5, which
// rounds to 128.
Rgb ToRgb(const glm::vec4& c) {
    const auto channel = [](float v) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return {channel(c.r), channel(c.g), channel(c.b)};
}

RasterCanvas::RasterCanvas(int width, int height, Rgb background) {
    // At least 1 x 1, so the PNG writer never rejects the canvas as empty.
    image_.width = std::max(1, width);
    image_.height = std::max(1, height);
    image_.pixels.resize(std::size_t(image_.width) * image_.height * 4);
    for (std::size_t i = 0; i < image_.pixels.size(); i += 4) {
        image_.pixels[i] = background.r;
        image_.pixels[i + 1] = background.g;
        image_.pixels[i + 2] = background.b;
        // Blend never touches this byte, which is what keeps each pixel opaque.
        image_.pixels[i + 3] = 255;
    }
}

// Unlike Blend this does no bounds check: x and y must lie inside the canvas.
Rgb RasterCanvas::At(int x, int y) const {
    const std::uint8_t* p = &image_.pixels[(std::size_t(y) * image_.width + x) * 4];
    return {p[0], p[1], p[2]};
}

// Pixels outside the image are dropped, so shapes may hang over the edges. Alpha is not clamped
// and must be in 0..1 for the result to fit a byte: 100 towards 200 at 0.25 gives 125.
void RasterCanvas::Blend(int x, int y, Rgb c, float alpha) {
    if (x < 0 || y < 0 || x >= image_.width || y >= image_.height) return;
    std::uint8_t* p = &image_.pixels[(std::size_t(y) * image_.width + x) * 4];
    const auto mix = [alpha](std::uint8_t dst, std::uint8_t src) {
        return static_cast<std::uint8_t>(std::lround(dst + (float(src) - float(dst)) * alpha));
    };
    p[0] = mix(p[0], c.r);
    p[1] = mix(p[1], c.g);
    p[2] = mix(p[2], c.b);
}

void RasterCanvas::FillPolygon(const std::vector<glm::vec2>& corners, Rgb colour, float alpha) {
    if (corners.size() < 3) return;
    float top = corners[0].y, bottom = corners[0].y;
    for (const glm::vec2& c : corners) top = std::min(top, c.y), bottom = std::max(bottom, c.y);
    const int y0 = std::max(0, int(std::floor(top))),
              y1 = std::min(Height() - 1, int(std::ceil(bottom)));
    std::vector<float> xs;
    for (int y = y0; y <= y1; ++y) {
        // Rows are sampled at pixel centres.
        const float sy = float(y) + 0.5f;
        xs.clear();
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const glm::vec2 a = corners[i], b = corners[(i + 1) % corners.size()];
            // Counting an end on the sample line as above it makes a shared corner count once
            // where the outline passes through, and skips horizontal edges, which would divide by
            // zero below. A closed outline therefore gives an even number of crossings.
            if ((a.y <= sy) != (b.y <= sy))
                xs.push_back(a.x + (sy - a.y) / (b.y - a.y) * (b.x - a.x));
        }
        std::sort(xs.begin(), xs.end());
        for (std::size_t i = 0; i + 1 < xs.size(); i += 2) {
            // Fills pixels whose centre lies from the left crossing up to, but not including, the
            // right one. Crossings at 2.0 and 5.0 fill 2 to 4, and a neighbour starting at 5.0
            // begins at pixel 5, so a shared edge is not blended twice.
            const int xa = std::max(0, int(std::ceil(xs[i] - 0.5f)));
            const int xb = std::min(Width() - 1, int(std::ceil(xs[i + 1] - 0.5f)) - 1);
            for (int x = xa; x <= xb; ++x) Blend(x, y, colour, alpha);
        }
    }
}

void RasterCanvas::Line(glm::vec2 a, glm::vec2 b, Rgb colour, float width, float alpha) {
    glm::vec2 d = b - a;
    const float len = glm::length(d);
    // Too short to give a direction without dividing by almost zero, so it becomes a dot as wide
    // as the line.
    if (len < 1e-4f) return Disc(a, width * 0.5f, colour, alpha);
    d /= len;
    // Perpendicular to the line and half its width long: from (0, 0) to (10, 0) at width 2 it is
    // (0, 1), giving a rectangle from y -1 to 1 with square ends.
    const glm::vec2 n(-d.y * width * 0.5f, d.x * width * 0.5f);
    FillPolygon({a + n, b + n, b - n, a - n}, colour, alpha);
}

void RasterCanvas::OutlinePolygon(const std::vector<glm::vec2>& corners, Rgb colour, float width,
                                  float alpha) {
    // The modulo closes the outline by joining the last corner to the first.
    for (std::size_t i = 0; i < corners.size(); ++i)
        Line(corners[i], corners[(i + 1) % corners.size()], colour, width, alpha);
}

void RasterCanvas::Disc(glm::vec2 centre, float radius, Rgb colour, float alpha) {
    const int x0 = int(std::floor(centre.x - radius)), x1 = int(std::ceil(centre.x + radius));
    const int y0 = int(std::floor(centre.y - radius)), y1 = int(std::ceil(centre.y + radius));
    // The box is not cut to the canvas, as Blend discards what falls outside. Centres are tested,
    // so radius 0.5 at (3.5, 3.5) fills just pixel (3, 3).
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (glm::length(glm::vec2(float(x) + 0.5f, float(y) + 0.5f) - centre) <= radius)
                Blend(x, y, colour, alpha);
}

void RasterCanvas::FillRect(glm::vec2 min, glm::vec2 max, Rgb colour, float alpha) {
    FillPolygon({min, {max.x, min.y}, max, {min.x, max.y}}, colour, alpha);
}

void RasterCanvas::Text(glm::vec2 topLeft, std::string_view text, Rgb colour, int scale) {
    int x = int(std::lround(topLeft.x));
    const int y = int(std::lround(topLeft.y));
    for (char c : text) {
        if (const Glyph* g = FindGlyph(c))
            for (int row = 0; row < 5; ++row)
                for (int col = 0; col < 3; ++col)
                    if (g->rows[row] & (4 >> col))
                        for (int sy = 0; sy < scale; ++sy)
                            for (int sx = 0; sx < scale; ++sx)
                                Blend(x + col * scale + sx, y + row * scale + sy, colour, 1.0f);
        // Three columns plus a blank one, 8 pixels at scale 2. Characters without a glyph advance
        // too, which is how spaces work and what TextWidth counts on.
        x += 4 * scale;
    }
}

Status RasterCanvas::WritePng(const std::string& path) const {
    // The qualifier is required: the member of the same name hides the free function.
    return platform::WritePng(path, image_);
}

}  // namespace platform
