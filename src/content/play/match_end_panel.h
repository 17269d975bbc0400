// The end of a match in the window: when the game manager raises gameEnded, a plain panel in the
// middle of the HUD reads "Victory" or "Defeat" from the local player's side ("Draw" when both
// nexuses fell together) with the match time, and the match stops: every unit and projectile
// keeps its look but its behaviour is switched off, and no more waves come.
#pragma once

#include "core/types/Enums.h"
#include "platform/localization/localization.h"
#include "platform/refs/ref.h"
#include "platform/scene/component.h"
#include "platform/ui/text.h"

namespace VYR::Content {

class MatchEndPanel : public platform::Component {
  public:
    /// The side the panel speaks for.
    ::Team localTeam = ::Team::HEAVEN;
    /// The panel (shown at the end) and its text.
    platform::Ref<platform::GameObject> panel;
    platform::Ref<platform::ui::Text> text;

    /// "Victory", "Defeat" or "Draw" (the "match" table's entry in `texts`' language; the key
    /// without texts), then the match time as m:ss.
    static std::string Title(::Team winner, ::Team localTeam, double seconds,
                             const platform::Localization* texts = nullptr);

  protected:
    void Start() override;

  private:
    void Show(::Team winner, double seconds);
};

/// Switches off the behaviour of every unit, projectile and unit spawner of `world` (renderers
/// and animators stay) and stops the routines that behaviour owns, and deactivates the wave
/// spawners: from then on the match creates nothing and moves nothing.
void StopMatch(platform::World& world);

}  // namespace VYR::Content
