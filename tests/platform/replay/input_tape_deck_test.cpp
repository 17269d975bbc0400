// The tape deck: input taped in one world reaches the same readers at the same moments in a
// world that plays the tape, while live input is kept out of it.
#include "platform/replay/input_tape_deck.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/input/input_system.h"
#include "platform/ui/event_system.h"

using namespace platform;

namespace {

constexpr std::string_view kStick = "<Gamepad>/leftStick";
constexpr std::string_view kKey = "<Keyboard>/w";

/// Notes the stick and the key as it finds them in each of its physics steps.
class Reader : public Component {
  public:
    std::vector<glm::vec2> seen;

  protected:
    void FixedUpdate() override {
        const auto& input = *world().GetService<InputSystem>();
        seen.push_back(input.ReadControl(kStick) + 10.0f * input.ReadControl(kKey));
    }
};

/// Stands in for a bot: a new stick value every physics step, written in its FixedUpdate.
class Driver : public Component {
  protected:
    void FixedUpdate() override {
        const float step = static_cast<float>(world().Time().physicsStepCount);
        FeedDeviceControl(world(), kStick, {step / 100.0f, -step / 50.0f});
    }
};

/// Reader, then the driver's place, so whoever writes there writes after the reader read.
struct TapedWorld {
    World world{WorldOptions{3}};
    Reader* reader = nullptr;
    GameObject* seat = nullptr;
    explicit TapedWorld(bool withDriver) {
        world.AddService<InputSystem>();
        reader = &world.CreateObject("reader").AddComponent<Reader>();
        seat = &world.CreateObject("seat");
        if (withDriver) seat->AddComponent<Driver>();
    }
    /// Frames of 1/30 s (some with two physics steps of 0.02 s, some with one); a key taped
    /// between frames 3 and 6.
    void RunFrames(int frames, InputTapeDeck* player) {
        for (int f = 1; f <= frames; ++f) {
            if (f == 3 || f == 6) FeedDeviceControl(world, kKey, {f == 3 ? 1.0f : 0.0f, 0.0f});
            float delta = 1.0f / 30.0f;
            if (player) {
                player->ApplyBeforeFrame(world);
                delta = player->NextDelta();
            }
            world.Step(delta);
        }
    }
};

TEST(InputTapeDeck, ATapePlaysTheInputToTheSameReadersAtTheSameSteps) {
    TapedWorld recorded(true);
    InputTapeDeck& recorder = InputTapeDeck::StartRecording(recorded.world);
    recorded.RunFrames(12, nullptr);
    const InputTape tape = recorder.Tape();
    EXPECT_EQ(tape.FrameCount(), 12u);
    ASSERT_EQ(tape.entries.size(), recorded.world.Time().physicsStepCount + 2);

    TapedWorld played(false);
    InputTapeDeck& player = InputTapeDeck::StartPlaying(played.world, tape);
    played.seat->AddComponent<TapePlayer>();
    played.RunFrames(12, &player);
    EXPECT_EQ(player.FramesLeft(), 0u);
    EXPECT_EQ(player.Missed(), 0u);
    // The reader comes first in the pass: it sees each stick value one step late, in both.
    EXPECT_EQ(played.reader->seen, recorded.reader->seen);
    EXPECT_EQ(played.reader->seen.at(3), glm::vec2(0.03f, -0.06f) + glm::vec2(10.0f, 0.0f));
}

TEST(InputTapeDeck, APlayingDeckKeepsLiveInputOutAndCountsWhatFoundNoPlace) {
    TapedWorld recorded(true);
    InputTapeDeck& recorder = InputTapeDeck::StartRecording(recorded.world);
    recorded.RunFrames(4, nullptr);

    // The live driver and key feed are dropped; with no TapePlayer the steps' entries are missed.
    TapedWorld played(true);
    InputTapeDeck& player = InputTapeDeck::StartPlaying(played.world, recorder.Tape());
    played.RunFrames(4, &player);
    // Every step's entry found no place, the last frame's too: once the tape has run out,
    // what still waits can never land.
    EXPECT_EQ(player.Missed(), played.world.Time().physicsStepCount);
    bool keySeen = false;
    for (const glm::vec2 v : played.reader->seen) keySeen = keySeen || v.x == 10.0f;
    EXPECT_TRUE(keySeen) << "the key taped before a frame is played";
    for (const glm::vec2 v : played.reader->seen)
        EXPECT_EQ(v.x, v.x >= 10.0f ? 10.0f : 0.0f) << "only the taped key, never the live stick";
}

TEST(InputTapeDeck, TapesPointersAndLeavesOutWhatTheInputSystemRefuses) {
    World world;
    world.AddService<InputSystem>();
    world.AddService<ui::EventSystem>(world);
    InputTapeDeck& deck = InputTapeDeck::StartRecording(world);
    FeedDeviceInput(world, TapeEvent{TapeEventKind::PointerDown, "", {5.0f, 6.0f}, 2});
    FeedDeviceControl(world, "not a path", {1.0f, 0.0f});
    FeedDeviceControl(world, kStick, {std::nanf(""), 0.0f});
    world.Step(0.02f);
    FeedDeviceInput(
        world,
        TapeEvent{TapeEventKind::PointerUp, "", {5.0f, 7.0f}, ui::EventSystem::kMousePointerId});
    ASSERT_EQ(deck.Tape().entries.size(), 2u);
    EXPECT_EQ(deck.Tape().entries[0].frame, 1u);
    EXPECT_EQ(deck.Tape().entries[1].frame, 2u);
    EXPECT_EQ(deck.Tape().entries[1].event.kind, TapeEventKind::PointerUp);
}

// An entry moved past the tape's last frame never lands: it counts as missed once the frames
// have all run (and not while frames are left, as when only the first frames are shown).
TEST(InputTapeDeck, AnEntryPastTheTapesEndCountsAsMissedOnceItsFramesHaveRun) {
    TapedWorld recorded(true);
    InputTapeDeck& recorder = InputTapeDeck::StartRecording(recorded.world);
    recorded.RunFrames(6, nullptr);
    InputTape tape = recorder.Tape();
    ASSERT_FALSE(tape.entries.empty());
    TapeEntry late = tape.entries.back();
    late.physicsStep = 0;
    late.frame = tape.FrameCount() + 5;
    tape.entries.push_back(late);

    TapedWorld played(false);
    InputTapeDeck& player = InputTapeDeck::StartPlaying(played.world, tape);
    played.seat->AddComponent<TapePlayer>();
    played.RunFrames(5, &player);
    EXPECT_EQ(player.Missed(), 0u) << "a frame is left: the entry may still come";
    played.RunFrames(1, &player);
    EXPECT_EQ(player.FramesLeft(), 0u);
    EXPECT_EQ(player.Missed(), 1u);
}

}  // namespace
