/*
 * Ends the match once a nexus has died. Watch subscribes to each nexus and notes the sides that
 * fall, while LateUpdate finds nexuses not yet watched and announces the result a single time.
 * Leaving the verdict to LateUpdate lets both sides fall before it is reached.
 */
#include "content/match/game_manager.h"

#include <algorithm>

#include "platform/scene/game_object.h"

namespace VYR::Content {

GameManager* GameManager::Of(const platform::World& world) {
    platform::GameObject* o = world.Find(kObjectName);
    return o ? o->GetComponent<GameManager>() : nullptr;
}

void GameManager::Watch(Actor::ITargettable& nexus) {
    const ::Team side = nexus.Team();
    const std::size_t slot = side == ::Team::HEAVEN ? 0 : 1;
    _watching[slot] = true;
    _watches[slot] = nexus.OnIsAlive().Subscribe([this, side](bool alive) {
        if (alive || _ended) return;
        if (_fallen.empty()) _endTime = world().Time().Now();
        if (std::find(_fallen.begin(), _fallen.end(), side) == _fallen.end())
            _fallen.push_back(side);
    });
}

void GameManager::LateUpdate() {
    for (std::size_t slot = 0; slot < laneMaps.size(); ++slot)
        if (!_watching[slot] && laneMaps[slot])
            if (Actor::ITargettable* nexus = laneMaps[slot]->Nexus()) Watch(*nexus);
    if (_ended || _fallen.empty()) return;
    _ended = true;
    // With both sides in the list no winner is assigned, and gameEnded carries _winner as it
    // stood.
    if (_fallen.size() == 1) _winner = OpposingTeam(_fallen.front());
    if (platform::GameObject* canvas = gameOverCanvas.Get()) canvas->SetActive(true);
    gameEnded.Raise(_winner, _endTime);
}

}  // namespace VYR::Content
