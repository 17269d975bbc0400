// The minion factory: numbers, names, team and lane of what it makes; kinds it cannot make.
#include <gtest/gtest.h>

#include "MinionTestWorld.h"
#include "platform/log/log.h"

namespace vyr_test {
namespace {

using MinionFactory = MinionWorldTest;

// Checks the minions the factory returns against the request and the data templates. The running
// count belongs to the factory and may already be above zero, so it is read first and the names
// are checked relative to it: with a count of 4, the two minions would end in 5 and 6. Both are
// made in the same Mid lane, one for each team, so one loop can check what they share.
TEST_F(MinionFactory, MakesFullLivingMinionsNamedByTeamTypeAndARunningCount) {
    auto& factory = *assets->minions.factory;
    const int before = factory.count;
    VYR_Minion_Actor& a = MakeMinion(EMinionType::MELEE, Team::HELL, {1, 0, 1});
    VYR_Minion_Actor& b = MakeMinion(EMinionType::CASTER, Team::HEAVEN, {2, 0, 2});
    EXPECT_EQ(a.gameObject().Name(), "HELLMELEE" + std::to_string(before + 1));
    EXPECT_EQ(b.gameObject().Name(), "HEAVENCASTER" + std::to_string(before + 2));
    for (VYR_Minion_Actor* m : {&a, &b}) {
        EXPECT_TRUE(m->IsAlive());
        EXPECT_TRUE(m->IsFullHealth());
        EXPECT_EQ(m->Lane(), TowerLane::Mid);
        EXPECT_EQ(m->TargetDescription(), VYR_ETargetDescription::Minion);
        EXPECT_TRUE(assets->targettableMap->IsTarget(m->gameObject()));
    }
    // The data templates say HEAVEN; the request's team wins.
    ASSERT_EQ(assets->minions.melee->DamageableTemplate.Team, Team::HEAVEN);
    EXPECT_EQ(a.Team(), Team::HELL);
    EXPECT_EQ(a.MaxHitPoint(), assets->minions.melee->DamageableTemplate.MaxHitPoint);
    EXPECT_EQ(a.AutoAttackRange(),
              static_cast<float>(assets->minions.melee->DamageDealerTemplate.AutoAttackRange));
    EXPECT_EQ(b.MagicalDamage(), assets->minions.caster->DamageDealerTemplate.MagicalDamage);
    EXPECT_EQ(a.GoldOnDeath(), assets->minions.melee->DefaultGoldValue);
    EXPECT_EQ(a.ExperienceOnDeath(), assets->minions.melee->DefaultExperienceValue);
    EXPECT_EQ(a.TrueDamage(), 0);
    EXPECT_NEAR(a.transform().Position().x, 1.0f, 0.05f) << "teleported to the spawn point";
    // The tags are compared after 0.1 s of stepping, whereas the values above are read straight
    // after creation. HELL gives the Red prefix and HEAVEN the Blue one, and a CASTER is tagged
    // Range.
    Run(0.1);
    EXPECT_EQ(a.gameObject().Tag(), "RedMinionMelee");
    EXPECT_EQ(b.gameObject().Tag(), "BlueMinionRange");
}

TEST_F(MinionFactory, KindsWithoutTemplatesMakeNothingButStillCount) {
    auto& factory = *assets->minions.factory;
    for (EMinionType type : {EMinionType::CANON, EMinionType::SUPER}) {
        // Read again on each pass, because the CANON request has already raised the count by the
        // time SUPER is tried.
        const int before = factory.count;
        // A fresh capture for each kind, so the message logged for CANON cannot satisfy the check
        // for SUPER.
        platform::LogCapture log;
        // The factory is called directly because MakeMinion expects a minion and dereferences the
        // result.
        EXPECT_EQ(
            factory.InstantiateMinion(world, {}, nullptr, TowerLane::Top, 0.0f, type, Team::HEAVEN),
            nullptr);
        EXPECT_EQ(factory.count, before + 1);
        EXPECT_TRUE(log.Contains("no template for minion type"));
    }
}

TEST_F(MinionFactory, HasAttackedRaisesOnEveryTrueAndIgnoresFalse) {
    VYR_Minion_Actor& m = MakeMinion(EMinionType::MELEE, Team::HELL, {1, 0, 1});
    int raised = 0;
    auto sub = m.OnAttack().Subscribe([&](bool) { ++raised; });
    // There is no reset between the two true calls, so the event follows each call and not a
    // change of value. The false call neither raises the event nor clears the flag: after true,
    // true, false the count is 2 and HasAttacked still reads true.
    m.SetHasAttacked(true);
    m.SetHasAttacked(true);
    m.SetHasAttacked(false);
    EXPECT_TRUE(m.HasAttacked());
    EXPECT_EQ(raised, 2);
}

}  // namespace
}  // namespace vyr_test
