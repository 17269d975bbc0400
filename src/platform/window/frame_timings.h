// How long the parts of a window frame took, averaged over the last frames. Wall-clock
// measurements for the developer; the game never reads them.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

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

/// Every sample of a run, summarised at its end: the mean hides the frames a player feels.
class FrameHistory {
  public:
    struct Summary {
        double mean = 0, p99 = 0, worst = 0;
        std::size_t count = 0;
    };
    void Add(double seconds) { samples_.push_back(static_cast<float>(seconds)); }
    /// Mean, 99th percentile (nearest rank) and maximum of the samples so far.
    Summary Summarize() const {
        Summary s;
        s.count = samples_.size();
        if (samples_.empty()) return s;
        std::vector<float> sorted = samples_;
        std::sort(sorted.begin(), sorted.end());
        double sum = 0;
        for (float v : sorted) sum += v;
        s.mean = sum / static_cast<double>(sorted.size());
        const std::size_t rank = (sorted.size() * 99 + 99) / 100;  // ceil(0.99 n), 1-based
        s.p99 = sorted[rank - 1];
        s.worst = sorted.back();
        return s;
    }

  private:
    std::vector<float> samples_;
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
    /// Every frame of the run: time between frame starts, and the work within it.
    FrameHistory frameHistory;
    FrameHistory workHistory;
    long long frames = 0;
};

}  // namespace platform
