/*
 * Fills a hero from shared assets each time its object is enabled. Awake looks up the hero model,
 * which InitializeHero then needs; it checks its inputs, pushes the numbers through the model's
 * setters, and ends with placement, registration and camera. Enabling the object again repeats it
 * all, so level, health and gold return to their starting values.
 */
#include "factories/hero/VYR_HeroInitiator.h"

#include "core/constants/VYR_GameplayConstants.h"
#include "factories/hero/HeroPlacement.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"

namespace VYR::Actor::Hero {

void VYR_HeroInitiator::Awake() {
    _heroActor = GetComponent<VYR_Hero_Actor>();
}

void VYR_HeroInitiator::InitializeHero() {
    VYR_Hero_Actor* hero = _heroActor.Get();
    const Settings& s = _settings;
    // Every asset used below is checked before the first setter runs, so a missing one leaves the
    // hero unchanged rather than half filled.
    if (!hero || !s.HeroDataTemplate || !s.LevelSystem || !s._loadingData || !s.SpawnPositions ||
        !s._targetMap) {
        platform::Log::Error("VYR_HeroInitiator on \"" + gameObject().Name() +
                             "\": hero model or authored assets missing, hero not initialized");
        return;
    }
    const Factory::VYR_SO_HeroDataTemplate& t = *s.HeroDataTemplate;
    const VYR::Factory::SDamageableTemplate& h = t.DamageableTemplate;
    // Read once, so the hero's team, spawn point and camera agree.
    const ::Team team = s._loadingData->SelectedTeam;

    // 1-4: identity and level.
    hero->SetActorName(t.HeroName);
    hero->SetTeam(team);
    hero->SetTargetDescription(h.TargetDescription);
    hero->SetCurrentLevel(VYR_GameplayConstants::heroStartingLevel);
    hero->SetMaxLevel(s.LevelSystem->MaxLevel());
    // 5: defences and regeneration (silent).
    hero->SetMentalDefense(h.MentalDefense);
    hero->SetCrowdControlResistance(h.CrowdControlResistance);
    hero->SetCourage(h.Courage);
    hero->SetPhysicalDefense(h.PhysicalDefense);
    hero->SetMagicalDefense(h.MagicalDefense);
    hero->SetHitPointRegeneration(h.HitPointRegeneration);
    hero->SetHitPointRegenerationInterval(h.HitPointRegenerationDelay);
    // 6-9: health, gold, attack, mana.
    hero->SetIsInvulnerable(h.IsInvulnerable);
    hero->SetMaxHitPoint(h.MaxHitPoint);
    hero->SetHitPoint(h.MaxHitPoint);
    hero->SetCurrentGold(VYR_GameplayConstants::defaultStartingGold);
    Factory::ApplyDamageDealerTemplate(*hero, t.DamageDealerTemplate);
    // Takes the whole template because HasMana, which decides whether anything is applied, sits
    // beside the mana record.
    Factory::ApplyManaUserTemplate(*hero, t);
    // 10-11: place and register.
    Placement::TeleportCharacter(*hero, s.SpawnPositions->GetSpawnPosition(team, transform()));
    s._targetMap->AddTarget(gameObject(), hero);
    // 12: the local player's camera.
    if (!hero->AI()) Placement::InitializeCamera(*hero, team);
}

}  // namespace VYR::Actor::Hero
