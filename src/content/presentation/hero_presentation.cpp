/*
 * Dresses a hero object by calling the figure, world UI, death look and stealth helpers in turn.
 * The HeroDeathLook component doubles as the mark that a hero has been dressed, which is what
 * makes a second call return early.
 */
#include "content/presentation/hero_presentation.h"

#include "content/heroes/hero_catalogue.h"
#include "content/presentation/hero_death_look.h"
#include "content/presentation/hero_figure.h"
#include "content/presentation/unit_presentation.h"
#include "content/presentation/world_ui.h"
#include "platform/scene/world.h"

namespace VYR::Content {

namespace {

// Gives null when the unit has no child of that name.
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
    if (!model || hero.GetComponent<HeroDeathLook>()) return;  // not a hero, or dressed already
    const ::Heroes kind = HeroKindOf(*model);
    const UnitLook look = HeroLook(kind, model->Team(), localPlayer);
    AddHeroFigure(hero, kind, look);

    PresentHeroWorldUi(hero, *model, kind, localPlayer);
    // Has to follow AddHeroFigure, which brings the ground ring and minimap icon looked up here by
    // name.
    hero.AddComponent<HeroDeathLook>().Watch(*model,
                                             {Child(hero, kGroundRing), Child(hero, kMinimapIcon)});
    AddHeroStealthView(hero, viewerSide);
}

}  // namespace VYR::Content
