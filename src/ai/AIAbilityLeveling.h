// Authored ability levels of an AI-driven hero: for each ability (by its name), the level it
// has at each hero level. On start and on every level-up of the hero, each ability of the
// hero's wrapper (kit, spells, auto-attacks) that is below its authored level for the hero's
// level is raised to it; nothing is ever lowered, and no ability point is spent (AI heroes do
// not spend points).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "abilities/VYR_HeroAbilitiesWrapper_Controller.h"
#include "actors/hero/VYR_Hero_Actor.h"
#include "platform/refs/ref.h"
#include "platform/scene/component.h"

namespace VYR::Actor::AI {

struct AIAbilityLevelTable {
    std::string abilityName;  ///< the ability's data name ("DashStrike"), its object's name
    /// The ability's level at hero level 1, 2, ...; past the end the last entry holds.
    std::vector<std::int32_t> levels;

    /// The level wanted at `heroLevel` (1-based); 0 for an empty table.
    std::int32_t At(std::int32_t heroLevel) const;
    /// At(heroLevel), as far as `model` goes (its MaxLevel).
    std::int32_t For(const Actors::Abilities::VYR_Abs_HeroAbility_Actor& model,
                     std::int32_t heroLevel) const;
};
using AIAbilityLevels = std::vector<AIAbilityLevelTable>;

/// The model of `wrapper` on the object named `abilityName` (the ability's data name, such as
/// "DashStrike"), kit first, then spells, then auto-attacks.
Actors::Abilities::VYR_Abs_HeroAbility_Actor* FindAbility(
    const Controllers::Abilities::VYR_HeroAbilitiesWrapper_Controller& wrapper,
    const std::string& abilityName);

/// The ability `table` names in `wrapper` when it is below its authored level at `heroLevel`;
/// null when it is there already or missing.
Actors::Abilities::VYR_Abs_HeroAbility_Actor* BelowAuthoredLevel(
    const AIAbilityLevelTable& table,
    const Controllers::Abilities::VYR_HeroAbilitiesWrapper_Controller& wrapper,
    std::int32_t heroLevel);

class AIAbilityLeveling final : public platform::Component {
  public:
    AIAbilityLevels levels;

    /// Raises every ability to its authored level for the hero's current level.
    void Apply();

  protected:
    void Start() override;
    void OnEnable() override;

  private:
    platform::Ref<Hero::VYR_Hero_Actor> _hero;
    platform::Ref<Controllers::Abilities::VYR_HeroAbilitiesWrapper_Controller> _wrapper;
};

}  // namespace VYR::Actor::AI
