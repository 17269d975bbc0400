// Keyboard casting for desktop players: a key does what a finger on its button does. Holding
// the key presses the button (targeting) with the aim pointing from the hero to the mouse
// pointer on the screen, updated every frame; releasing it releases the button, so the cast
// goes towards the pointer (along the hero's facing when the pointer is on the hero or unknown).
//
//   1 / 2 / 3  the cast slots      Q / E  the spells      Space  the auto-attack
#pragma once

#include <string>
#include <vector>

#include "hud/abilitybar/VYR_AbilityButton.h"
#include "platform/refs/ref.h"
#include "platform/render/camera.h"
#include "platform/scene/component.h"

namespace VYR::Hud {

class AbilityBarKeys final : public platform::Component {
  public:
    struct Key {
        std::string controlPath;  ///< "<Keyboard>/1"
        platform::Ref<VYR_AbilityButton> button;
        std::string slotControlPath;  ///< the button's "<VirtualButton>/<slot>"
        bool held = false;
    };
    std::vector<Key> keys;
    /// The camera the pointer is over; unset: the main camera.
    platform::Ref<platform::Camera> camera;

    /// The aim of a pointer at `pointer` for a hero drawn at `hero` (screen pixels): the unit
    /// direction between them, or (0, 0) when they coincide.
    static glm::vec2 PointerAim(glm::vec2 hero, glm::vec2 pointer);

  protected:
    void Update() override;
    void OnDisable() override;

  private:
    glm::vec2 Aim(const VYR_AbilityButton& button) const;
    void Press(Key& key);
    void Release(Key& key);
};

}  // namespace VYR::Hud
