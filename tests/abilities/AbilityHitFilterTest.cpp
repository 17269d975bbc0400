/*
 * Runs one unit at a time through the check that decides whether an ability may hit it, then lands
 * a hit with known damage numbers. Each filter case builds a unit from a table row, enters it in a
 * target map if the row says so, and compares the pointer AcceptAbilityTarget returns with the
 * unit itself or with null. The hit test gives an ability two damage entries and reads the
 * target's hit points and last attacker afterwards. Every test makes its own World, so no unit or
 * map entry carries over.
 */
#include <gtest/gtest.h>

#include <memory>

#include "abilities/AbilityHitFilter.h"
#include "actors/abilities/VYR_Abs_HeroAbility_Actor.h"
#include "combat/damage/VYR_SO_FlatTrueDamageDealer_Controller.h"
#include "core/TestFighter.h"
#include "platform/scene/world.h"
#include "support/case_names.h"

namespace vyr_test {
namespace {

using vyr_test::PrintTo;

using namespace VYR::Controllers::Abilities;

class TestAbility final : public VYR::Actors::Abilities::VYR_Abs_HeroAbility_Actor {};

// A row holds the unit's state (team to alive), the arguments passed to the filter (check and
// priority) and the verdict. The asking side is HEAVEN in every row, so the team field alone makes
// the unit an ally or an enemy.
struct FilterCase {
    const char* name;
    Team team;
    VYR_ETargetDescription kind;
    bool registered;
    bool alive;
    HitAliveCheck check;
    TargetPriorityList priority;
    bool accepted;
};

class AbilityHitFilter : public ::testing::TestWithParam<FilterCase> {};

TEST_P(AbilityHitFilter, AcceptsOnlyRegisteredEnemiesOfAListedKind) {
    const FilterCase& c = GetParam();
    platform::World world;
    VYR::Maps::VYR_SO_Targettable_Map map;
    auto& unit = world.CreateObject("unit").AddComponent<TestFighter>();
    unit.SetTeam(c.team);
    unit.SetTargetDescription(c.kind);
    unit.SetMaxHitPoint(50);
    // Dead means 0 of 50 hit points here. The unit stays registered, so the check argument alone
    // separates the two Dead rows: Skip accepts it, RequireAlive does not.
    unit.SetHitPoint(c.alive ? 50 : 0);
    if (c.registered) map.AddTarget(unit.gameObject(), &unit);
    ITargettable* accepted =
        AcceptAbilityTarget(&map, unit.gameObject(), Team::HEAVEN, c.priority, c.check);
    EXPECT_EQ(accepted, c.accepted ? &unit : nullptr);
}

// Tower is left out on purpose for KindNotListed. EmptyPriority passes {} instead, which must
// accept nothing rather than everything.
const TargetPriorityList kHeroesAndMinions{VYR_ETargetDescription::Hero,
                                           VYR_ETargetDescription::Minion};

INSTANTIATE_TEST_SUITE_P(
    Cases, AbilityHitFilter,
    ::testing::Values(FilterCase{"Enemy", Team::HELL, VYR_ETargetDescription::Minion, true, true,
                                 HitAliveCheck::Skip, kHeroesAndMinions, true},
                      FilterCase{"NeutralIsAnEnemy", Team::NEUTRAL, VYR_ETargetDescription::Hero,
                                 true, true, HitAliveCheck::Skip, kHeroesAndMinions, true},
                      FilterCase{"Ally", Team::HEAVEN, VYR_ETargetDescription::Minion, true, true,
                                 HitAliveCheck::Skip, kHeroesAndMinions, false},
                      FilterCase{"NotRegistered", Team::HELL, VYR_ETargetDescription::Minion, false,
                                 true, HitAliveCheck::Skip, kHeroesAndMinions, false},
                      FilterCase{"KindNotListed", Team::HELL, VYR_ETargetDescription::Tower, true,
                                 true, HitAliveCheck::Skip, kHeroesAndMinions, false},
                      FilterCase{"EmptyPriority",
                                 Team::HELL,
                                 VYR_ETargetDescription::Minion,
                                 true,
                                 true,
                                 HitAliveCheck::Skip,
                                 {},
                                 false},
                      FilterCase{"DeadWithoutTheCheck", Team::HELL, VYR_ETargetDescription::Minion,
                                 true, false, HitAliveCheck::Skip, kHeroesAndMinions, true},
                      FilterCase{"DeadWithTheCheck", Team::HELL, VYR_ETargetDescription::Minion,
                                 true, false, HitAliveCheck::RequireAlive, kHeroesAndMinions,
                                 false}),
    vyr_test::CaseName<FilterCase>);

// At level 2 the entries give 20 and 3, so 100 - 20 - 3 = 77. Level 1 values would leave 94, and
// landing just the first entry would leave 80, so 77 proves both the level lookup and that both
// entries land.
TEST(AbilityHit, LandsEveryDamageEntryAtTheAbilitysLevel) {
    platform::World world;
    auto& caster = world.CreateObject("caster").AddComponent<TestFighter>();
    auto& target = world.CreateObject("target").AddComponent<TestFighter>();
    target.SetMaxHitPoint(100);
    target.SetHitPoint(100);
    auto& ability = world.CreateObject("ability").AddComponent<TestAbility>();
    ability.SetMaxLevel(2);
    ability.SetCurrentLevel(2);
    auto dealer = std::make_shared<
        VYR::Controllers::Attack::Implementation::VYR_SO_FlatTrueDamageDealer_Controller>(
        EDamageType::TRUE);
    ability.SetIAbilityDamage({{dealer, {5, 20}}, {dealer, {1, 3}}});
    ApplyAbilityHit(ability, &caster, &target);
    EXPECT_EQ(target.HitPoint(), 77);
    EXPECT_EQ(target.LastAttacker(), &caster);
}

}  // namespace
}  // namespace vyr_test
