// How long the parts of a window frame took, averaged over the last frames. Wall-clock
// measurements for the developer; the game never reads them.
#pragma once

#include <array>
#include <cstddef>

namespace platform {

/// Mean of the last N samples.
template <std::size_t N>
class RollingMean {
  public:
    void Add(double v) {
        sum_ += v - samples_[next_];
        samples_[next_] = v;
        next_ = (next_ + 1) % N;
        if (count_ < N) ++count_;
    }
    double Mean() const { return count_ ? sum_ / static_cast<double>(count_) : 0.0; }

  private:
    std::array<double, N> samples_{};
    double sum_ = 0.0;
    std::size_t next_ = 0;
    std::size_t count_ = 0;
};

struct FrameTimings {
    static constexpr std::size_t kWindow = 60;
    /// Seconds between frame starts, including any wait for the frame rate.
    RollingMean<kWindow> frame;
    /// Seconds of work per frame: events, world step, drawing, UI and buffer swap.
    RollingMean<kWindow> work;
    /// Seconds in World::Step, and the part of it spent in physics steps.
    RollingMean<kWindow> step;
    RollingMean<kWindow> physics;
    /// Physics steps per frame.
    RollingMean<kWindow> physicsSteps;
    /// Seconds drawing the cameras, the UI (ImGui), and swapping buffers.
    RollingMean<kWindow> render;
    RollingMean<kWindow> ui;
    RollingMean<kWindow> swap;
    long long frames = 0;
};

}  // namespace platform
