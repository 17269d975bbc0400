/*
 * Works in two stages: `_heroLoaded` calls Bind, which subscribes Write to the local hero, and
 * each event then makes Write read all four numbers afresh.
 */
#include "hud/panels/score/VYR_KDA_View.h"

#include <string>

#include "hud/texts/HudTexts.h"

namespace VYR::Hud {

void VYR_KDA_View::OnEnable() {
    _heroLoaded.Follow(_loadingData, [this] { Bind(); });
}

void VYR_KDA_View::OnDisable() {
    _heroLoaded.Reset();
    _kdaChanged = platform::Subscription();
}

void VYR_KDA_View::Bind() {
    Actor::Hero::VYR_Hero_Actor* hero = _loadingData->LocalPlayerActor();
    // The assignment replaces an earlier subscription, so binding again does not leave two;
    // without a hero it becomes empty.
    _kdaChanged =
        hero ? hero->OnKDAChanged().Subscribe([this] { Write(); }) : platform::Subscription();
}

void VYR_KDA_View::Write() const {
    const Actor::Hero::VYR_Hero_Actor* hero = _loadingData->LocalPlayerActor();
    if (!hero) return;
    WriteText(_kills, std::to_string(hero->HeroKills()));
    WriteText(_deaths, std::to_string(hero->Deaths()));
    WriteText(_assists, std::to_string(hero->HeroAssists()));
    WriteText(_minionKills, std::to_string(hero->MinionKills()));
}

}  // namespace VYR::Hud
