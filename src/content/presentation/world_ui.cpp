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

PanelLook HeroPanel(::Team team, bool localPlayer) {
    PanelLook look;
    look.fill = Palette::TeamColor(team);
    look.barSize = localPlayer ? glm::vec2(96.0f, 10.0f) : glm::vec2(80.0f, 8.0f);
    look.border = localPlayer ? 2.0f : 1.5f;
    if (localPlayer) look.back = kLocalFrame;
    look.lowerRows = Hud::HeroPanelLook{}.manaHeight + Hud::HeroPanelLook{}.experienceHeight + 2.0f;
    look.offset = kHeroPanelHeight;
    look.numberFontSize = localPlayer ? 20 : 18;
    if (localPlayer) look.damageColor = kOwnLoss;
    return look;
}

}  // namespace

void PresentHeroWorldUi(platform::GameObject& hero, Actor::Hero::VYR_Hero_Actor& model,
                        ::Heroes kind, bool localPlayer) {
    const Hud::UnitPanel panel = Hud::BuildUnitPanel(hero, HeroPanel(model.Team(), localPlayer));
    Hud::HeroPanelLook look;
    look.name = std::string(ToString(kind));
    if (localPlayer) look.badgeRing = kLocalFrame;
    const Hud::HeroPanelParts parts = Hud::AddHeroPanelParts(panel, look);
    Hud::AddPanelViews<W::VYR_HeroWorldUI_View, W::VYR_HeroHealthBar_View>(panel, model);
    Hud::AddHeroPanelViews(panel, parts, model);
    Hud::ActivatePanel(panel);
    Hud::AddHeroViews(hero, localPlayer, Palette::kLocalPlayerRing);
    AddTargetPointerReference(hero, kHeroTargetRing);
}

platform::ui::Image& PresentMinionWorldUi(platform::GameObject& minion,
                                          Actor::Minion::VYR_Minion_Actor& model, float height) {
    PanelLook look;
    look.fill = Palette::TeamColor(model.Team());
    look.barSize = {40.0f, 5.0f};
    look.border = 1.0f;
    look.offset = height + 0.45f;
    look.numberFontSize = 13;
    const Hud::UnitPanel panel = Hud::BuildUnitPanel(minion, look);
    Hud::AddPanelViews<W::VYR_MinionWorldUI_View, W::VYR_MinionHealthBar_View>(panel, model);
    Hud::ActivatePanel(panel);
    return *panel.health;
}

platform::ui::Image& PresentTowerWorldUi(platform::GameObject& tower,
                                         Actors::Tower::VYR_Tower_Actor& model, float height,
                                         bool nexus) {
    PanelLook look;
    look.fill = Palette::TeamColor(model.Team());
    look.barSize = nexus ? glm::vec2(110.0f, 9.0f) : glm::vec2(90.0f, 8.0f);
    look.border = 2.0f;
    look.offset = height + 1.2f;
    look.numberFontSize = 18;
    const Hud::UnitPanel panel = Hud::BuildUnitPanel(tower, look);
    Hud::AddPanelViews<W::VYR_TowerWorldUI_View, W::VYR_TowerHealthBar_View>(panel, model);
    Hud::ActivatePanel(panel);
    return *panel.health;
}

void PresentMonsterWorldUi(platform::GameObject& monster,
                           Actor::RiverMonster::VYR_RiverMonster_Actor& model, float height) {
    PanelLook look;
    look.fill = Palette::kRiverMonster;
    look.barSize = {100.0f, 8.0f};
    look.border = 2.0f;
    look.offset = height + 1.4f;
    look.numberFontSize = 18;
    const Hud::UnitPanel panel = Hud::BuildUnitPanel(monster, look);
    Hud::AddPanelViews<W::VYR_MonsterWorldUI_View, W::VYR_CongoHealthBar_View>(panel, model);
    Hud::ActivatePanel(panel);
    AddTargetPointerReference(monster, kMonsterTargetRing);
}

void AddTargetPointerReference(platform::GameObject& unit, float diameter) {
    if (unit.transform().Find(W::kTargetPointerReference)) return;
    platform::GameObject& reference =
        unit.world().CreateObject(W::kTargetPointerReference, &unit.transform());
    reference.transform().SetLocalScale(glm::vec3(diameter, 1.0f, diameter));
}

}  // namespace VYR::Content
