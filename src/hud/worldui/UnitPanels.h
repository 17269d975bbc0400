// Builds the floating panels of units: the objects and the views that drive them. The content
// builders (content/presentation/world_ui.h) choose the looks and call these for each unit.
//
//   <unit>
//     Panel             RectTransform (pivot at its bottom centre), the panel and health bar
//                       views; built inactive under the unit, it joins the "HealthBarCanvas"
//                       when ActivatePanel enables it
//       Sight           hidden while the unit's point is off the screen
//         Content       shown while the unit is alive and targettable
//           Back        Image: the dark frame
//           Health      Image (filled, from the left): the health bar
//           Damage      Text (inactive): the template of damage numbers
//           Heal        Text (inactive): the template of heal numbers
//           (hero)      Mana and Experience bars under Health, Level badge at the left with
//                       its Number, the hero's Name above
#pragma once

#include <glm/glm.hpp>
#include <string>

#include "actors/hero/VYR_Hero_Actor.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace VYR::Hud {

/// Canvas units are those of the 1280x720 reference screen (the canvas scales with the height).
struct PanelLook {
    glm::vec2 barSize{64.0f, 7.0f};
    glm::vec4 fill{1.0f};
    glm::vec4 back{0.03f, 0.03f, 0.04f, 0.85f};
    /// The frame's margin around the bars.
    float border = 1.5f;
    /// Height kept under the health bar for further rows (a hero's mana and experience).
    float lowerRows = 0.0f;
    /// World units above the unit's origin.
    float offset = 2.0f;
    int numberFontSize = 16;
    glm::vec4 damageColor{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 healColor{0.45f, 1.0f, 0.5f, 1.0f};
};

struct HeroPanelLook {
    std::string name;
    glm::vec4 nameColor{1.0f, 0.97f, 0.9f, 1.0f};
    glm::vec4 badgeColor{0.05f, 0.05f, 0.07f, 0.92f};
    glm::vec4 badgeRing{0.7f, 0.7f, 0.75f, 1.0f};
    glm::vec4 manaColor{0.32f, 0.58f, 1.0f, 1.0f};
    glm::vec4 experienceColor{0.95f, 0.78f, 0.3f, 1.0f};
    float manaHeight = 4.0f;
    float experienceHeight = 2.5f;
    int nameFontSize = 15;
};

struct UnitPanel {
    platform::GameObject* panel = nullptr;
    platform::GameObject* sight = nullptr;
    platform::GameObject* content = nullptr;
    platform::ui::Image* health = nullptr;
    platform::ui::Text* damageTemplate = nullptr;
    platform::ui::Text* healTemplate = nullptr;
    PanelLook look;
};

struct HeroPanelParts {
    platform::ui::Image* mana = nullptr;
    platform::ui::Image* experience = nullptr;
    platform::ui::Text* level = nullptr;
    platform::ui::Text* name = nullptr;
};

/// The panel's objects, inactive under `unit`.
UnitPanel BuildUnitPanel(platform::GameObject& unit, const PanelLook& look);

/// The hero's rows (in the panel's `lowerRows`), its level badge and its name.
HeroPanelParts AddHeroPanelParts(const UnitPanel& panel, const HeroPanelLook& look);

/// Adds the panel view TPanel and the health bar view TBar over `actor` to the panel.
template <class TPanel, class TBar, class TActor>
void AddPanelViews(const UnitPanel& p, TActor& actor) {
    auto& panel = p.panel->AddComponent<TPanel>();
    panel._actorModel = &actor;
    panel._offset = p.look.offset;
    panel._content = p.content;
    panel._sight = p.sight;
    auto& bar = p.panel->AddComponent<TBar>();
    bar._actorModel = &actor;
    bar._healthBar = p.health;
    bar._damageReceivedDisplayText = p.damageTemplate;
    bar._regenerationDisplayText = p.healTemplate;
}

/// The hero panel's own views: the mana bar, the experience bar and the level number.
void AddHeroPanelViews(const UnitPanel& p, const HeroPanelParts& parts,
                       Actor::Hero::VYR_Hero_Actor& hero);

/// Enables the panel: it joins the "HealthBarCanvas" and starts following its unit.
void ActivatePanel(const UnitPanel& panel);

}  // namespace VYR::Hud
