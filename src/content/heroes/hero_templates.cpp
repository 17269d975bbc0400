/*
 * Turns a hero id and a control mode into an object template: a name plus a build function that
 * assembles the hero on an empty object. The shared assets are read once, when the template is
 * made, and the build function works from its own copies. Its steps are order-dependent, because
 * the model comes first and later kits look it up or use components added before them. A second,
 * smaller template builds only the model.
 */
#include "content/heroes/hero_templates.h"

#include "abilities/VYR_HeroAbilitiesWrapper_Controller.h"
#include "content/heroes/hero_ability_kit.h"
#include "content/heroes/hero_ai_kit.h"
#include "content/heroes/hero_autoattack_kit.h"
#include "content/heroes/hero_catalogue.h"
#include "content/heroes/hero_combat_kit.h"
#include "content/heroes/hero_movement_kit.h"
#include "content/heroes/hero_targeting_kit.h"
#include "factories/hero/VYR_HeroInitiator.h"
#include "platform/scene/game_object.h"

namespace VYR::Content {

namespace {
using Actor::Hero::VYR_Hero_Actor;

VYR_Hero_Actor& AddHeroModel(platform::GameObject& object, ::Heroes hero, HeroControl control) {
    // Anything but Player gets the AI model, so a Dummy is built on the same model class as an AI
    // hero.
    return CatalogueEntry(hero).kit->addModel(object, control != HeroControl::Player);
}

void AuthorModel(VYR_Hero_Actor& model, const HeroObjectSettings& s, HeroControl control) {
    model.SetAI(control != HeroControl::Player);
    model.SetIcon(s.Icon);
    model.SetSpeed(s.Speed);
    model.SetExperienceOnDeath(s.ExperienceOnDeath);
    model.SetGoldOnDeath(s.GoldOnDeath);
    // Knock-backs and pulls move heroes (Adae's dash strike, Jelina's wings and gravity eye).
    model.SetIsDisplaceable(true);
}
}  // namespace

std::string HeroTemplateName(::Heroes hero, HeroControl control) {
    // AI with a hero named Adae gives "AI_Hero_Adae"; Player is the fallback and gives
    // "Hero_Adae".
    const char* prefix = control == HeroControl::AI      ? "AI_Hero_"
                         : control == HeroControl::Dummy ? "Dummy_Hero_"
                                                         : "Hero_";
    return prefix + std::string(HeroName(hero));
}

platform::ObjectTemplate HeroObjectTemplate(const SharedAssets& assets, ::Heroes hero,
                                            HeroControl control) {
    const HeroContent content = assets.Hero(hero);
    Actor::Hero::VYR_HeroInitiator::Settings settings{
        assets.targettableMap,     content.data,      content.factory, assets.levelSystem,
        assets.heroSpawnPositions, assets.loadingData};
    platform::ObjectTemplate t;
    // Filled by position, so this list must follow the field order of HeroCombatAssets: death
    // event, spawn positions, level system, hero data, announcer data.
    const Combat::HeroCombatAssets combat{assets.deathEvent, assets.heroSpawnPositions,
                                          assets.levelSystem, content.data, assets.announcerData};
    const HeroAIAssets ai = HeroAIAssets::Of(assets);
    t.name = HeroTemplateName(hero, control);
    const HeroAbilityKitAssets abilities{assets.genericAbilities, assets.abilityEffects,
                                         assets.targettableMap, assets.heroSpawnPositions,
                                         assets.skillShot};
    const HeroKitEntry* kit = CatalogueEntry(hero).kit;
    // The function runs after this call has returned, so it captures by value; a reference to a
    // local or to the assets parameter could dangle. The copied shared pointers also keep their
    // assets alive as long as the template.
    t.build = [hero, control, object = content.object, settings, combat, content, abilities, kit,
               ai, targetMap = assets.targettableMap](platform::GameObject& o) {
        if (control == HeroControl::Player) o.SetTag("Player");
        VYR_Hero_Actor& model = AddHeroModel(o, hero, control);
        // Without object settings the model keeps its own defaults, and the AI flag is not set
        // here either.
        if (object) AuthorModel(model, *object, control);
        // Before the initiator: its enable teleports the hero through the navigation agent.
        Controllers::Movement::AddHeroMovementComponents(
            o, control == HeroControl::Player ? Controllers::Movement::HeroInputSource::LocalPlayer
                                              : Controllers::Movement::HeroInputSource::AI);
        // After movement: the chaser walks the hero through its agent and movement controller.
        Controllers::Attack::AddHeroTargetingComponents(o, targetMap);
        o.AddComponent<Actor::Hero::VYR_HeroInitiator>().Configure(settings);
        // After the initiator (see hero_combat_kit.h).
        Combat::AddHeroCombatComponents(o, combat);
        AddHeroAutoAttack(o, content, control);
        // Last: when it starts on an AI hero, every ability controller is listening.
        auto& wrapper =
            o.AddComponent<Controllers::Abilities::VYR_HeroAbilitiesWrapper_Controller>();
        wrapper.SetIsAI(control != HeroControl::Player);
        // Reads the model's auto-attacks, so it has to follow the auto-attack kit.
        wrapper.SetHeroAutoAttacks(model.AutoAttacks());
        // After the auto-attack: a kit may feed a passive from it (Jelina's Wind of Fire).
        if (content.kit) kit->addAbilities(o, model, wrapper, *content.kit, abilities);
        AddGenericAbilities(o, abilities);
        // A Dummy passes every other non-player test above, so it has the AI model and AI flags,
        // but it stops here and gets nothing that makes decisions.
        if (control == HeroControl::AI) AddHeroAIComponents(o, hero, ai);
    };
    return t;
}

platform::ObjectTemplate HeroUnitTemplate(::Heroes hero, const HeroContent& content) {
    platform::ObjectTemplate t;
    t.name = std::string("Unit_Hero_") + HeroName(hero);
    // The two control values differ on purpose: Player selects the plain model class, while AI in
    // the authoring step sets the AI flag to true. That flag is set only when object settings
    // exist.
    t.build = [hero, object = content.object](platform::GameObject& o) {
        // Nobody steers a factory-made hero until a controller claims it: AI-driven by default.
        VYR_Hero_Actor& model = AddHeroModel(o, hero, HeroControl::Player);
        if (object) AuthorModel(model, *object, HeroControl::AI);
    };
    return t;
}

std::vector<platform::ObjectTemplate> PlayableHeroTemplates(const SharedAssets& assets) {
    std::vector<platform::ObjectTemplate> templates;
    // The list follows the catalogue's order, one template per entry.
    for (const HeroCatalogueEntry& entry : HeroCatalogue())
        templates.push_back(HeroObjectTemplate(assets, entry.hero, HeroControl::Player));
    return templates;
}

}  // namespace VYR::Content
