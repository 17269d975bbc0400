/*
 * Run-length codes frame deltas: 0.02, 0.02, 0.03 become runs of 2 and 1, which FrameCount sums to
 * 3.
 */
#include "platform/replay/input_tape.h"

namespace platform {

void InputTape::AddDelta(float delta) {
    if (!deltas.empty() && deltas.back().delta == delta)
        ++deltas.back().frames;
    else
        deltas.push_back(DeltaRun{1, delta});
}

std::uint64_t InputTape::FrameCount() const {
    std::uint64_t n = 0;
    for (const DeltaRun& run : deltas) n += run.frames;
    return n;
}

}  // namespace platform
