// The tape deck of a world: records the device input that enters it, or plays a tape in the
// devices' place.
//
// Device back ends and bots hand their input to FeedDeviceInput instead of writing the input
// system directly. Without a deck it is applied as it comes; a recording deck also tapes it; a
// playing deck drops it, because the tape stands in for the devices. The loop that steps a
// played world calls ApplyBeforeFrame before each Step and takes each frame's delta from
// NextDelta; a TapePlayer component, added where the recorded run had its bot, applies the
// entries written inside physics steps.
#pragma once

#include <cstdint>
#include <string>

#include "platform/replay/input_tape.h"
#include "platform/scene/component.h"
#include "platform/scene/world.h"

namespace platform {

class InputTapeDeck : public WorldService {
  public:
    enum class Mode { Record, Play };

    /// Adds a recording deck to `world` (asserts there is no deck yet).
    static InputTapeDeck& StartRecording(World& world);
    /// Adds a deck that plays `tape` in `world` (asserts there is no deck yet).
    static InputTapeDeck& StartPlaying(World& world, InputTape tape);
    static InputTapeDeck* Of(const World& world) { return world.GetService<InputTapeDeck>(); }

    explicit InputTapeDeck(Mode mode, InputTape tape = {}) : mode_(mode), tape_(std::move(tape)) {}

    Mode GetMode() const { return mode_; }
    const InputTape& Tape() const { return tape_; }

    // --- recording
    /// Tapes `event` at the place of the world's clock (see input_tape.h).
    void Record(const World& world, const TapeEvent& event);
    /// Records every frame's delta.
    void Frame(World& world, float dt) override;

    // --- playing
    /// Applies the entries taped before the frame that is about to run.
    void ApplyBeforeFrame(World& world);
    /// Applies the entries taped in the physics step that is running.
    void ApplyPhysicsStep(World& world);
    /// The delta of the next frame to run; 0 once the tape's frames are all run.
    float NextDelta();
    /// Frames of the tape not run yet.
    std::uint64_t FramesLeft() const { return framesLeft_; }
    /// Entries whose moment passed without being applied (a tape of physics steps played with
    /// no TapePlayer, or a world stepped otherwise than the recorded one), and once every frame
    /// of the tape has run, the entries still waiting (taped past the tape's end): the replay
    /// diverged.
    std::uint64_t Missed() const {
        const bool ended = mode_ == Mode::Play && framesLeft_ == 0;
        return missed_ + (ended ? tape_.entries.size() - next_ : 0);
    }

  private:
    void SkipMissed(const World& world, bool inStep);

    Mode mode_;
    InputTape tape_;
    std::size_t next_ = 0;       // next entry to apply
    std::size_t run_ = 0;        // delta run of the next frame
    std::uint64_t runUsed_ = 0;  // frames of that run already handed out
    std::uint64_t framesLeft_ = 0;
    std::uint64_t missed_ = 0;
};

/// Applies a taped event to the world's input system or UI event system (whichever it needs;
/// an event for a missing service is dropped).
void ApplyTapeEvent(World& world, const TapeEvent& event);

/// Where device input enters a world: applied now, taped when the world records, dropped while
/// it plays a tape.
void FeedDeviceInput(World& world, const TapeEvent& event);
void FeedDeviceControl(World& world, std::string_view path, glm::vec2 value);

/// Applies the taped entries of each physics step; placed on an object where the recorded run's
/// driver component was, so they land at the same place in the FixedUpdate pass.
class TapePlayer : public Component {
  protected:
    void FixedUpdate() override;
};

}  // namespace platform
