// Shows pings: a ping marker of the chosen kind (PingTemplateChoice.h) at the model's
// LastPingPosition, and the notice "Too Many Pings!" for a ping refused during the lock-out.
// The ping controller calls both, after its burst count has decided on the ping, so the
// decision never hangs on the order of OnPinged's listeners.
#pragma once

#include <string>

#include "minimap/VYR_Minimap_Actor.h"
#include "platform/refs/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/object_template.h"
#include "platform/scene/transform.h"

namespace VYR::MOBAGame::Minimap {

inline constexpr const char* kTooManyPings = "Too Many Pings!";

class VYR_MinimapPing_View : public platform::Component {
  public:
    /// A notice whose first child carries a ui::Text.
    platform::ObjectTemplate pingNotifier;
    /// Where notices go (the HUD canvas); none: the scene's root.
    platform::Ref<platform::GameObject> notifierParent;
    /// Seconds a notice stays.
    float notifierDuration = 2.0f;
    /// The notice's text (the HUD gives the player's language).
    std::string notifierText = kTooManyPings;
    platform::Ref<VYR_Minimap_Actor> _actor;

    /// Drops a marker of the chosen kind at LastPingPosition; returns it (null: no template).
    platform::GameObject* ShowPing();
    /// Shows the notice; returns it (null: no notice template).
    platform::GameObject* PromptNotifier();
};

}  // namespace VYR::MOBAGame::Minimap
