/*
 * Holds the pose data of the two hero figures and answers lookups into it. The small builders turn
 * sparse lists of moved groups into poses and clips, and AdaeBook and JelinaBook assemble these
 * into one book per figure. HeroPoseBook hands out the finished books, HeroPartGroup tells which
 * group a named part belongs to, and HeroStillPose picks a single pose from a book for a figure
 * that is not animated.
 */
#include "content/presentation/hero_poses.h"

#include "core/constants/VYR_AnimationsConstants.h"

namespace VYR::Content {

namespace {

using Anim = VYR_AnimationsConstants;
using G = FigureGroup;

// Designated initializers must follow the order of these fields, so a pose is written body, head,
// left arm, right arm. A group left out takes its default pose.
struct Groups {
    GroupPose body, head, armLeft, armRight;
};

// The poses below name only the groups that move (designated initializers); GCC 12 warns about
// every group left at rest, which is the point of leaving it out.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

FigurePose Pose(const Groups& g) {
    FigurePose p;
    p[G::Body] = g.body;
    p[G::Head] = g.head;
    p[G::ArmLeft] = g.armLeft;
    p[G::ArmRight] = g.armRight;
    return p;
}

// Only Swing passes a duration. Abilities, recall and death leave `seconds` at 0, so a new clip
// with a fixed length has to name it.
FigureClip Clip(std::string_view trigger, const Groups& g, float seconds = 0.0f) {
    FigureClip c;
    c.trigger = std::string(trigger);
    c.pose = Pose(g);
    c.seconds = seconds;
    return c;
}

// All swings share the engage trigger, so `combo` is what tells one blow from the next. The strike
// is stored as the clip's main pose and the wind-up beside it, which is why a still pose taken
// from a swing shows the blow landing.
FigureClip Swing(int combo, const Groups& windup, const Groups& strike) {
    FigureClip c = Clip(Anim::Trigger_Engage, strike, 0.45f);
    c.combo = combo;
    c.hasWindup = true;
    c.windup = Pose(windup);
    c.strikeAt = 0.35f;
    return c;
}

// Takes the clip by value and returns it with the condition added, so it can wrap a Clip call
// inside a list. HeroStillPose skips clips marked this way.
FigureClip WhileQueen(FigureClip c) {
    c.whileBool = "QUEEN_MODE";
    return c;
}

// Names the respawn trigger as its end instead of a duration, since the time a hero stays dead is
// not known here.
FigureClip Dead(const Groups& g) {
    FigureClip c = Clip(Anim::Trigger_Dead, g);
    c.endTrigger = std::string(Anim::Trigger_Respawn);
    c.easeIn = 0.3f;
    return c;
}

// Pivots: the hip for the body, the neck, the shoulders.
constexpr glm::vec3 kHip{0.0f, 0.8f, 0.0f};

FigurePoseBook AdaeBook() {
    FigurePoseBook b;
    // Listed in the order body, head, left arm, right arm, with the left side at negative x. A
    // rotation turns a group about its pivot, so these points have to move along if the figure's
    // proportions change.
    b.pivots = {kHip, glm::vec3(0.0f, 1.5f, 0.0f), glm::vec3(-0.56f, 1.34f, 0.0f),
                glm::vec3(0.56f, 1.34f, 0.0f)};
    b.run = Pose({.body = {{10, 0, 0}, {0, -0.05f, 0}}, .head = {{-6, 0, 0}}});
    // Swings carry two poses, first the wind-up and then the strike. In the thrust (combo 0) the
    // spear arm goes from -30 degrees and 0.2 back to 80 degrees and 0.6 ahead, a travel of 0.8
    // along z. The cut sweeps from -50 to 50 degrees about y, and the overhead blow comes down
    // from 150 to 70 about x.
    b.clips = {
        Dead({.head = {{-30, 0, 0}}, .armLeft = {{0, 0, -80}}, .armRight = {{0, 0, 80}}}),
        // Abilities before the swings: a cast set in the frame of a swing's end wins.
        Clip(Anim::Trigger_Ability1, {.body = {{22, 0, 0}, {0, -0.15f, 0.2f}},
                                      .armLeft = {{30, 0, 0}},
                                      .armRight = {{88, 0, 0}, {-0.35f, -0.2f, 0.4f}}}),
        Clip(Anim::Trigger_Ability2_Sub1, {.body = {{15, 0, 0}, {0, -0.1f, 0.35f}},
                                           .armLeft = {{40, 0, 0}},
                                           .armRight = {{95, 0, 0}, {-0.3f, 0.0f, 0.9f}}}),
        Clip(Anim::Trigger_Ability2_Sub2, {.body = {{-8, 0, 0}},
                                           .armLeft = {{80, 0, 0}, {0.2f, 0.3f, 0.3f}},
                                           .armRight = {{160, 0, 0}, {0.0f, 0.4f, -0.2f}}}),
        Clip(Anim::Trigger_Ability2, {.body = {{-4, 0, 0}},
                                      .head = {{8, 0, 0}},
                                      .armLeft = {{70, 25, 0}, {0.35f, 0.1f, 0.35f}},
                                      .armRight = {{-25, 0, 0}}}),
        Clip(Anim::Trigger_Ability3,
             {.head = {{-18, 0, 0}}, .armLeft = {{0, 0, -75}}, .armRight = {{0, 0, 75}}}),
        Clip(Anim::Trigger_Recall, {.body = {{12, 0, 0}, {0, -0.12f, 0}},
                                    .head = {{25, 0, 0}},
                                    .armLeft = {{25, 0, 0}},
                                    .armRight = {{10, 0, 0}, {-0.25f, 0.0f, 0.3f}}}),
        Swing(0, {.armRight = {{-30, 0, 0}, {0, 0, -0.2f}}},
              {.body = {{10, 0, 0}}, .armRight = {{80, 0, 0}, {-0.3f, -0.2f, 0.6f}}}),
        Swing(1, {.armRight = {{40, -50, 0}}}, {.armRight = {{60, 50, 0}, {-0.3f, 0.0f, 0.2f}}}),
        Swing(2, {.armRight = {{150, 0, 0}}}, {.body = {{14, 0, 0}}, .armRight = {{70, 0, 0}}}),
    };
    return b;
}

FigurePoseBook JelinaBook() {
    FigurePoseBook b;
    b.pivots = {kHip, glm::vec3(0.0f, 1.8f, 0.0f), glm::vec3(-0.42f, 1.55f, 0.1f),
                glm::vec3(0.42f, 1.55f, 0.1f)};
    b.run = Pose({.body = {{8, 0, 0}}, .head = {{-4, 0, 0}}});
    // Adae's book leaves this at its default; only the caster sets an arm swing of her own.
    b.runArmSwing = 18.0f;
    // The queen mode clips reuse the triggers of the ordinary Ability1 and Ability2 clips and
    // stand ahead of them, so a search for the first match meets the conditional clip before the
    // general one. Keep that order when adding clips. There are two swings, combo 0 with the right
    // arm and combo 1 with the left, using the same numbers.
    b.clips = {
        Dead({.head = {{-30, 0, 0}}, .armLeft = {{0, 0, -80}}, .armRight = {{0, 0, 80}}}),
        WhileQueen(Clip(Anim::Trigger_Ability1, {.body = {{6, 0, 0}},
                                                 .armLeft = {{85, -20, 0}, {0.25f, 0, 0.3f}},
                                                 .armRight = {{85, 20, 0}, {-0.25f, 0, 0.3f}}})),
        WhileQueen(Clip(Anim::Trigger_Ability2, {.head = {{-12, 0, 0}},
                                                 .armLeft = {{45, 40, 0}, {0.2f, 0, 0.3f}},
                                                 .armRight = {{165, 0, 0}, {0, 0.3f, 0}}})),
        Clip(Anim::Trigger_Ability1_Sub1, {.body = {{35, 0, 0}, {0, -0.1f, 0.3f}},
                                           .armLeft = {{-55, 0, 0}},
                                           .armRight = {{-55, 0, 0}}}),
        Clip(Anim::Trigger_Ability1, {.head = {{-15, 0, 0}},
                                      .armLeft = {{20, 0, 0}},
                                      .armRight = {{130, 0, 0}, {0, 0.35f, 0.2f}}}),
        Clip(Anim::Trigger_Ability2, {.body = {{5, 0, 0}},
                                      .armLeft = {{90, -30, 0}, {0.15f, 0, 0.35f}},
                                      .armRight = {{90, 30, 0}, {-0.15f, 0, 0.35f}}}),
        Clip(Anim::Trigger_Ability3, {.body = {{-8, 0, 0}},
                                      .head = {{-20, 0, 0}},
                                      .armLeft = {{170, 0, -15}, {0, 0.5f, 0}},
                                      .armRight = {{170, 0, 15}, {0, 0.5f, 0}}}),
        Clip(Anim::Trigger_Recall, {.body = {{6, 0, 0}},
                                    .head = {{25, 0, 0}},
                                    .armLeft = {{40, -30, 0}, {0.2f, 0, 0.2f}},
                                    .armRight = {{40, 30, 0}, {-0.2f, 0, 0.2f}}}),
        Swing(0, {.armRight = {{-35, 0, 0}}}, {.armRight = {{105, 0, 0}, {0, 0.1f, 0.3f}}}),
        Swing(1, {.armLeft = {{-35, 0, 0}}}, {.armLeft = {{105, 0, 0}, {0, 0.1f, 0.3f}}}),
    };
    return b;
}

}  // namespace

// Each book is built once, on the first call, and lives until the program ends, so callers may
// keep the reference. A figure other than RobedCaster gets Adae's book.
const FigurePoseBook& HeroPoseBook(HeroFigureKey figure) {
    static const FigurePoseBook adae = AdaeBook();
    static const FigurePoseBook jelina = JelinaBook();
    return figure == HeroFigureKey::RobedCaster ? jelina : adae;
}

// Names are compared whole and with case, which is why both "Spear" and "SpearHead" are listed. A
// new part that should follow the head or an arm must be added here, or it moves with the body.
FigureGroup HeroPartGroup(std::string_view part) {
    for (std::string_view head : {"Helm", "Crest", "Hair", "Face", "CrownFlame"})
        if (part == head) return G::Head;
    for (std::string_view left : {"Shield", "HandLeft", "HandFlameLeft"})
        if (part == left) return G::ArmLeft;
    for (std::string_view right : {"Spear", "SpearHead", "FireOrb", "HandFlameRight"})
        if (part == right) return G::ArmRight;
    return G::Body;
}

FigurePose HeroStillPose(HeroFigureKey figure, std::string_view trigger) {
    // Takes the first clip with this trigger that has no condition: for Jelina's Ability1 that is
    // the orb arm raised to 130 degrees, not the queen mode pose with both hands at 85.
    for (const FigureClip& clip : HeroPoseBook(figure).clips)
        if (clip.trigger == trigger && clip.whileBool.empty()) return clip.pose;
    // A trigger that no unconditional clip carries ends here too and gives the default pose.
    return {};
}

// Built directly and not part of Adae's book, so no animator trigger plays it.
FigurePose AdaeBlinkPose() {
    return Pose({.body = {{30, 0, 0}, {0, -0.1f, 0.2f}},
                 .armLeft = {{-45, 0, 0}},
                 .armRight = {{-45, 0, 0}}});
}

}  // namespace VYR::Content
