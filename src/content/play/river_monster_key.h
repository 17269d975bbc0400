// A testing shortcut of `vyr play --dev-keys` (heroes fight the monster too, but slowly): "K" hurts
// the living river monster by a quarter of its maximum hit points, as a blow from the local hero
// (the hero becomes the monster's last attacker, so the death channel names it as the killer),
// which starts the monster's fight: its chains break and it slams whoever stands in front of it.
#pragma once

#include "platform/input/input_action_map.h"
#include "platform/refs/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

namespace VYR::Content {

inline constexpr const char* kRiverMonsterKey = "<Keyboard>/k";

class RiverMonsterKey : public platform::Component {
  public:
    /// The hero the blow comes from (none: an unattributed blow).
    platform::Ref<platform::GameObject> hero;

    /// Hurts the living river monster, if there is one. Returns whether one was hurt.
    bool Strike();

  protected:
    /// Listens to the key through an action of its own, so a tap shorter than a frame counts.
    void OnEnable() override;
    void OnDisable() override;

  private:
    platform::InputActionMap keys_{"RiverMonsterDebug"};
};

}  // namespace VYR::Content
