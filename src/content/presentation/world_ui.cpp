/*
 * Turns a unit's model into a floating panel with its colours, sizes and views. Every kind goes
 * through the same order: describe the look, build the panel, add the views, and activate it last.
 * Heroes take a longer path of their own for their extra rows and views, while minions, towers and
 * the monster share PresentPanel. Team colours are read from the model when the panel is built, so
 * the team must be set by then.
 */
#include "content/presentation/world_ui.h"

#include "content/presentation/palette.h"
#include "core/types/EnumNames.h"
#include "hud/worldui/ActorWorldUIViews.h"
#include "hud/worldui/HealthBarViews.h"
#include "hud/worldui/HeroViews.h"
#include "hud/worldui/UnitPanels.h"
#include "hud/worldui/VYR_HeroTargetInRange_View.h"
#include "platform/scene/world.h"

namespace VYR::Content {

namespace {

namespace W = Views::WorldUI;
using Hud::PanelLook;

// Above the hero figures (Adae's spear tip reaches 3).
constexpr float kHeroPanelHeight = 3.1f;
constexpr glm::vec4 kLocalFrame{0.85f, 0.68f, 0.2f, 0.95f};
constexpr glm::vec4 kOwnLoss{1.0f, 0.32f, 0.26f, 1.0f};

// Fields set only for the local player, the frame and the damage colour, otherwise keep the
// PanelLook defaults.
PanelLook HeroPanel(::Team team, bool localPlayer) {
    PanelLook look;
    look.fill = Palette::TeamColor(team);
    look.barSize = localPlayer ? glm::vec2(96.0f, 10.0f) : glm::vec2(80.0f, 8.0f);
    look.border = localPlayer ? 2.0f : 1.5f;
    if (localPlayer) look.back = kLocalFrame;
    // Reserves room for the mana and experience rows plus 2 units. The heights come from a default
    // HeroPanelLook, and PresentHeroWorldUi leaves them at those defaults; a change of height
    // there must be made here too.
    look.lowerRows = Hud::HeroPanelLook{}.manaHeight + Hud::HeroPanelLook{}.experienceHeight + 2.0f;
    look.offset = kHeroPanelHeight;
    look.numberFontSize = localPlayer ? 20 : 18;
    if (localPlayer) look.damageColor = kOwnLoss;
    return look;
}

/// The look of a unit's panel: its bar in `fill`, `bar` canvas units, framed by `border`,
/// `offset` world units above the unit, its numbers in `fontSize`.
PanelLook UnitPanel(glm::vec4 fill, glm::vec2 bar, float border, float offset, int fontSize) {
    // Leaves lowerRows at its default, since these panels get no rows from AddHeroPanelParts.
    PanelLook look;
    look.fill = fill;
    look.barSize = bar;
    look.border = border;
    look.offset = offset;
    look.numberFontSize = fontSize;
    return look;
}

/// Builds and enables a panel over `model` with the panel view TPanel and the bar view TBar;
/// returns the bar's fill.
template <class TPanel, class TBar, class TActor>
platform::ui::Image& PresentPanel(platform::GameObject& unit, TActor& model,
                                  const PanelLook& look) {
    // The views are attached before ActivatePanel, so they are in place when the panel is enabled.
    const Hud::UnitPanel panel = Hud::BuildUnitPanel(unit, look);
    Hud::AddPanelViews<TPanel, TBar>(panel, model);
    Hud::ActivatePanel(panel);
    return *panel.health;
}

}  // namespace

void PresentHeroWorldUi(platform::GameObject& hero, Actor::Hero::VYR_Hero_Actor& model,
                        ::Heroes kind, bool localPlayer) {
    // The hero's rows must exist before AddHeroPanelViews, which takes them as `parts`. The name
    // shown is the text of the hero enum value.
    const Hud::UnitPanel panel = Hud::BuildUnitPanel(hero, HeroPanel(model.Team(), localPlayer));
    Hud::HeroPanelLook look;
    look.name = std::string(ToString(kind));
    if (localPlayer) look.badgeRing = kLocalFrame;
    const Hud::HeroPanelParts parts = Hud::AddHeroPanelParts(panel, look);
    Hud::AddPanelViews<W::VYR_HeroWorldUI_View, W::VYR_HeroHealthBar_View>(panel, model);
    Hud::AddHeroPanelViews(panel, parts, model);
    Hud::ActivatePanel(panel);
    // Goes on the hero object itself, not on the panel, and is told whether this is the local
    // player.
    Hud::AddHeroViews(hero, localPlayer, Palette::kLocalPlayerRing);
    AddTargetPointerReference(hero, kHeroTargetRing);
}

platform::ui::Image& PresentMinionWorldUi(platform::GameObject& minion,
                                          Actor::Minion::VYR_Minion_Actor& model, float height) {
    // The offset grows with the minion: a height of 1.2 puts the panel at 1.65.
    return PresentPanel<W::VYR_MinionWorldUI_View, W::VYR_MinionHealthBar_View>(
        minion, model,
        UnitPanel(Palette::TeamColor(model.Team()), {40.0f, 5.0f}, 1.0f, height + 0.45f, 13));
}

platform::ui::Image& PresentTowerWorldUi(platform::GameObject& tower,
                                         Actors::Tower::VYR_Tower_Actor& model, float height,
                                         bool nexus) {
    // A tower 6 high has its panel at 7.2 and a nexus 4 high at 5.2; the nexus bar is also wider,
    // 110 against 90.
    return PresentPanel<W::VYR_TowerWorldUI_View, W::VYR_TowerHealthBar_View>(
        tower, model,
        UnitPanel(Palette::TeamColor(model.Team()),
                  nexus ? glm::vec2(110.0f, 9.0f) : glm::vec2(90.0f, 8.0f), 2.0f, height + 1.2f,
                  18));
}

void PresentMonsterWorldUi(platform::GameObject& monster,
                           Actor::RiverMonster::VYR_RiverMonster_Actor& model, float height) {
    // The fill is the monster's fixed purple instead of a team colour, and the returned image is
    // not needed here.
    PresentPanel<W::VYR_MonsterWorldUI_View, W::VYR_CongoHealthBar_View>(
        monster, model, UnitPanel(Palette::kRiverMonster, {100.0f, 8.0f}, 2.0f, height + 1.4f, 18));
    AddTargetPointerReference(monster, kMonsterTargetRing);
}

// The child's name is the key: if one is already there it keeps its size, even when `diameter`
// differs.
void AddTargetPointerReference(platform::GameObject& unit, float diameter) {
    if (unit.transform().Find(W::kTargetPointerReference)) return;
    platform::GameObject& reference =
        unit.world().CreateObject(W::kTargetPointerReference, &unit.transform());
    // Only x and z are scaled, as the ring lies on the ground. A diameter of 2.2 gives a ring 2.2
    // across, provided the unit itself is unscaled, because this is a local scale.
    reference.transform().SetLocalScale(glm::vec3(diameter, 1.0f, diameter));
}

}  // namespace VYR::Content
