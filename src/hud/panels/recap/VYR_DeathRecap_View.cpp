/*
 * Fills and opens the recap when the death channel names the local hero, and empties it when that
 * hero lives again. A death writes the damage sums, adds an entry per enemy name, shows the panel
 * and subscribes to the revival, which leads to Clear. _entries and _addedActors grow together and
 * are emptied together.
 */
#include "hud/panels/recap/VYR_DeathRecap_View.h"

#include <algorithm>

#include "hud/panels/recap/DamageByType.h"
#include "hud/texts/HudTexts.h"
#include "platform/scene/world.h"

namespace VYR::Hud {

void VYR_DeathRecap_View::OnEventRaised(Actor::IFighter* deadUnit) {
    Actor::Hero::VYR_Hero_Actor* hero = _loadingData ? _loadingData->LocalPlayerActor() : nullptr;
    // The channel carries other deaths too; just the local hero's own passes.
    if (!deadUnit || !hero || deadUnit->TargetDescription() != VYR_ETargetDescription::Hero ||
        deadUnit != static_cast<Actor::IFighter*>(hero))
        return;
    const DamageSums sums = SumDamageByType(hero->DamageTakenInCombat());
    const auto sum = [&sums](EDamageType type) {
        return std::to_string(sums[static_cast<std::size_t>(type)]);
    };
    WriteText(_physicalDamageTMP, sum(EDamageType::PHYSICAL));
    WriteText(_magicalDamageTMP, sum(EDamageType::MAGICAL));
    WriteText(_trueDamageTMP, sum(EDamageType::TRUE));
    platform::GameObject* container = _killersContainer.Get();
    for (const auto& entry : hero->EnemiesThatHitMe()) {
        const Actor::IFighter* enemy = entry ? entry->Fighter.Get() : nullptr;
        // An enemy that no longer resolves, or a missing container or template, costs the list an
        // entry but not the sums.
        if (!enemy || !container || !_killerContent) continue;
        const std::string& name = enemy->ActorName();
        // Duplicates are judged by name, so a second hit record under a listed name adds nothing.
        if (std::find(_addedActors.begin(), _addedActors.end(), name) != _addedActors.end())
            continue;
        VYR_HeroKillerDescription_View& view = _killerContent(*container);
        // Set before Init, which is given just the icon and the name.
        view._team = enemy->Team();
        view.Init(enemy->Icon(), name);
        _entries.emplace_back(&view);
        _addedActors.push_back(name);
    }
    if (platform::GameObject* panel = _deathRecapContainer.Get()) panel->SetActive(true);
    // Assigning replaces the subscription of an earlier death, so one revival clears once.
    _revival = hero->OnIsAlive().Subscribe([this](bool alive) {
        if (alive) Clear();
    });
}

std::vector<VYR_HeroKillerDescription_View*> VYR_DeathRecap_View::Entries() const {
    std::vector<VYR_HeroKillerDescription_View*> out;
    // Entries whose view is gone are skipped, so the result can be shorter than _entries.
    for (const auto& entry : _entries)
        if (VYR_HeroKillerDescription_View* view = entry.Get()) out.push_back(view);
    return out;
}

void VYR_DeathRecap_View::Clear() {
    for (const auto& entry : _entries)
        if (VYR_HeroKillerDescription_View* view = entry.Get()) world().Destroy(view->gameObject());
    _entries.clear();
    _addedActors.clear();
    if (platform::GameObject* panel = _deathRecapContainer.Get()) panel->SetActive(false);
    // Clear runs inside this subscription's own callback, so dropping it is the last step.
    _revival = platform::Subscription();
}

}  // namespace VYR::Hud
