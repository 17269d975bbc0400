// The debug overlay: an ImGui window, toggled with F1, showing frame timings, object and draw
// counts, and lines that other code adds.
#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/render/renderer.h"
#include "platform/window/frame_timings.h"

namespace platform {

class World;

class DebugOverlay {
  public:
    /// Appends lines of text to the overlay each frame it is shown.
    using LineSource = std::function<void(std::vector<std::string>& lines)>;

    bool visible = false;
    /// Where the window stays (every frame, so it keeps its place when the screen changes size):
    /// `anchor` is a fraction of the screen (0, 0 top-left; 1, 1 bottom-right), `pivot` the
    /// point of the window put there, `offset` screen points added after. Games place it clear
    /// of their HUD.
    glm::vec2 anchor{0.0f, 0.0f};
    glm::vec2 pivot{0.0f, 0.0f};
    glm::vec2 offset{10.0f, 10.0f};

    /// Returns an id for RemoveLines.
    int AddLines(LineSource source);
    void RemoveLines(int id);

    /// Builds the overlay's ImGui window (inside an ImGui frame).
    void Draw(const World& world, const FrameTimings& timings, const RenderStats& stats);

  private:
    std::vector<std::pair<int, LineSource>> sources_;
    std::vector<std::string> lines_;
    int nextId_ = 1;
};

}  // namespace platform
