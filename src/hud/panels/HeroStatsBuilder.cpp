// The hero's statistics: ten numbers in two columns, label left, value right.
#include "hud/panels/PanelBuilders.h"
#include "hud/panels/PanelParts.h"

namespace VYR::Hud::Panels {

namespace ui = platform::ui;

void BuildHeroStats(const BuildContext& c, platform::GameObject& slot, HudPanelsObjects& out) {
    platform::GameObject& panel = SlotPanel(c, slot, "HeroStats", "HeroStats");
    // The opener goes on the canvas root and not on the panel it shows, so hiding the panel does
    // not switch off the opener that has to show it again.
    auto& opener = c.root.AddComponent<VYR_HeroStatsDisplay_Controller>();
    opener._loadingData = c.loadingData;
    // Each line pairs a key with the address of the opener's field, so the loop can fill the
    // fields directly. The key names the value's object and looks up its label, so changing one
    // needs a matching entry in the string table.
    const std::pair<const char*, platform::Ref<ui::Text>*> lines[] = {
        {"PhysicalDamage", &opener._physicalDamageText},
        {"MagicalDamage", &opener._magicalDamageText},
        {"PhysicalDefense", &opener._physicalDefenseText},
        {"MagicalDefense", &opener._magicalDefenseText},
        {"CriticalChance", &opener._criticalChanceText},
        {"PhysicalPenetration", &opener._physicalDefensePenetrationText},
        {"MagicalPenetration", &opener._magicalDefensePenetrationText},
        {"HealthRegeneration", &opener._hpRegenText},
        {"ManaRegeneration", &opener._manaRegenText},
        {"MovementSpeed", &opener._movementSpeed},
    };
    for (std::size_t i = 0; i < std::size(lines); ++i) {
        const glm::vec2 at{16.0f + (i / 5) * 320.0f, 44.0f + (i % 5) * 44.0f};
        HudLabel(c.world, std::string(lines[i].first) + "Label", panel, at, {220, 36}, 15,
                 lines[i].first);
        *lines[i].second =
            platform::Ref<ui::Text>(&Label(c.world, lines[i].first, panel, at + glm::vec2(220, 0),
                                           {80, 36}, 17, ui::TextAnchor::MiddleRight));
    }
    opener._content = platform::Ref<platform::GameObject>(&panel);
    opener.SetListenedChannel(out.channels.heroStats);
    out.heroStats = platform::Ref<VYR_HeroStatsDisplay_Controller>(&opener);

    // The settings panel is the front end's; until it gives one, its opener shows nothing.
    auto& settings = c.root.AddComponent<VYR_GameSettings_Controller>();
    settings.SetListenedChannel(out.channels.settings);
    // BuildHudButtons reads this reference and `heroStats` for its buttons, so both must be set
    // before it runs.
    out.settings = platform::Ref<VYR_GameSettings_Controller>(&settings);
}

}  // namespace VYR::Hud::Panels
