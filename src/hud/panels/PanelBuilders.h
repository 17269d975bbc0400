// The builders of the HUD's panels, one per panel, each placing its panel on the HUD canvas
// `root` where HudPanelsLayout.h says and filling its part of the objects.
#pragma once

#include "hud/panels/HudPanelsLayout.h"

namespace VYR::Hud::Panels {

struct BuildContext {
    platform::World& world;
    platform::GameObject& root;
    std::shared_ptr<SO_LoadingData> loadingData;
    std::shared_ptr<VYR_DeathEvent> deathEvent;
};

void BuildHudButtons(const BuildContext& c, HudPanelsObjects& out);
void BuildAllyThumbnails(const BuildContext& c, HudPanelsObjects& out);
void BuildTopBar(const BuildContext& c, HudPanelsObjects& out);
void BuildPanelSlot(const BuildContext& c, HudPanelsObjects& out);
void BuildDeathRecap(const BuildContext& c, HudPanelsObjects& out);
void BuildOwnHeroPanel(const BuildContext& c, HudPanelsObjects& out);

/// A panel of the middle slot: stretched over it, on a dark backdrop, titled "hud"/`titleKey`.
platform::GameObject& SlotPanel(const BuildContext& c, platform::GameObject& slot, const char* name,
                                const char* titleKey);

/// The panels the slot shows one at a time.
void BuildScoreboard(const BuildContext& c, platform::GameObject& slot, HudPanelsObjects& out);
void BuildHeroStats(const BuildContext& c, platform::GameObject& slot, HudPanelsObjects& out);
void BuildKeyHelp(const BuildContext& c, platform::GameObject& slot, HudPanelsObjects& out);

}  // namespace VYR::Hud::Panels
