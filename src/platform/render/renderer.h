// A back end that draws the world's renderers as its cameras see them.
//
// The window's OpenGL renderer draws to the screen; NullRenderer, used headless, only gathers
// what would be drawn, so headless runs walk the same visibility code and tests can read it.
#pragma once

#include <vector>

#include "platform/render/render_list.h"
#include "platform/scene/world.h"

namespace platform {

/// Counts of the last rendered frame, summed over cameras.
struct RenderStats {
    int cameras = 0;
    int meshes = 0;
    int lines = 0;
    int particles = 0;
    int sprites = 0;
    int drawCalls = 0;  ///< by renderers that batch (0 where not counted)
};

class Renderer {
  public:
    virtual ~Renderer() = default;
    /// Draws one frame: every active camera in depth order.
    virtual void Render(const World& world) = 0;
    virtual const RenderStats& LastFrameStats() const = 0;
};

/// The headless renderer. As a world service it renders at the end of every frame.
class NullRenderer : public Renderer, public WorldService {
  public:
    /// After every other service, as drawing would be.
    int Order() const override { return 1000; }
    void Frame(World& world, float) override { Render(world); }

    void Render(const World& world) override;
    const RenderStats& LastFrameStats() const override { return stats_; }

  private:
    RenderStats stats_;
    std::vector<Camera*> cameras_;
    RenderList list_;
};

}  // namespace platform
