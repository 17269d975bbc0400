/*
 * Poses a figure made of separate parts from its animator's state. Each LateUpdate, Step looks for
 * newly fired triggers to start a clip, builds a target pose from that clip or from the run cycle,
 * eases the shown pose towards it and lets Apply write it to the parts. The glow parts and meshes
 * follow the animator's queen mode values in the same step. Parts are registered beforehand, and
 * their transforms at that moment become the rest pose that everything is computed from.
 */
#include "content/presentation/figure_animation.h"

#include <algorithm>
#include <cmath>

#include "core/constants/VYR_AnimationsConstants.h"
#include "platform/scene/world.h"

namespace VYR::Content {

namespace {

using Anim = VYR_AnimationsConstants;

constexpr float kTwoPi = 6.2831853f;
// Seconds over which a shown pose closes most of the way to a new target (exponential), so no
// change of clip or stride snaps.
constexpr float kFollowIn = 0.06f;
constexpr float kFollowOut = 0.12f;
constexpr float kGlowFollow = 0.15f;
constexpr float kStrikeSeconds = 0.12f;
constexpr float kGlowScale = 0.6f;
constexpr float kGlowOpacity = 0.35f;

float Smooth(float x) {
    x = std::clamp(x, 0.0f, 1.0f);
    return x * x * (3.0f - 2.0f * x);
}

// Share of the remaining gap to close this frame, independent of frame rate: dt equal to tau
// closes about 63%, and a tau of 0 jumps straight to the target.
float Follow(float dt, float tau) {
    return tau > 0.0f ? 1.0f - std::exp(-std::max(0.0f, dt) / tau) : 1.0f;
}

glm::quat Turn(const GroupPose& g) {
    return glm::quat(glm::radians(g.degrees));
}

}  // namespace

// Angles are mixed per axis as plain numbers, so going from 350 to 10 degrees passes through 180
// and not through 0.
FigurePose MixPoses(const FigurePose& a, const FigurePose& b, float t) {
    FigurePose out;
    for (std::size_t i = 0; i < kFigureGroups; ++i) {
        out.groups[i].degrees = glm::mix(a.groups[i].degrees, b.groups[i].degrees, t);
        out.groups[i].offset = glm::mix(a.groups[i].offset, b.groups[i].offset, t);
    }
    return out;
}

// The current local position and rotation are stored as the rest pose, so the part must not be
// posed yet when it is added.
void FigureAnimation::AddPart(platform::Transform& part, FigureGroup group) {
    _parts.push_back({platform::Ref<platform::GameObject>(&part.gameObject()), group,
                      part.LocalPosition(), part.LocalRotation()});
}

void FigureAnimation::AddGlowPart(platform::Transform& part) {
    _glowParts.push_back(
        {platform::Ref<platform::GameObject>(&part.gameObject()), part.LocalScale()});
}

void FigureAnimation::AddGlowMesh(platform::MeshRenderer& mesh) {
    _glowMeshes.emplace_back(&mesh);
    mesh.SetEnabled(false);
}

void FigureAnimation::LateUpdate() {
    Step(world().Time().deltaTime);
}

const FigureClip* FigureAnimation::StartedClip(const platform::Animator& a) {
    // Triggers set since the last frame, by their counts (the animator may have consumed them).
    std::map<std::string, bool, std::less<>> fired;
    // Each name is compared once per frame. Several clips may share a trigger, and a second
    // comparison would find the count already stored and miss the rise.
    const auto seen = [&](const std::string& name) {
        if (name.empty() || fired.contains(name)) return;
        const int count = a.TriggerCount(name);
        auto [it, added] = _seenCounts.try_emplace(name, 0);
        fired[name] = count > it->second;
        it->second = count;
    };
    for (const FigureClip& clip : book->clips) {
        seen(clip.trigger);
        seen(clip.endTrigger);
    }
    // Only clips without a duration are ended by their end trigger. This comes before the search
    // so that a new clip can start in the same frame.
    if (_clip && fired[_clip->endTrigger] && _clip->seconds <= 0.0f) _clip = nullptr;
    for (const FigureClip& clip : book->clips) {
        if (!fired[clip.trigger]) continue;
        if (!clip.whileBool.empty() && !a.GetBool(clip.whileBool)) continue;
        if (clip.combo >= 0) {
            const int swings = static_cast<int>(std::count_if(
                book->clips.begin(), book->clips.end(),
                [&](const FigureClip& c) { return c.trigger == clip.trigger && c.combo >= 0; }));
            // The combo count wraps over the swings sharing this trigger: with 3 swings, 4 picks
            // combo 1 and -1 picks 2. Their combo values must therefore run from 0 without gaps.
            const int combo = a.GetInteger(Anim::Int_ComboCount);
            if (swings > 0 && ((combo % swings) + swings) % swings != clip.combo) continue;
        }
        return &clip;
    }
    return nullptr;
}

FigurePose FigureAnimation::ClipPose(const FigureClip& clip) const {
    if (!clip.hasWindup) return clip.pose;
    // strikeAt is a fraction of a timed clip but plain seconds for one without a duration: 0.4 s
    // at 0.5 strikes at 0.2 s. A strike time of 0 skips the wind-up and its division.
    const float strike = clip.seconds > 0.0f ? clip.seconds * clip.strikeAt : clip.strikeAt;
    if (_clipTime < strike) return MixPoses(FigurePose{}, clip.windup, Smooth(_clipTime / strike));
    return MixPoses(clip.windup, clip.pose, Smooth((_clipTime - strike) / kStrikeSeconds));
}

void FigureAnimation::Step(float dt) {
    const platform::Animator* a = animator.Get();
    if (!a || !book) return;

    if (const FigureClip* started = StartedClip(*a)) {
        _clip = started;
        _clipTime = 0.0f;
    } else if (_clip) {
        _clipTime += dt * a->speed;
        if (_clip->seconds > 0.0f && _clipTime >= _clip->seconds) _clip = nullptr;
    }
    _clipName = _clip ? _clip->trigger : std::string();

    // Locomotion: the run cycle blended in by the speed.
    const float runTarget = std::clamp(a->GetFloat(Anim::Float_Speed), 0.0f, 1.0f);
    _runBlend += (runTarget - _runBlend) * Follow(dt, kFollowOut);
    // Only the fraction of a stride is kept, and scaling by the run blend lets the legs' rhythm
    // slow down as the figure stops.
    _stridePhase = std::fmod(_stridePhase + dt * a->speed * book->runStrideRate * _runBlend, 1.0f);
    FigurePose target = MixPoses(FigurePose{}, book->run, _runBlend);
    const float swing = std::sin(_stridePhase * kTwoPi) * book->runArmSwing * _runBlend;
    target[FigureGroup::ArmLeft].degrees.x += swing;
    target[FigureGroup::ArmRight].degrees.x -= swing;

    float tau = kFollowOut;
    if (_clip) {
        target = ClipPose(*_clip);
        // A clip's easeIn can only make the start quicker than kFollowIn, not slower.
        tau = _clip->easeIn > 0.0f ? std::min(kFollowIn, _clip->easeIn) : kFollowIn;
    }
    _clipWeight += ((_clip ? 1.0f : 0.0f) - _clipWeight) * Follow(dt, tau);
    // Holds the pose shown last, locomotion included, so clips and running ease into each other
    // from wherever the figure is.
    _lastClipPose = MixPoses(_lastClipPose, target, Follow(dt, tau));
    Apply(_lastClipPose);

    const float glowTarget =
        a->GetBool("QUEEN_MODE") ? std::clamp(a->GetFloat("QUEEN_MODE_FLOAT"), 0.0f, 1.0f) : 0.0f;
    _glow += (glowTarget - _glow) * Follow(dt, kGlowFollow);
    for (const GlowPart& g : _glowParts)
        if (platform::GameObject* o = g.object.Get())
            o->transform().SetLocalScale(g.restScale * (1.0f + kGlowScale * _glow));
    for (const auto& ref : _glowMeshes)
        if (platform::MeshRenderer* m = ref.Get()) {
            m->opacity = kGlowOpacity * _glow;
            // The easing approaches 0 without quite reaching it, so a small threshold switches the
            // mesh off.
            m->SetEnabled(_glow > 0.02f);
        }
}

void FigureAnimation::Apply(const FigurePose& pose) {
    const glm::vec3 hip = book->pivots[static_cast<std::size_t>(FigureGroup::Body)];
    const GroupPose& body = pose[FigureGroup::Body];
    const glm::quat bodyTurn = Turn(body);
    for (const Part& part : _parts) {
        platform::GameObject* o = part.object.Get();
        if (!o) continue;
        platform::Transform* t = &o->transform();
        glm::vec3 p = part.restPosition;
        glm::quat r = part.restRotation;
        if (part.group != FigureGroup::Body) {
            const GroupPose& g = pose[part.group];
            const glm::vec3 pivot = book->pivots[static_cast<std::size_t>(part.group)];
            const glm::quat turn = Turn(g);
            // Turns the part about its group's pivot: with the pivot at height 1 and the part at
            // 0.5, 90 degrees about x moves it to height 1 and z -0.5. The body's turn about the
            // hip comes after, so limbs ride along with it. Starting from the rest pose each time
            // keeps errors from adding up.
            p = pivot + turn * (p - pivot) + g.offset;
            r = turn * r;
        }
        p = hip + bodyTurn * (p - hip) + body.offset;
        t->SetLocalPosition(p);
        t->SetLocalRotation(bodyTurn * r);
    }
}

}  // namespace VYR::Content
