// The heroes' poses: for each figure, which parts move together and how each clip of its
// animator places them (figure_animation.h plays them). Every ability has a pose of its own, so
// a player tells from an enemy's figure what it is casting:
//
//   Adae (spear-bearer)                      Jelina (robed caster)
//   ENGAGE   thrust / cut / overhead blow    ENGAGE   the orb thrown, right then left hand
//   ABILITY_1        spear levelled, lunging ABILITY_1        the eye thrown up, head raised
//   ABILITY_2        shield raised, spear    ABILITY_1_SUB_1  dash: leaning far in, arms
//                    drawn back (stance)                      streaming back
//   ABILITY_2_SUB_1  the lunge thrust        ABILITY_2        both palms pushed out (wings)
//   ABILITY_2_SUB_2  the spear hurled, the   ABILITY_3        both arms raised high (fire of
//                    shield high                              life; its glow follows queen mode)
//   ABILITY_3        arms spread, head up    in queen mode:
//                    (warp stance)           ABILITY_1        both hands levelled (solar beam)
//   RECALL   head bowed, spear planted       ABILITY_2        one hand high, one pulling in
//   DEAD     arms flung out (the slump of                     (gravity eye)
//            the body is the animator's)     RECALL, DEAD     as Adae's
//   Blink    darting forward, arms back (the warp's afterimage)
#pragma once

#include "content/heroes/hero_catalogue.h"
#include "content/presentation/figure_animation.h"

namespace VYR::Content {

/// The pose book of `figure`.
const FigurePoseBook& HeroPoseBook(HeroFigureKey figure);

/// Which group the figure part named `part` moves with (the body for a name it does not know).
FigureGroup HeroPartGroup(std::string_view part);

/// The still pose of a clone: the figure's clip of `trigger` ("" for rest).
FigurePose HeroStillPose(HeroFigureKey figure, std::string_view trigger);

/// The afterimage a warp leaves.
FigurePose AdaeBlinkPose();

}  // namespace VYR::Content
