/*
 * Tapes device input against the world's clock and feeds it back at the same moments.
 * FeedDeviceInput is the way in: it records and applies, or drops the event while a tape plays. On
 * playback a single cursor, next_, walks the entries in written order, shared by ApplyBeforeFrame
 * and ApplyPhysicsStep, while NextDelta walks the delta runs separately. Both recording and
 * playback end in ApplyTapeEvent, so the world receives input by the same route.
 */
#include "platform/replay/input_tape_deck.h"

#include <cmath>

#include "platform/input/control_path.h"
#include "platform/input/input_system.h"
#include "platform/log/assert.h"
#include "platform/ui/event_system.h"

namespace platform {

InputTapeDeck& InputTapeDeck::StartRecording(World& world) {
    VYR_ASSERT(!Of(world), "the world has a tape deck already");
    return world.AddService<InputTapeDeck>(Mode::Record);
}

InputTapeDeck& InputTapeDeck::StartPlaying(World& world, InputTape tape) {
    VYR_ASSERT(!Of(world), "the world has a tape deck already");
    InputTapeDeck& deck = world.AddService<InputTapeDeck>(Mode::Play, std::move(tape));
    // NextDelta counts this down, so it has to be set before the first frame is played.
    deck.framesLeft_ = deck.tape_.FrameCount();
    return deck;
}

void InputTapeDeck::Record(const World& world, const TapeEvent& event) {
    const Clock& clock = world.Time();
    TapeEntry entry;
    // Exactly one of the two numbers is set, and the zero in physicsStep marks a between-frames
    // entry. With 7 frames counted, such an entry is stamped for frame 8.
    if (clock.inPhysicsStep)
        entry.physicsStep = clock.physicsStepCount;
    else
        entry.frame = clock.frameCount + 1;
    entry.event = event;
    tape_.entries.push_back(std::move(entry));
}

void InputTapeDeck::Frame(World&, float dt) {
    if (mode_ == Mode::Record) tape_.AddDelta(dt);
}

void InputTapeDeck::SkipMissed(const World& world, bool inStep) {
    const Clock& clock = world.Time();
    // Before frame F the clock reads F - 1 frames and the physics steps of frame F - 1; inside a
    // physics step it reads that step.
    const std::uint64_t frameDue = clock.frameCount + 1;
    // Stops at the first entry still to come. Step 5's entry has passed if the clock reads step 5
    // between frames, but inside step 5 it is due and stays for ApplyPhysicsStep.
    while (next_ < tape_.entries.size()) {
        const TapeEntry& e = tape_.entries[next_];
        const bool passed = e.physicsStep == 0 ? (inStep ? e.frame <= frameDue : e.frame < frameDue)
                                               : (inStep ? e.physicsStep < clock.physicsStepCount
                                                         : e.physicsStep <= clock.physicsStepCount);
        if (!passed) return;
        ++missed_;
        ++next_;
    }
}

void InputTapeDeck::ApplyBeforeFrame(World& world) {
    if (mode_ != Mode::Play) return;
    // Stale entries must go first: the loop below looks only at the cursor, so one left there
    // would block everything after it.
    SkipMissed(world, false);
    const std::uint64_t frame = world.Time().frameCount + 1;
    while (next_ < tape_.entries.size() && tape_.entries[next_].physicsStep == 0 &&
           tape_.entries[next_].frame == frame)
        ApplyTapeEvent(world, tape_.entries[next_++].event);
}

void InputTapeDeck::ApplyPhysicsStep(World& world) {
    if (mode_ != Mode::Play) return;
    SkipMissed(world, true);
    const std::uint64_t step = world.Time().physicsStepCount;
    while (next_ < tape_.entries.size() && tape_.entries[next_].physicsStep == step)
        ApplyTapeEvent(world, tape_.entries[next_++].event);
}

float InputTapeDeck::NextDelta() {
    // A loop rather than a single test, so runs of zero frames are passed over as well.
    while (run_ < tape_.deltas.size() && runUsed_ >= tape_.deltas[run_].frames) {
        ++run_;
        runUsed_ = 0;
    }
    // Returning before the countdown keeps the unsigned framesLeft_ from wrapping below zero.
    if (run_ >= tape_.deltas.size()) return 0.0f;
    ++runUsed_;
    --framesLeft_;
    return tape_.deltas[run_].delta;
}

void ApplyTapeEvent(World& world, const TapeEvent& event) {
    if (event.kind == TapeEventKind::Control) {
        if (auto* input = world.GetService<InputSystem>())
            input->WriteControl(event.path, event.value);
        return;
    }
    auto* events = world.GetService<ui::EventSystem>();
    if (!events) return;
    switch (event.kind) {
        case TapeEventKind::PointerDown:
            events->PointerDown(event.pointer, event.value);
            break;
        case TapeEventKind::PointerMove:
            events->PointerMove(event.pointer, event.value);
            break;
        case TapeEventKind::PointerUp:
            events->PointerUp(event.pointer, event.value);
            break;
        case TapeEventKind::PointerCancel:
            events->PointerCancel(event.pointer);
            break;
        case TapeEventKind::Control:
            break;
    }
}

void FeedDeviceInput(World& world, const TapeEvent& event) {
    if (InputTapeDeck* deck = InputTapeDeck::Of(world)) {
        // Leaves before applying, so live devices cannot mix with the taped input.
        if (deck->GetMode() == InputTapeDeck::Mode::Play) return;
        // What the input system turns away (a bad path, a non-finite value) changes nothing:
        // no need to tape it.
        const bool refused = event.kind == TapeEventKind::Control &&
                             (!IsValidControlPath(event.path) || !std::isfinite(event.value.x) ||
                              !std::isfinite(event.value.y));
        if (!refused) deck->Record(world, event);
    }
    // Refused events still go through here, leaving the input system to turn them away just as it
    // does without a deck.
    ApplyTapeEvent(world, event);
}

void FeedDeviceControl(World& world, std::string_view path, glm::vec2 value) {
    FeedDeviceInput(world, TapeEvent{TapeEventKind::Control, std::string(path), value, 0});
}

void TapePlayer::FixedUpdate() {
    if (InputTapeDeck* deck = InputTapeDeck::Of(world())) deck->ApplyPhysicsStep(world());
}

}  // namespace platform
