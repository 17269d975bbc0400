// Fonts for UI text, baked into Dear ImGui's atlas at a few pixel sizes in regular and bold, so
// labels stay sharp from small captions to large titles. Uses DejaVu Sans when the system has
// it (Debian's fonts-dejavu-core), else ImGui's built-in font at every size.
#pragma once

#include <vector>

struct ImFont;
struct ImFontAtlas;

namespace platform {

class UiFontSet {
  public:
    struct Baked {
        ImFont* regular = nullptr;
        ImFont* bold = nullptr;  ///< null: draw the regular font twice, a little apart
        float pixels = 13.0f;
    };

    /// Adds the fonts to `atlas` (before the renderer builds its font texture). ImGui's own
    /// font must already be the atlas's first font, so debug windows keep it.
    static UiFontSet Load(ImFontAtlas& atlas);

    /// The smallest baked size at least `pixels` tall, or the largest. Empty set: null fonts.
    const Baked& ForPixels(float pixels) const;
    bool Empty() const { return sizes_.empty(); }

  private:
    std::vector<Baked> sizes_;  // ascending
    Baked none_;
};

}  // namespace platform
