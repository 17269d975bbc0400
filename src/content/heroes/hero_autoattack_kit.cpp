/*
 * Builds a hero's auto-attack objects from its authored definition and, for the player, the
 * ability bar input. AddHeroAutoAttack creates the projectile origin and the attack model, then
 * adds the controller that the definition's kind asks for, filled in by Configure. An optional
 * priority switch is pointed at that controller. The hero receives the finished list in one call
 * at the end.
 */
#include "content/heroes/hero_autoattack_kit.h"

#include "abilities/autoattack/VYR_Hero_AutoAttack_TargetPrioritySwitch_Controller.h"
#include "abilities/autoattack/VYR_Hero_RangeSlashAttack_Controller.h"
#include "abilities/autoattack/VYR_Jelina_AutoAttack_Controller.h"
#include "actors/abilities/AbilityInputSlots.h"
#include "actors/abilities/VYR_Hero_RangeAutoAttack_Actor.h"
#include "input/abilities/VYR_Hero_AbilityInput_Controller.h"
#include "platform/log/assert.h"

namespace VYR::Content {

namespace {
using namespace Controllers::Abilities;
using Actor::Hero::VYR_Hero_Actor;

// Fills the values that all three kinds take alike. It returns the concrete type, which lets the
// Jelina case go on to set its passive.
template <class C>
C& Configure(C& controller, const AutoAttackDefinition& d, const HeroContent& content,
             platform::GameObject& origin) {
    controller._maxCombo = d.maxCombo;
    controller._animationDuration = d.animationDuration;
    controller._damageApplicationDelay = d.damageApplicationDelay;
    controller.launch._projectile = content.autoAttackProjectile;
    controller.launch._projectileOrigin = &origin;
    return controller;
}

/// Every slot a button of the bar may have.
std::vector<std::shared_ptr<const VYR_SO_AbilityInput>> BarSlots() {
    std::vector<std::shared_ptr<const VYR_SO_AbilityInput>> slots;
    // Walks the enum by value from C1 through C3_SUB_2 inclusive, so an input type inserted
    // between them joins the bar by itself. The four types after the loop are added by name.
    for (int s = static_cast<int>(VYR_EAbilityInputType::C1);
         s <= static_cast<int>(VYR_EAbilityInputType::C3_SUB_2); ++s)
        slots.push_back(Actors::Abilities::AbilityInputSlot(static_cast<VYR_EAbilityInputType>(s)));
    for (VYR_EAbilityInputType s : {VYR_EAbilityInputType::AA, VYR_EAbilityInputType::S,
                                    VYR_EAbilityInputType::T, VYR_EAbilityInputType::M})
        slots.push_back(Actors::Abilities::AbilityInputSlot(s));
    return slots;
}
}  // namespace

void AddHeroAutoAttack(platform::GameObject& o, const HeroContent& content, HeroControl control) {
    auto* hero = o.GetComponent<VYR_Hero_Actor>();
    if (!VYR_ASSERT(hero, "a hero auto-attack needs a VYR_Hero_Actor on \"" + o.Name() + "\""))
        return;
    // Comes before the check for an authored attack, so a player hero without one still gets its
    // ability input.
    if (control == HeroControl::Player)
        o.AddComponent<Input::VYR_Hero_AbilityInput_Controller>()._inputSOs = BarSlots();
    const AutoAttackDefinition* d = content.autoAttack.get();
    if (!d) return;

    platform::World& world = o.world();
    platform::GameObject& origin = world.CreateObject("ProjectileOrigin", &o.transform());
    origin.transform().SetLocalPosition({0.0f, kProjectileOriginHeight, 0.0f});
    platform::GameObject& attack = world.CreateObject("AutoAttack", &o.transform());
    auto& model = attack.AddComponent<Actors::Abilities::VYR_Hero_RangeAutoAttack_Actor>();
    model.ApplyAuthoring(d->ability.data, "abilities/autoattacks.json: " + d->ability.name);
    model.SetHeroActor(hero);
    VYR_Abs_HeroAutoAttack_Controller* main = nullptr;
    // Each case leaves main pointing at its controller through the base type; the priority switch
    // further down needs it, so that block must stay after this one.
    switch (d->kind) {
        case AutoAttackKind::Range:
            main = &Configure(attack.AddComponent<VYR_Hero_RangeAutoAttack_Controller>(), *d,
                              content, origin);
            break;
        case AutoAttackKind::RangeSlash:
            main = &Configure(attack.AddComponent<VYR_Hero_RangeSlashAttack_Controller>(), *d,
                              content, origin);
            break;
        case AutoAttackKind::Jelina: {
            // The passive is set up before the controller that points to it. It hangs under
            // AutoAttack rather than the hero and is not put in the attacks list.
            platform::GameObject& passive = world.CreateObject("WindOfFire", &attack.transform());
            auto& wind = passive.AddComponent<Actors::Abilities::VYR_Jelina_WindOfFire_Actor>();
            wind.SetHeroActor(hero);
            wind.SetType(EHeroAbilityType::PASSIVE);
            wind.TimeToRemoveFromTracked = d->windOfFire.timeToRemoveFromTracked;
            wind.MaxStackCount = d->windOfFire.maxStackCount;
            auto& jelina = Configure(attack.AddComponent<VYR_Jelina_AutoAttack_Controller>(), *d,
                                     content, origin);
            jelina._passiveAbilityActor = &wind;
            main = &jelina;
            break;
        }
    }
    HeroAbilityList attacks{platform::Ref<Actors::Abilities::VYR_Abs_HeroAbility_Actor>(&model)};
    if (d->prioritySwitch) {
        // After the auto-attack in the list: the AI heroes' loop swings the first one.
        platform::GameObject& sw = world.CreateObject("TargetPrioritySwitch", &o.transform());
        // Reuses the range attack's model class with its own authored data. No Configure call is
        // made for it: its controller is given main instead of combo, timing and projectile
        // values.
        auto& switchModel = sw.AddComponent<Actors::Abilities::VYR_Hero_RangeAutoAttack_Actor>();
        switchModel.ApplyAuthoring(d->prioritySwitch->data,
                                   "abilities/autoattacks.json: " + d->prioritySwitch->name);
        switchModel.SetHeroActor(hero);
        sw.AddComponent<VYR_Hero_AutoAttack_TargetPrioritySwitch_Controller>()
            ._mainAutoAttackController = main;
        attacks.emplace_back(&switchModel);
    }
    // Handed over once the optional second entry is in, so the hero gets the whole list at once.
    hero->SetAutoAttacks(std::move(attacks));
}

}  // namespace VYR::Content
