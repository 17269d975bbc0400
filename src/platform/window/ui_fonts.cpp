/*
 * Bakes regular and bold DejaVu Sans into an ImGui font atlas at several pixel heights, then picks
 * among them by wanted height. Load fills the set that ForPixels searches; without the regular
 * file it holds one entry, the atlas's first font or null.
 */
#include "platform/window/ui_fonts.h"

#include <imgui.h>

#include <filesystem>

#include "platform/log/log.h"

namespace platform {

namespace {
constexpr const char* kRegularFiles[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
constexpr const char* kBoldFiles[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};
constexpr float kSizes[] = {16.0f, 26.0f, 44.0f};

const char* FirstExisting(const auto& files) {
    std::error_code ec;
    for (const char* f : files)
        if (std::filesystem::is_regular_file(f, ec)) return f;
    return nullptr;
}
}  // namespace

UiFontSet UiFontSet::Load(ImFontAtlas& atlas) {
    UiFontSet set;
    const char* regular = FirstExisting(kRegularFiles);
    const char* bold = FirstExisting(kBoldFiles);
    if (!regular) {
        Log::Info("UI text uses ImGui's built-in font (DejaVu Sans not found)");
        set.sizes_.push_back(Baked{atlas.Fonts.empty() ? nullptr : atlas.Fonts[0], nullptr, 13.0f});
        return set;
    }
    ImFontConfig config;
    config.OversampleH = 2;
    config.OversampleV = 2;
    for (float px : kSizes) {
        Baked b;
        b.pixels = px;
        b.regular = atlas.AddFontFromFileTTF(regular, px, &config);
        if (bold) b.bold = atlas.AddFontFromFileTTF(bold, px, &config);
        if (b.regular) set.sizes_.push_back(b);
    }
    return set;
}

const UiFontSet::Baked& UiFontSet::ForPixels(float pixels) const {
    if (sizes_.empty()) return none_;
    // Relies on ascending sizes and accepts up to about 11 percent enlargement: 28 pixels need
    // 25.2 and get 26, while 30 need 27 and get 44. Larger requests end at the last entry.
    for (const Baked& b : sizes_)
        if (b.pixels >= pixels * 0.9f) return b;
    return sizes_.back();
}

}  // namespace platform
