// Figures that show their animator: the parts of a unit's figure (a hero's arms and head, the
// river monster's arms) posed from the animator's parameters, whoever writes them.
//
// The whole body's lean, lunge and slump are the animator's procedural poses (platform), which
// the renderer applies to every mesh under it; this component moves the parts against the body
// on top of that:
//   - locomotion: rest, and a run cycle blended in by the float "SPEED" (0 stands, 1 and more
//     run at full stride);
//   - clips started by triggers ("ENGAGE" by "COMBOCOUNT", "ABILITY_1" ..., "RECALL", "DEAD"):
//     each eases in, plays or holds, and eases out; a held clip ends on its end trigger
//     ("DISENGAGE" for an ability, "RESPAWN" for "DEAD"), a timed one when its time is over;
//     among triggers set in one frame the clip listed first wins;
//   - a clip may be the variant shown while a bool is set (Jelina's queen-mode casts);
//   - a glow following "QUEEN_MODE_FLOAT" while "QUEEN_MODE" is set (eased), shown on the glow
//     meshes and scaling the glow parts.
// Triggers are read from the animator's counts, so reading them consumes nothing.
#pragma once

#include <array>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <string>
#include <vector>

#include "platform/animation/animator.h"
#include "platform/refs/ref.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace VYR::Content {

/// The groups of parts that move together.
enum class FigureGroup { Body, Head, ArmLeft, ArmRight };
inline constexpr std::size_t kFigureGroups = 4;

struct GroupPose {
    /// Euler angles about the group's pivot, degrees (x leans the top forward, z rolls).
    glm::vec3 degrees{0.0f};
    /// Offset after the turn, world units, figure-local.
    glm::vec3 offset{0.0f};
};

struct FigurePose {
    std::array<GroupPose, kFigureGroups> groups{};
    GroupPose& operator[](FigureGroup g) { return groups[static_cast<std::size_t>(g)]; }
    const GroupPose& operator[](FigureGroup g) const { return groups[static_cast<std::size_t>(g)]; }
};

/// `a` to `b` by `t` (0..1).
FigurePose MixPoses(const FigurePose& a, const FigurePose& b, float t);

struct FigureClip {
    std::string trigger;
    FigurePose pose;
    /// Seconds the clip plays; 0 holds it until `endTrigger`.
    float seconds = 0.0f;
    std::string endTrigger = "DISENGAGE";
    /// Shown instead of the plain clip of its trigger while this bool is set ("" always).
    std::string whileBool;
    /// For "ENGAGE": the swing of COMBOCOUNT % (swings of the trigger) (-1: any).
    int combo = -1;
    /// A wind-up reached at `strikeAt` of the clip before the pose itself (a slam, a thrust).
    bool hasWindup = false;
    FigurePose windup;
    float strikeAt = 0.4f;
    /// Seconds to ease in and out.
    float easeIn = 0.12f;
    float easeOut = 0.2f;
};

struct FigurePoseBook {
    FigurePose run;
    /// Run-cycle swing, degrees of the arms about x at full stride.
    float runArmSwing = 25.0f;
    /// Strides per second at full stride.
    float runStrideRate = 1.6f;
    /// Listed by priority.
    std::vector<FigureClip> clips;
    /// Pivot of each group, figure-local.
    std::array<glm::vec3, kFigureGroups> pivots{};
};

class FigureAnimation : public platform::Component {
  public:
    platform::Ref<platform::Animator> animator;
    const FigurePoseBook* book = nullptr;

    /// Moves `part` with `group` from now on (its local placement now is its rest).
    void AddPart(platform::Transform& part, FigureGroup group);
    /// Scaled up to (1 + 0.6) and shown with the glow (crown flames).
    void AddGlowPart(platform::Transform& part);
    /// Shown with the glow's strength as opacity (a queen-mode aura).
    void AddGlowMesh(platform::MeshRenderer& mesh);

    /// The clip playing ("" at rest), its weight (0..1) and the glow (0..1).
    const std::string& CurrentClip() const { return _clipName; }
    float ClipWeight() const { return _clipWeight; }
    float Glow() const { return _glow; }

    /// Places the parts in `pose` at once (a clone's still pose).
    void ApplyStill(const FigurePose& pose) { Apply(pose); }

    /// One frame of `dt` seconds (LateUpdate runs it).
    void Step(float dt);

  protected:
    void LateUpdate() override;

  private:
    struct Part {
        platform::Ref<platform::GameObject> object;
        FigureGroup group;
        glm::vec3 restPosition;
        glm::quat restRotation;
    };
    struct GlowPart {
        platform::Ref<platform::GameObject> object;
        glm::vec3 restScale;
    };
    const FigureClip* StartedClip(const platform::Animator& a);
    FigurePose ClipPose(const FigureClip& clip) const;
    void Apply(const FigurePose& pose);

    std::vector<Part> _parts;
    std::vector<GlowPart> _glowParts;
    std::vector<platform::Ref<platform::MeshRenderer>> _glowMeshes;
    std::map<std::string, int, std::less<>> _seenCounts;
    const FigureClip* _clip = nullptr;
    std::string _clipName;
    float _clipTime = 0.0f;
    float _clipWeight = 0.0f;
    bool _clipEnding = false;
    FigurePose _lastClipPose;
    float _runBlend = 0.0f;
    float _stridePhase = 0.0f;
    float _glow = 0.0f;
};

}  // namespace VYR::Content
