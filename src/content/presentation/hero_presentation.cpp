#include "content/presentation/hero_presentation.h"

#include "content/heroes/hero_catalogue.h"
#include "content/presentation/health_bar.h"
#include "content/presentation/hero_ability_views.h"
#include "content/presentation/hero_death_look.h"
#include "content/presentation/hero_figure.h"
#include "content/presentation/hero_name_plate.h"
#include "content/presentation/unit_presentation.h"
#include "platform/scene/world.h"

namespace VYR::Content {

namespace {
// Above the figures (Adae's spear tip reaches 3), under the stealth icon's old place.
constexpr HealthBarLook kHeroBar{1.5f, 0.18f, 3.1f};
// The plate's centre above the bar's.
constexpr float kPlateAltitude = 0.42f;

platform::GameObject* Child(platform::GameObject& unit, const char* name) {
    platform::Transform* t = unit.transform().Find(name);
    return t ? &t->gameObject() : nullptr;
}
}  // namespace

::Heroes HeroKindOf(const Actor::Hero::VYR_Hero_Actor& hero) {
    return HeroOfModel(hero);
}

void PresentHero(platform::GameObject& hero, bool localPlayer, std::optional<::Team> viewerSide) {
    auto* model = hero.GetComponent<Actor::Hero::VYR_Hero_Actor>();
    if (!model || hero.GetComponent<UnitHealthBar>()) return;  // not a hero, or dressed already
    const ::Heroes kind = HeroKindOf(*model);
    const UnitLook look = HeroLook(kind, model->Team(), localPlayer);
    AddHeroFigure(hero, kind, look);

    // Before the stealth view, which fades (or hides, for the enemy) every mesh it finds.
    auto& bar = hero.AddComponent<UnitHealthBar>(kHeroBar);
    bar.Build(hero, *model);
    auto& plate = hero.AddComponent<HeroNamePlate>();
    plate.Build(*bar.Bar(), *model, kind, kPlateAltitude);
    hero.AddComponent<HeroDeathLook>().Watch(
        *model, {bar.Bar(), Child(hero, kGroundRing), Child(hero, kMinimapIcon)});
    AddHeroStealthView(hero, viewerSide);
    AddHeroAbilityViews(hero, kind, model->Team());
}

}  // namespace VYR::Content
