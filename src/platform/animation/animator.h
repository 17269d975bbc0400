// An animator: the parameter store that views write (triggers, bools, floats, integers, the
// state played by name, playback speed) and tests read, plus a procedural pose for the renderer.
//
// Which pose a trigger or state starts is configured per animator, so the platform knows no
// game names:  animator.AddPoseOnTrigger("AUTO_ATTACK", Pose::Swing, 0.4f);
//
// Timing: the animator advances in LateUpdate (after the frame's Update and routines). There it
// first advances the running pose by frameDelta x speed, then consumes the triggers that have a
// pose, in the order they were set; the last one's pose starts at time 0. Triggers without a
// pose stay set until ResetTrigger, as a state machine waiting for its transition would keep
// them.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/pose.h"
#include "platform/scene/component.h"

namespace platform {

/// What a pose clip does when its duration is over.
enum class PoseEnd {
    Return,  // back to Rest
    Hold,    // keep the final pose until another clip starts (a death slump)
};

struct PoseClip {
    Pose pose = Pose::Rest;
    /// Seconds at speed 1. A clip of 0 seconds jumps straight to its end.
    float duration = 0.4f;
    PoseEnd end = PoseEnd::Return;
};

class Animator : public Component {
  public:
    /// Playback speed: multiplies the frame time (0 freezes the pose, as a stun does).
    float speed = 1.0f;

    // --- parameters
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    /// True while the trigger is set and not yet consumed or reset.
    bool GetTrigger(std::string_view name) const;
    /// How many times SetTrigger was called with this name (for tests and debugging).
    int TriggerCount(std::string_view name) const;

    void SetBool(std::string_view name, bool value) { Store(bools_, name, value); }
    /// False when never set.
    bool GetBool(std::string_view name) const { return Load(bools_, name, false); }
    void SetFloat(std::string_view name, float value) { Store(floats_, name, value); }
    float GetFloat(std::string_view name) const { return Load(floats_, name, 0.0f); }
    void SetInteger(std::string_view name, int value) { Store(ints_, name, value); }
    int GetInteger(std::string_view name) const { return Load(ints_, name, 0); }

    // --- states
    /// Enters the state `name` at `normalizedTime` (0..1 of its pose clip, if it has one).
    /// `layer` is accepted for callers that name one; every animator has a single layer.
    void Play(std::string_view stateName, int layer = 0, float normalizedTime = 0.0f);
    /// The last state played ("" before any).
    const std::string& CurrentStateName() const { return state_; }
    /// Seconds in the current state, scaled by speed.
    float StateTime() const { return stateTime_; }

    // --- procedural poses
    void AddPoseOnTrigger(std::string_view trigger, Pose pose, float duration,
                          PoseEnd end = PoseEnd::Return);
    void AddPoseOnState(std::string_view state, Pose pose, float duration,
                        PoseEnd end = PoseEnd::Return);
    Pose CurrentPose() const { return clip_.pose; }
    /// Seconds since the current pose clip started, scaled by speed.
    float PoseTime() const { return poseTime_; }
    PoseSample CurrentPoseSample() const;

    /// Advances poses and states by `frameDelta` seconds and consumes triggers (LateUpdate does
    /// this every frame; tests may call it directly).
    void Advance(float frameDelta);

  protected:
    void LateUpdate() override;

  private:
    template <class T>
    using Table = std::map<std::string, T, std::less<>>;

    template <class T>
    static void Store(Table<T>& table, std::string_view name, T value) {
        if (auto it = table.find(name); it != table.end())
            it->second = value;
        else
            table.emplace(std::string(name), value);
    }
    template <class T>
    static T Load(const Table<T>& table, std::string_view name, T fallback) {
        auto it = table.find(name);
        return it == table.end() ? fallback : it->second;
    }
    void StartClip(const PoseClip& clip, float startTime);

    Table<bool> bools_;
    Table<float> floats_;
    Table<int> ints_;
    Table<int> triggerCounts_;
    std::vector<std::string> pendingTriggers_;  // set, not consumed, in the order set
    Table<PoseClip> triggerPoses_;
    Table<PoseClip> statePoses_;
    std::string state_;
    float stateTime_ = 0.0f;
    PoseClip clip_{Pose::Rest, 0.0f, PoseEnd::Hold};
    float poseTime_ = 0.0f;
};

}  // namespace platform
