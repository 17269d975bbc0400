/*
 * Counts hits per target and turns enough of them into a burn. A projectile's hit event leads to
 * AddToControllList, which creates a record, refreshes it, or burns the target and drops the
 * record; a record's expiry event ends in the same removal. The record list and the expiry
 * subscriptions must change together, because the subscriptions are keyed by raw record pointers.
 */
#include "abilities/autoattack/VYR_Jelina_AutoAttack_Controller.h"

#include <algorithm>

#include "core/utilities/StateHashing.h"
#include "platform/log/log.h"

namespace VYR::Controllers::Abilities {

void VYR_Jelina_AutoAttack_Controller::Initialize() {
    VYR_Hero_RangeAutoAttack_Controller::Initialize();
    if (auto* passive = _passiveAbilityActor.Get()) passive->SetIsInitialized(true);
}

// Attack calls this just before Initiate, so the handler is in place before the projectile sets
// off. Pruning once per shot keeps the list from growing with every projectile fired.
void VYR_Jelina_AutoAttack_Controller::BeforeInitiate(
    Actor::Projectile::VYR_Projectile_Actor& projectile) {
    // Projectiles go away after their hit: drop the subscriptions of those already gone.
    std::erase_if(_hitSubscriptions, [](const platform::Subscription& s) { return !s.Active(); });
    _hitSubscriptions.push_back(projectile.OnHitTarget().Subscribe(
        [this](Actor::ITargettable* target) { AddToControllList(target); }));
}

void VYR_Jelina_AutoAttack_Controller::AddToControllList(Actor::ITargettable* target) {
    auto* passive = _passiveAbilityActor.Get();
    if (!target || !passive) return;
    const VYR_ETargetDescription kind = target->TargetDescription();
    if (kind == VYR_ETargetDescription::Minion || kind == VYR_ETargetDescription::Tower) return;
    auto it = std::find_if(_targetHitList.begin(), _targetHitList.end(),
                           [target](const auto& r) { return r->Key.Get() == target; });
    if (it == _targetHitList.end()) {
        auto record =
            std::make_unique<TargetHitTimed>(target, 1, passive->TimeToRemoveFromTracked, *this);
        // Taken before the move below. The record lives on the heap, so this address stays valid
        // when the vector grows or shifts.
        TargetHitTimed& added = *record;
        _targetHitList.push_back(std::move(record));
        _expirySubscriptions.emplace_back(
            &added, added.OnTimeExpired.Subscribe(
                        [this](TargetHitTimed& r) { RemoveTargetFromTracked(r); }));
        return;
    }
    TargetHitTimed& record = **it;
    record.ResetTimerToValue(passive->TimeToRemoveFromTracked);
    record.UpdateHitCount();
    // With a MaxStackCount of 3, the first hit creates the record at 1, the second stops here at
    // 2, and the third goes on to the burn.
    if (record.HitCount < passive->MaxStackCount) return;
    platform::Log::Info(kBurnLog);
    passive->SetTargetToBurn(record.Key.Get());
    RemoveTargetFromTracked(record);
}

void VYR_Jelina_AutoAttack_Controller::RemoveTargetFromTracked(TargetHitTimed& record) {
    record.ResetState();
    // Matched by address, as stored in AddToControllList; an entry left behind would point at a
    // record that is freed later.
    std::erase_if(_expirySubscriptions, [&record](const auto& e) { return e.first == &record; });
    // Removing may run inside the record's own expiry event: keep it alive until that ends.
    auto it = std::find_if(_targetHitList.begin(), _targetHitList.end(),
                           [&record](const auto& r) { return r.get() == &record; });
    if (it == _targetHitList.end()) return;
    // This assignment frees the record retired before; the erase that follows only drops the
    // emptied pointer.
    _retired = std::move(*it);
    _targetHitList.erase(it);
}

void VYR_Jelina_AutoAttack_Controller::HashState(platform::StateHasher& h) const {
    VYR_Hero_RangeAutoAttack_Controller::HashState(h);
    // Records are hashed in list order, which is the order of their first hits, so that order is
    // part of the state.
    h.Add(static_cast<std::int64_t>(_targetHitList.size()));
    for (const auto& record : _targetHitList) {
        HashUnit(h, record->Key.Get());
        h.Add(record->HitCount);
        h.Add(record->Timer());
    }
}

}  // namespace VYR::Controllers::Abilities
