/*
 * Binds a key that takes a quarter of the maximum hit points from the first living river monster
 * found. The key map is live only while the component is enabled.
 */
#include "content/play/river_monster_key.h"

#include <algorithm>

#include "actors/monster/VYR_RiverMonster_Actor.h"
#include "platform/input/input_system.h"
#include "platform/scene/world.h"

namespace VYR::Content {

bool RiverMonsterKey::Strike() {
    for (auto* monster : world().FindComponents<Actor::RiverMonster::VYR_RiverMonster_Actor>()) {
        if (!monster->IsAlive()) continue;
        platform::GameObject* from = hero.Get();
        // The attacker is recorded before the hit points drop, so reactions to the loss can
        // already see it.
        if (auto* attacker = from ? from->GetComponent<Actor::IFighter>() : nullptr)
            monster->SetLastAttacker(attacker);
        // With a maximum of 1000 a strike takes 250; at 100 left the result stops at 0.
        monster->SetHitPoint(std::max(0, monster->HitPoint() - monster->MaxHitPoint() / 4));
        return true;
    }
    return false;
}

void RiverMonsterKey::OnEnable() {
    auto* input = world().GetService<platform::InputSystem>();
    if (!input) return;
    platform::InputAction& strike =
        keys_.AddAction("strikeRiverMonster", platform::InputActionType::Button);
    // Enabling again must not bind the key twice.
    if (strike.BindingCount() == 0) strike.AddBinding(kRiverMonsterKey);
    Listen(strike.started, [this](const platform::InputActionContext&) { Strike(); });
    keys_.Enable(*input);
}

void RiverMonsterKey::OnDisable() {
    keys_.Disable();
}

}  // namespace VYR::Content
