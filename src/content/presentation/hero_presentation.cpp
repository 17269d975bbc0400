#include "content/presentation/hero_presentation.h"

#include "actors/hero/VYR_Hero_Jelina_Actor.h"
#include "content/presentation/health_bar.h"
#include "content/presentation/unit_presentation.h"

namespace VYR::Content {

namespace {
// Above the 2-unit body, under the stealth icon.
constexpr HealthBarLook kHeroBar{1.5f, 0.18f, 2.3f};
}  // namespace

::Heroes HeroKindOf(const Actor::Hero::VYR_Hero_Actor& hero) {
    return dynamic_cast<const Actor::Hero::VYR_Hero_Jelina_Actor*>(&hero) ? ::Heroes::Jelina
                                                                          : ::Heroes::Adae;
}

void PresentHero(platform::GameObject& hero, bool localPlayer, std::optional<::Team> viewerSide) {
    auto* model = hero.GetComponent<Actor::Hero::VYR_Hero_Actor>();
    if (!model) return;
    AddUnitPresentation(hero, HeroLook(HeroKindOf(*model), model->Team(), localPlayer));
    // Before the stealth view, which fades (or hides, for the enemy) every mesh it finds.
    if (!hero.GetComponent<UnitHealthBar>())
        hero.AddComponent<UnitHealthBar>(kHeroBar).Build(hero, *model);
    AddHeroStealthView(hero, viewerSide);
}

}  // namespace VYR::Content
