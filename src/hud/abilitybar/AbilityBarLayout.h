// The ability bar on the match HUD, in the lower-right corner: its own screen-overlay canvas
// scaled with the screen's height from a 720-unit reference, so it keeps its share of the
// screen (the camera HUD scales the same way, so the two stay clear of each other on every
// screen shape). Positions are button centres from the lower-right corner, in canvas units:
//
//   AutoAttack  "AA" (-100, 100), 120 across: the attack button (Space)
//   Priority    "M" (-32, 192), 40 across, above the attack button at the edge: the target
//               priority switch, "Farm" (F)
//   Cast slots  "C1" (-240, 72), "C2" (-222, 192), "C3" (-118, 250), 80 across (1, 2, 3); each
//               with its secondary form on the same spot (hidden until the kit shows it), two
//               sub-ability buttons, 46 across, just outside it, the first on the left (4, 5;
//               shown while the ability says so), and an overlay button over it, as large
//               (Jelina's dash to her eye; shown while the ability says so; 4 or a tap)
//   Spells      "S" speed boost (-490, 44), "T" recall (-420, 44), 56 across (Q, E)
//   Per button  the icon (the ability's own drawing, hud/icons), the name and level, the
//               disabled overlay (level 0), the cooldown sweep, a "+" level-up button just
//               outside the face, level pips, the key on a dark chip at its lower right, and
//               a description panel (left of the bar) shown by a long hold
//   Cancel area "CancelCast" (-420, 190), 84 across, left of the cast slots: shown only while
//               a cast is aimed
//   Notice      "AbilityNotice" above the bar: "Abilty Not Learnt Yet", fading out
// Round faces are hit only inside their circle. Nothing the player can press overlaps
// anything else pressable in any state (tests/hud/abilitybar/AbilityBarLayoutTest.cpp).
// A press on a button aims with a drag (AbilityAimStick) and casts on release. The bar binds
// to whichever hero the loading data announces as the local player's (OnHeroLoaded).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "factories/hero/SO_LoadingData.h"
#include "hud/abilitybar/AbilitiesInputsWrapper.h"
#include "hud/abilitybar/AbilityBarKeys.h"
#include "hud/abilitybar/VYR_CancelAbilityCast_Button.h"
#include "platform/refs/ref.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"

namespace VYR::Hud {

inline constexpr const char* kAbilityBarCanvas = "AbilityBarCanvas";

struct AbilityBarObjects {
    platform::Ref<platform::ui::Canvas> canvas;
    platform::Ref<Hud::AbilitiesInputsWrapper> bar;
    platform::Ref<Hud::VYR_CancelAbilityCast_Button> cancelArea;
    platform::Ref<Hud::AbilityBarKeys> keys;
    /// The button of a slot ("AA", "C1", "S" ...), or null.
    Hud::VYR_AbilityButton* Button(std::string_view slot) const;
    std::vector<platform::Ref<Hud::VYR_AbilityButton>> buttons;
};

/// Builds the bar into the world's active scene, listening to `loadingData`.
AbilityBarObjects BuildAbilityBar(platform::World& world,
                                  std::shared_ptr<SO_LoadingData> loadingData,
                                  int sortingOrder = 0);

}  // namespace VYR::Hud
