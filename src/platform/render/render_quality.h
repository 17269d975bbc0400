// What a quality level changes in the picture (the device's quality level, 0 lowest): the
// share of the screen's resolution the scene is drawn at (scaled up to the screen after),
// multisampled anti-aliasing and the share of particles drawn.
#pragma once

namespace platform {

struct RenderQuality {
    float resolutionScale = 1.0f;
    int msaaSamples = 0;
    float particleDensity = 1.0f;
};

/// Levels 0-1 low (half resolution, no anti-aliasing, a quarter of the particles), 2-3 medium
/// (three quarters, half the particles), 4 and above high (full resolution, 4x MSAA, every
/// particle).
constexpr RenderQuality RenderQualityFor(int level) {
    if (level <= 1) return {0.5f, 0, 0.25f};
    if (level <= 3) return {0.75f, 0, 0.5f};
    return {1.0f, 4, 1.0f};
}

}  // namespace platform
