#include "content/heroes/hero_templates.h"

#include "abilities/VYR_HeroAbilitiesWrapper_Controller.h"
#include "actors/hero/VYR_AI_Hero_Actor.h"
#include "actors/hero/VYR_AI_Hero_Jelina_Actor.h"
#include "actors/hero/VYR_Hero_Jelina_Actor.h"
#include "content/heroes/hero_ability_kit.h"
#include "content/heroes/hero_ai_kit.h"
#include "content/heroes/hero_autoattack_kit.h"
#include "content/heroes/hero_combat_kit.h"
#include "content/heroes/hero_movement_kit.h"
#include "content/heroes/hero_targeting_kit.h"
#include "content/heroes/jelina_kit_objects.h"
#include "factories/hero/VYR_HeroInitiator.h"
#include "platform/scene/game_object.h"

namespace VYR::Content {

namespace {
using Actor::Hero::VYR_Hero_Actor;

VYR_Hero_Actor& AddHeroModel(platform::GameObject& object, ::Heroes hero, HeroControl control) {
    using namespace Actor::Hero;
    const bool ai = control != HeroControl::Player;
    if (hero == ::Heroes::Jelina)
        return ai ? static_cast<VYR_Hero_Actor&>(object.AddComponent<VYR_AI_Hero_Jelina_Actor>())
                  : object.AddComponent<VYR_Hero_Jelina_Actor>();
    return ai ? static_cast<VYR_Hero_Actor&>(object.AddComponent<VYR_AI_Hero_Actor>())
              : object.AddComponent<VYR_Hero_Actor>();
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
    const Combat::HeroCombatAssets combat{assets.deathEvent, assets.heroSpawnPositions,
                                          assets.levelSystem, content.data};
    const HeroAIAssets ai = HeroAIAssets::Of(assets);
    t.name = HeroTemplateName(hero, control);
    const HeroAbilityKitAssets abilities{assets.genericAbilities,   assets.adaeAbilities,
                                         assets.abilityEffects,     assets.targettableMap,
                                         assets.heroSpawnPositions, assets.skillShot};
    const JelinaKitAssets jelinaKit{assets.jelinaKit, assets.targettableMap, assets.abilityEffects};
    t.build = [hero, control, object = content.object, settings, combat, content, abilities,
               jelinaKit, ai, targetMap = assets.targettableMap](platform::GameObject& o) {
        if (control == HeroControl::Player) o.SetTag("Player");
        VYR_Hero_Actor& model = AddHeroModel(o, hero, control);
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
        wrapper.SetHeroAutoAttacks(model.AutoAttacks());
        // After the auto-attack: her Wind of Fire is the passive model her auto-attack feeds.
        // One template builds both kinds; only Jelina's model has the passive to wire.
        if (auto* jelina = dynamic_cast<Actor::Hero::VYR_Hero_Jelina_Actor*>(&model))
            AddJelinaKit(o, *jelina, wrapper, jelinaKit);
        AddHeroAbilities(o, hero, abilities);
        if (control == HeroControl::AI) AddHeroAIComponents(o, hero, ai);
    };
    return t;
}

platform::ObjectTemplate HeroUnitTemplate(::Heroes hero, const HeroContent& content) {
    platform::ObjectTemplate t;
    t.name = std::string("Unit_Hero_") + HeroName(hero);
    t.build = [hero, object = content.object](platform::GameObject& o) {
        // Nobody steers a factory-made hero until a controller claims it: AI-driven by default.
        VYR_Hero_Actor& model = AddHeroModel(o, hero, HeroControl::Player);
        if (object) AuthorModel(model, *object, HeroControl::AI);
    };
    return t;
}

std::vector<platform::ObjectTemplate> PlayableHeroTemplates(const SharedAssets& assets) {
    return {HeroObjectTemplate(assets, ::Heroes::Adae, HeroControl::Player),
            HeroObjectTemplate(assets, ::Heroes::Jelina, HeroControl::Player)};
}

}  // namespace VYR::Content
