// The input tape: device input as it entered a world, step by step, so a run can be played
// again with the same input and no devices.
//
// Device input enters a world in two places, and each entry keeps which one:
//   before a frame   window back ends write controls and inject pointer events between frames;
//                    such an entry is applied just before the frame of that number steps;
//   in a physics step  drivers that stand in for a player (bots) write in their FixedUpdate;
//                    such an entry is applied by the TapePlayer component in the physics step
//                    of that number, at the place in the FixedUpdate pass the driver had.
// What the game derives from device input (on-screen sticks writing their control, the ability
// bar reacting to a pointer) is not taped: it follows again from the taped input.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace platform {

enum class TapeEventKind : std::uint8_t {
    Control,  ///< an input system control took `value`
    PointerDown,
    PointerMove,
    PointerUp,
    PointerCancel,
};

struct TapeEvent {
    TapeEventKind kind = TapeEventKind::Control;
    std::string path;    ///< Control: the control path
    glm::vec2 value{0};  ///< Control: the value; pointers: the screen position
    int pointer = 0;     ///< pointers: the finger id
    bool operator==(const TapeEvent&) const = default;
};

struct TapeEntry {
    /// The physics step (the clock's physicsStepCount) it was written in; 0: before a frame.
    std::uint64_t physicsStep = 0;
    /// The frame (the clock's frameCount once that frame runs) it was written before; 0 for an
    /// entry of a physics step.
    std::uint64_t frame = 0;
    TapeEvent event;
    bool operator==(const TapeEntry&) const = default;
};

/// Frame deltas as runs of equal values: a fixed-step run is one run.
struct DeltaRun {
    std::uint64_t frames = 0;
    float delta = 0.0f;
    bool operator==(const DeltaRun&) const = default;
};

struct InputTape {
    std::vector<TapeEntry> entries;  ///< in the order they were written
    std::vector<DeltaRun> deltas;    ///< one per frame, run-length coded

    void AddDelta(float delta);
    std::uint64_t FrameCount() const;
    bool operator==(const InputTape&) const = default;
};

}  // namespace platform
