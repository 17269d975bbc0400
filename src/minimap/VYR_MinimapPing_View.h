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
    /// The notice's text: the entry `notifierKey` of the string table `notifierTable` in the
    /// player's language, or this text where the world has no such entry.
    std::string notifierText = kTooManyPings;
    std::string notifierTable;
    std::string notifierKey;
    platform::Ref<VYR_Minimap_Actor> _actor;

    /// Drops a marker of the chosen kind at LastPingPosition; returns it (null: no template).
    platform::GameObject* ShowPing();
    /// Shows the notice; returns it (null: no notice template).
    platform::GameObject* PromptNotifier();
    /// The text a notice shows now.
    const std::string& NotifierText() const;
};

}  // namespace VYR::MOBAGame::Minimap
