// A small software raster for pictures written as files (`vyr map`, match timelines): filled
// polygons, lines, discs, a 3x5 pixel font, PNG output (through the platform's PNG file writer).
// Every pixel is opaque. Coordinates are pixels with y down; pixel (i, j) covers [i, i+1) x [j,
// j+1).
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/png_file.h"

namespace platform {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
};
/// A colour of 0..1 channels (alpha dropped) in 8 bits, rounded.
Rgb ToRgb(const glm::vec4& colour);

class RasterCanvas {
  public:
    RasterCanvas(int width, int height, Rgb background);
    int Width() const { return image_.width; }
    int Height() const { return image_.height; }
    Rgb At(int x, int y) const;

    /// Any simple polygon (even-odd rule), blended with `alpha` [0, 1].
    void FillPolygon(const std::vector<glm::vec2>& corners, Rgb colour, float alpha = 1.0f);
    void OutlinePolygon(const std::vector<glm::vec2>& corners, Rgb colour, float width = 1.0f,
                        float alpha = 1.0f);
    void Line(glm::vec2 a, glm::vec2 b, Rgb colour, float width = 1.0f, float alpha = 1.0f);
    void Disc(glm::vec2 centre, float radius, Rgb colour, float alpha = 1.0f);
    void FillRect(glm::vec2 min, glm::vec2 max, Rgb colour, float alpha = 1.0f);
    /// Letters (drawn upper-case), digits and " -.:/_(),"; each glyph is 3 x 5 cells of `scale`
    /// pixels.
    void Text(glm::vec2 topLeft, std::string_view text, Rgb colour, int scale = 2);
    static int TextWidth(std::string_view text, int scale = 2) {
        return int(text.size()) * 4 * scale - scale;
    }
    static int TextHeight(int scale = 2) { return 5 * scale; }

    /// Writes a PNG; a failure's message names the file.
    Status WritePng(const std::string& path) const;

  private:
    void Blend(int x, int y, Rgb c, float alpha);
    RgbaImage image_;
};

}  // namespace platform
