/*
 * Turns an announced death into a title with two portraits and a localized line, shown for a fixed
 * time. OnEventRaised sets the dead unit's portrait and picks an Announce method by the unit's
 * kind; that method chooses the killer and the key, and ShowTitle then displays the result. The
 * local team is asked for at each death, because it can change from the chosen team to the spawned
 * hero's. The first-blood flag carries over from one death to the next.
 */
#include "hud/announcer/VYR_DeathAnouncement_View.h"

#include "core/constants/VYR_GameplayMessagesConstantes.h"
#include "core/interfaces/IHeroFighter.h"
#include "hud/announcer/BannerAnimation.h"
#include "hud/announcer/LocalPlayerSide.h"
#include "platform/log/log.h"

namespace VYR::Hud {

void VYR_DeathAnouncement_View::OnEventRaised(Actor::IFighter* deadUnit) {
    if (!deadUnit) {
        platform::Log::Warning(gameObject().Name() + ": a death was announced without a unit");
        return;
    }
    if (platform::ui::Image* dead = _deadUnitThumbnail.Get()) dead->SetSprite(deadUnit->Icon());
    switch (deadUnit->TargetDescription()) {
        case VYR_ETargetDescription::Hero:
            AnnounceHero(*deadUnit);
            break;
        case VYR_ETargetDescription::Monster:
            AnnounceMonster(*deadUnit);
            break;
        case VYR_ETargetDescription::Tower:
            AnnounceTower(*deadUnit);
            break;
        default:
            break;
    }
    StartRoutine(platform::Segment::Physics, ShowTitle());
}

void VYR_DeathAnouncement_View::AnnounceHero(Actor::IFighter& dead) {
    // The death channel carries any fighter; only a hero keeps the list of who hit it.
    auto* hero = dynamic_cast<Actor::IHeroFighter*>(&dead);
    if (!hero || hero->EnemiesThatHitMe().empty()) return;
    // The last entry in the list decides. A hero there makes it a kill; another kind of unit, or a
    // fighter that no longer exists, makes it an execution, shown with LastAttacker's portrait.
    const auto& last = hero->EnemiesThatHitMe().back();
    Actor::IFighter* fighter = last ? last->Fighter.Get() : nullptr;
    if (fighter && fighter->TargetDescription() == VYR_ETargetDescription::Hero)
        AnnounceKill(dead, *fighter);
    else
        AnnounceExecution(dead, dead.LastAttacker());
}

void VYR_DeathAnouncement_View::AnnounceKill(Actor::IFighter& dead, Actor::IFighter& killer) {
    SetKiller(&killer);
    const S_DeathAnouncementTranslationKeys& k = _translationKeys;
    // First blood outranks the other titles and is used up by the first hero killed by a hero.
    // Executions, monsters and towers leave the flag alone, so first blood is still open after a
    // hero is executed.
    if (!_isFirstBloodCompleted) {
        _isFirstBloodCompleted = true;
        SetKey(k.Firstblood);
    } else if (IsLocalHero(dead)) {
        SetKey(k.LocalHeroDeath);
    } else if (dead.Team() == LocalPlayerTeam(_loadingData.get())) {
        SetKey(k.AllyDeath);
    } else if (IsLocalHero(killer)) {
        SetKey(k.EnemyKilled);
    } else {
        SetKey(k.EnemyDeath);
    }
}

void VYR_DeathAnouncement_View::AnnounceExecution(Actor::IFighter& dead, Actor::IFighter* killer) {
    SetKiller(killer);
    const S_DeathAnouncementTranslationKeys& k = _translationKeys;
    if (IsLocalHero(dead))
        SetKey(k.LocalHeroExecuted);
    else if (dead.Team() == LocalPlayerTeam(_loadingData.get()))
        SetKey(k.AllyExecuted);
    else
        SetKey(k.EnemyExecuted);
}

void VYR_DeathAnouncement_View::AnnounceMonster(Actor::IFighter& dead) {
    Actor::IFighter* killer = dead.LastAttacker();
    SetKiller(killer);
    // The killer's team decides here, not the monster's; with no killer the enemy key is used.
    SetKey(killer && killer->Team() == LocalPlayerTeam(_loadingData.get())
               ? _translationKeys.AllyKilledMonster
               : _translationKeys.EnemyKilledMonster);
}

void VYR_DeathAnouncement_View::AnnounceTower(Actor::IFighter& dead) {
    SetKiller(dead.LastAttacker());
    // The tower's own team decides, so a fallen tower of the local team gives AllyTowerDeath
    // whoever brought it down.
    SetKey(dead.Team() == LocalPlayerTeam(_loadingData.get()) ? _translationKeys.AllyTowerDeath
                                                              : _translationKeys.EnemyTowerDeath);
}

void VYR_DeathAnouncement_View::SetKiller(const Actor::IFighter* killer) {
    platform::ui::Image* image = _killerUnitThumbnail.Get();
    if (!image) return;
    // No killer (a death by no one's hand): no portrait rather than an empty frame's rectangle.
    const std::string icon = killer ? killer->Icon() : std::string();
    image->SetSprite(icon);
    // Set both ways because one image serves successive deaths: a portrait hidden for a death
    // without a killer must come back for the next.
    image->gameObject().SetActive(!icon.empty());
}

void VYR_DeathAnouncement_View::SetKey(const std::string& key) {
    if (platform::ui::LocalizedText* title = _localizedTitleText.Get())
        title->SetEntry(kAnnouncerTable, key);
}

bool VYR_DeathAnouncement_View::IsLocalHero(const Actor::IFighter& unit) const {
    const Actor::Hero::VYR_Hero_Actor* local =
        _loadingData ? _loadingData->LocalPlayerActor() : nullptr;
    // Identity is by address. The hero is converted to its IFighter base first, since that part of
    // an object with several bases can lie at a different address.
    return local && static_cast<const Actor::IFighter*>(local) == &unit;
}

platform::Routine VYR_DeathAnouncement_View::ShowTitle() {
    if (platform::GameObject* title = _titleContainer.Get()) {
        title->SetActive(true);
        // Played explicitly because activating a title that is still showing does not enable it
        // again, so a new death would otherwise not restart the fade.
        if (auto* animation = title->GetComponent<BannerAnimation>()) animation->Play();
    }
    co_await platform::WaitSeconds{
        static_cast<float>(VYR_GameplayMessagesConstantes::DeathAnouncementDuration)};
    // The reference is read again because the title may have been destroyed during the wait.
    if (platform::GameObject* title = _titleContainer.Get()) title->SetActive(false);
}

}  // namespace VYR::Hud
