/*
 * Ties a tower's targetable flag to its predecessor's life through two chained subscriptions: a
 * link change, heard while enabled, starts the one to the predecessor.
 */
#include "lanes/tower/VYR_TowerDamageable_Controller.h"

namespace VYR::Controllers::Tower {

void VYR_TowerDamageable_Controller::Awake() {
    if (!_towerActor) _towerActor = GetComponent<Actors::Tower::VYR_Tower_Actor>();
}

void VYR_TowerDamageable_Controller::OnEnable() {
    if (auto* tower = _towerActor.Get())
        Listen(tower->OnPreviousTowerChange(), [this] { FollowPreviousTower(); });
}

void VYR_TowerDamageable_Controller::OnDisable() {
    // Made with Subscribe rather than Listen, so it is dropped by hand.
    _previousTowerAlive.Reset();
}

void VYR_TowerDamageable_Controller::FollowPreviousTower() {
    auto* tower = _towerActor.Get();
    Actor::ITargettable* previous = tower ? tower->PreviousTower() : nullptr;
    // Without a predecessor the flag stays as it is.
    if (!previous) return;
    tower->SetIsTargettable(false);
    _previousTowerAlive = previous->OnIsAlive().Subscribe([this](bool alive) {
        if (auto* t = _towerActor.Get(); t && !alive) t->SetIsTargettable(true);
    });
}

}  // namespace VYR::Controllers::Tower
