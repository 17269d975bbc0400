// Keyboard casting for desktop players: a key does what a finger on its button does. Holding
// the key presses the button (targeting) with the aim pointing from the hero to the mouse
// pointer on the screen, updated every frame; releasing it releases the button, so the cast
// goes towards the pointer (along the hero's facing when the pointer is on the hero or unknown).
// The keys are listened to through button actions of the bar's own, so a tap shorter than a
// frame still presses and releases its button.
// A key may serve several buttons: it presses the first of them that is shown and bound, so one
// key casts a slot's secondary form while the kit shows it in the slot's place, and the
// sub-ability keys reach whichever ability shows its sub-abilities (the first of them, before
// those, an overlay button shown, such as Jelina's dash).
//
//   1 / 2 / 3  the cast slots (their secondary forms while shown)
//   4 / 5      the first / second sub-ability shown (4: an overlay first)
//                                                         F  the target priority switch
//   Q / E      the spells                                 Space  the auto-attack
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "hud/abilitybar/VYR_AbilityButton.h"
#include "platform/input/input_action_map.h"
#include "platform/refs/ref.h"
#include "platform/render/camera.h"
#include "platform/scene/component.h"
#include "platform/ui/button.h"

namespace VYR::Hud {

class AbilityBarKeys final : public platform::Component {
  public:
    struct Target {
        platform::Ref<VYR_AbilityButton> button;
        std::string slotControlPath;  ///< the button's "<VirtualButton>/<slot>"
        /// Set: the target is this button's overlay (a second press such as a dash), shown
        /// while its object is; the key's release clicks it.
        platform::Ref<platform::ui::Button> overlay;
    };
    struct Key {
        std::string controlPath;      ///< "<Keyboard>/1"
        std::vector<Target> targets;  ///< in order of preference
        bool held = false;
        /// The target the key pressed, while it is held (it keeps it until released).
        std::size_t pressed = 0;
    };
    std::vector<Key> keys;
    /// The camera the pointer is over; unset: the main camera.
    platform::Ref<platform::Camera> camera;

    /// The aim of a pointer at `pointer` for a hero drawn at `hero` (screen pixels): the unit
    /// direction between them, or (0, 0) when they coincide.
    static glm::vec2 PointerAim(glm::vec2 hero, glm::vec2 pointer);

  protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

  private:
    glm::vec2 Aim(const VYR_AbilityButton& button) const;
    /// The first target that is shown and bound, or none.
    static std::optional<std::size_t> Pick(const Key& key);
    void Press(Key& key);
    void Release(Key& key);

    platform::InputActionMap _actions{"AbilityBarKeys"};
};

}  // namespace VYR::Hud
