/*
 * Stores named parameters and runs one pose clip at a time. Triggers wait in pendingTriggers_
 * until Advance looks them up in triggerPoses_, whereas Play starts a state's clip immediately.
 * Both go through StartClip, which replaces the running clip, and CurrentPoseSample derives the
 * shape from that clip and its elapsed time.
 */
#include "platform/animation/animator.h"

#include <algorithm>

#include "platform/scene/world.h"

namespace platform {

void Animator::SetTrigger(std::string_view name) {
    Store(triggerCounts_, name, TriggerCount(name) + 1);
    // The count rises on every call, but a name still pending is not queued again and keeps its
    // earlier place.
    if (!GetTrigger(name)) pendingTriggers_.emplace_back(name);
}

void Animator::ResetTrigger(std::string_view name) {
    std::erase_if(pendingTriggers_, [name](const std::string& t) { return t == name; });
}

bool Animator::GetTrigger(std::string_view name) const {
    return std::find(pendingTriggers_.begin(), pendingTriggers_.end(), name) !=
           pendingTriggers_.end();
}

int Animator::TriggerCount(std::string_view name) const {
    return Load(triggerCounts_, name, 0);
}

void Animator::Play(std::string_view stateName, int /*layer*/, float normalizedTime) {
    state_ = std::string(stateName);
    stateTime_ = 0.0f;
    // A state without a pose leaves the running clip untouched. With a 0.4 s clip, a
    // normalizedTime of 0.5 starts at 0.2 s.
    if (auto it = statePoses_.find(stateName); it != statePoses_.end())
        StartClip(it->second, std::clamp(normalizedTime, 0.0f, 1.0f) * it->second.duration);
}

void Animator::AddPoseOnTrigger(std::string_view trigger, Pose pose, float duration, PoseEnd end) {
    Store(triggerPoses_, trigger, PoseClip{pose, std::max(0.0f, duration), end});
}

void Animator::AddPoseOnState(std::string_view state, Pose pose, float duration, PoseEnd end) {
    Store(statePoses_, state, PoseClip{pose, std::max(0.0f, duration), end});
}

void Animator::StartClip(const PoseClip& clip, float startTime) {
    clip_ = clip;
    poseTime_ = startTime;
    // A zero-length Return clip is already over, so it becomes Rest at once; a zero-length Hold
    // clip stays and shows its final shape.
    if (clip_.duration <= 0.0f && clip_.end == PoseEnd::Return)
        clip_ = PoseClip{Pose::Rest, 0.0f, PoseEnd::Hold};
}

PoseSample Animator::CurrentPoseSample() const {
    const float t = clip_.duration > 0.0f ? poseTime_ / clip_.duration : 1.0f;
    return EvaluatePose(clip_.pose, t);
}

void Animator::Advance(float frameDelta) {
    const float dt = std::max(0.0f, frameDelta * speed);
    stateTime_ += dt;
    poseTime_ += dt;
    // Runs before triggers are consumed, so a clip started below begins at 0 without this frame's
    // time added.
    if (clip_.end == PoseEnd::Return && poseTime_ >= clip_.duration)
        StartClip({Pose::Rest, 0.0f, PoseEnd::Hold}, 0.0f);

    const PoseClip* next = nullptr;
    for (auto it = pendingTriggers_.begin(); it != pendingTriggers_.end();) {
        if (auto pose = triggerPoses_.find(*it); pose != triggerPoses_.end()) {
            next = &pose->second;
            it = pendingTriggers_.erase(it);
        } else {
            ++it;
        }
    }
    if (next) StartClip(*next, 0.0f);
}

void Animator::LateUpdate() {
    Advance(world().Time().deltaTime);
}

}  // namespace platform
