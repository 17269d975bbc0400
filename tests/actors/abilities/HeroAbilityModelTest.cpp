/*
 * Checks the shared ability models without any concrete ability: launch and cancel requests,
 * levels, the per-level tables and the damage they land. The maximum level is the common thread,
 * since it bounds the current level and sets the length that OnValidate gives each table. Values
 * are then read by level, with level 0 treated as level 1. Events are counted through
 * subscriptions and warnings through a log capture.
 */
#include <gtest/gtest.h>

#include <memory>

#include "actors/abilities/VYR_Abs_HeroDamagingAbility_Actor.h"
#include "actors/abilities/VYR_Abs_Hero_AutoAttack_Actor.h"
#include "combat/damage/AbilityDamageLanding.h"
#include "combat/damage/VYR_SO_FlatTrueDamageDealer_Controller.h"
#include "core/TestFighter.h"
#include "platform/log/log.h"
#include "platform/scene/world.h"
#include "support/case_names.h"

namespace vyr_test {
namespace {

using vyr_test::PrintTo;

using namespace VYR::Actors::Abilities;

// Adds nothing to its base, so whatever the tests observe is base-class behaviour. The same holds
// for the damaging variant below.
class TestAbility final : public VYR_Abs_HeroAbility_Actor {};
class TestDamagingAbility final : public VYR_Abs_HeroDamagingAbility_Actor {};

class HeroAbilityModel : public ::testing::Test {
  protected:
    // The maximum level is set before the ability is returned because later level requests are
    // clamped to it.
    template <class A = TestAbility>
    A& Make(std::int32_t maxLevel = 3) {
        auto& a = world.CreateObject("ability").AddComponent<A>();
        a.SetMaxLevel(maxLevel);
        return a;
    }
    platform::World world;
};

TEST_F(HeroAbilityModel, OneShotRequestsRaiseOncePerSetAndReadFalseAfterwards) {
    // Member pointers let one loop run the same checks on three requests that differ only in their
    // event, setter and getter.
    struct Flag {
        const char* name;
        platform::Event<>& (TestAbility::*event)();
        void (TestAbility::*set)(bool);
        bool (TestAbility::*get)() const;
    };
    const Flag flags[] = {
        {"IsLaunched", &TestAbility::OnAbilityLaunched, &TestAbility::SetIsLaunched,
         &TestAbility::IsLaunched},
        {"IsCanceled", &TestAbility::OnCancel, &TestAbility::SetIsCanceled,
         &TestAbility::IsCanceled},
        {"IsOverlayAbilityLaunched", &TestAbility::OnOverlayAbilityLaunched,
         &TestAbility::SetIsOverlayAbilityLaunched, &TestAbility::IsOverlayAbilityLaunched},
    };
    for (const Flag& f : flags) {
        SCOPED_TRACE(f.name);
        TestAbility& a = Make();
        int raised = 0;
        bool readInside = false;
        // The handler sets its own flag again while it runs. If that nested request raised the
        // event, the handler would call itself without end, so the count of 2 also proves the
        // guard against re-entry.
        auto sub = (a.*f.event)().Subscribe([&] {
            ++raised;
            readInside = (a.*f.get)();
            (a.*f.set)(true);  // re-entering while it reads true raises nothing
        });
        (a.*f.set)(true);
        (a.*f.set)(true);
        (a.*f.set)(false);
        // Of the three outer sets only the two with true raise; the final false is ignored.
        EXPECT_EQ(raised, 2) << "twice in a row raises twice";
        EXPECT_TRUE(readInside);
        EXPECT_FALSE((a.*f.get)());
    }
}

TEST_F(HeroAbilityModel, LevelIsClampedAndAnOutOfRangeRequestRaisesEveryTime) {
    TestAbility& a = Make(3);
    std::vector<std::int32_t> levels;
    auto sub = a.OnLevelUp().Subscribe([&](std::int32_t l) { levels.push_back(l); });
    // The request of 6 is compared with the stored level before clamping. It becomes 3, so the
    // second 6 still differs from the stored 3 and raises again, reporting 3 both times.
    a.SetCurrentLevel(6);
    a.SetCurrentLevel(6);
    a.SetCurrentLevel(3);  // equal to the stored level: nothing
    EXPECT_EQ(a.CurrentLevel(), 3);
    EXPECT_TRUE(a.IsMaxLevel());
    EXPECT_EQ(levels, (std::vector<std::int32_t>{3, 3}));
}

TEST_F(HeroAbilityModel, LevelZeroReadsTheFirstLevelEntries) {
    TestAbility& a = Make(2);
    a.SetCooldownPerLevel({4.0f, 3.0f});
    a.SetManaCostPerLevel({30, 40});
    a.SetAbilityRangePerLevel({6.0f, 7.0f});
    struct Row {
        std::int32_t level;
        float cooldown;
        std::int32_t mana;
        float range;
    };
    // Level L reads entry L - 1, and level 0 reads entry 0 as well. So levels 0 and 1 both give a
    // cooldown of 4, and level 2 gives 3.
    for (const Row& r : {Row{0, 4.0f, 30, 6.0f}, Row{1, 4.0f, 30, 6.0f}, Row{2, 3.0f, 40, 7.0f}}) {
        SCOPED_TRACE(r.level);
        a.SetCurrentLevel(r.level);
        EXPECT_EQ(a.Cooldown(), r.cooldown);
        EXPECT_EQ(a.ManaCost(), r.mana);
        EXPECT_EQ(a.AbilityRange(), r.range);
    }
}

TEST_F(HeroAbilityModel, ChangeEventsAndInitializeRaiseOnlyOnChange) {
    TestAbility& a = Make();
    int cooldowns = 0, inits = 0, running = 0, targetting = 0;
    auto s1 = a.OnCooldown().Subscribe([&](bool) { ++cooldowns; });
    auto s2 = a.OnInitialize().Subscribe([&] { ++inits; });
    // Counts only when the argument equals the getter, so a model that raised the event before
    // storing the value would leave this at 0.
    auto s3 = a.OnIsRunning().Subscribe([&](bool v) { running += v == a.IsRunning(); });
    auto s4 = a.OnTargetting().Subscribe([&](EAbilityUsageState) { ++targetting; });
    // The second pass repeats every value, so each counter must stay at 1.
    for (int i = 0; i < 2; ++i) {
        a.SetIsOnCooldown(true);
        a.SetIsInitialized(true);
        a.SetIsRunning(true);
        a.SetAbilityUsageState(EAbilityUsageState::TARGETTING);
    }
    EXPECT_EQ(cooldowns, 1);
    EXPECT_EQ(inits, 1);
    EXPECT_EQ(running, 1) << "handlers read the stored value";
    EXPECT_EQ(targetting, 1);
}

// Each case spoils one table through author, reads its length back through size after validation,
// and names the warning text expected for that table.
struct FitCase {
    const char* name;
    std::size_t (*size)(const TestDamagingAbility&);
    void (*author)(TestDamagingAbility&);
    const char* warning;
};

// Not derived from the fixture above, so the test body creates its own world.
class TablesAreFittedToMaxLevel : public ::testing::TestWithParam<FitCase> {};

TEST_P(TablesAreFittedToMaxLevel, WithTheWarningNamingTheTable) {
    platform::World world;
    platform::LogCapture log;
    auto& a = world.CreateObject("a").AddComponent<TestDamagingAbility>();
    // Every table starts at the right length of 3, so the one that author replaces is the only
    // reason for a warning.
    a.SetMaxLevel(3);
    a.SetCooldownPerLevel({1, 1, 1});
    a.SetManaCostPerLevel({1, 1, 1});
    a.SetAbilityRangePerLevel({1, 1, 1});
    a.SetBaseDamagePerLevel({1, 1, 1});
    a.SetPhysicalDamagePerLevel({1, 1, 1});
    a.SetMagicalDamagePerLevel({1, 1, 1});
    a.SetTrueDamagePerLevel({1, 1, 1});
    GetParam().author(a);
    a.OnValidate();
    EXPECT_EQ(GetParam().size(a), 3u);
    // The first count finds the expected warning once. The second matches the wording common to
    // all tables, so a warning about any other table would raise it above 1.
    EXPECT_EQ(log.CountContaining(GetParam().warning), 1) << GetParam().warning;
    EXPECT_EQ(log.CountContaining("can not exceed"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, TablesAreFittedToMaxLevel,
    ::testing::Values(
        FitCase{"Cooldown",
                [](const TestDamagingAbility& a) { return a.CooldownPerLevel().size(); },
                [](TestDamagingAbility& a) {
                    // Five entries for a maximum of 3 are too many. The Range, Mana and True cases
                    // are too short instead, and get the same wording.
                    a.SetCooldownPerLevel({5, 4, 3, 2, 1});
                },
                "CooldownPerLevel can not exceed MaxLevel"},
        FitCase{"Range",
                [](const TestDamagingAbility& a) { return a.AbilityRangePerLevel().size(); },
                [](TestDamagingAbility& a) { a.SetAbilityRangePerLevel({5}); },
                "AbilityRangePerLevel can not exceed MaxLevel"},
        FitCase{"Mana", [](const TestDamagingAbility& a) { return a.ManaCostPerLevel().size(); },
                [](TestDamagingAbility& a) { a.SetManaCostPerLevel({}); },
                "ManaCostPerLevel can not exceed MaxLevel"},
        FitCase{"Base", [](const TestDamagingAbility& a) { return a.BaseDamagePerLevel().size(); },
                [](TestDamagingAbility& a) {
                    a.SetBaseDamagePerLevel({1, 2, 3, 4});
                },
                "BaseDamagePerLevel can not exceed MaxLevel"},
        FitCase{"True", [](const TestDamagingAbility& a) { return a.TrueDamagePerLevel().size(); },
                [](TestDamagingAbility& a) { a.SetTrueDamagePerLevel({1}); },
                "TrueDamagePerLevel can not exceed MaxLevel"},
        FitCase{"Entry",
                [](const TestDamagingAbility& a) {
                    // Here the table sits inside a damage entry, so it is the entry's own list
                    // that must be fitted, not the number of entries.
                    return a.AbilityDamages()[0].DamagePerLevel.size();
                },
                [](TestDamagingAbility& a) {
                    // The dealer can stay null because this case only looks at the length of the
                    // list.
                    a.SetAbilityDamages({AbilityDamage{nullptr, {1, 2, 3, 4, 5}}});
                },
                "The number of DamagePerLevel can not exceed MaxLevel wich is 3"}),
    vyr_test::CaseName<FitCase>);

TEST_F(HeroAbilityModel, ResizeKeepsEntriesAndAddsZeros) {
    TestAbility& a = Make(3);
    a.SetCooldownPerLevel({5, 4, 3, 2, 1});
    a.SetManaCostPerLevel({7});
    a.SetAbilityRangePerLevel({1, 2, 3});
    a.OnValidate();
    // Five entries lose the last two, while the single mana entry keeps its 7 and gains two zeros.
    // Existing entries keep their position, so the values of the levels that remain do not shift.
    EXPECT_EQ(a.CooldownPerLevel(), (AbilityTablef{5, 4, 3}));
    EXPECT_EQ(a.ManaCostPerLevel(), (AbilityTablei{7, 0, 0}));
}

TEST_F(HeroAbilityModel, DamageAtLevelZeroIsTheFirstLevelsAndEveryEntryLands) {
    auto& attacker = world.CreateObject("attacker").AddComponent<TestFighter>();
    auto& target = world.CreateObject("target").AddComponent<TestFighter>();
    target.SetMaxHitPoint(100);
    target.SetHitPoint(100);
    auto dealer = std::make_shared<
        VYR::Controllers::Attack::Implementation::VYR_SO_FlatTrueDamageDealer_Controller>(
        EDamageType::TRUE);
    // Two entries share one dealer, so the total shows whether both landed or only the first.
    const AbilityDamageList damages{AbilityDamage{dealer, {5, 8}}, AbilityDamage{dealer, {1, 2}}};
    struct Row {
        std::int32_t level;
        std::int32_t total;
    };
    // Levels 0 and 1 land 5 + 1 = 6 and level 2 lands 8 + 2 = 10. Level 9 is past both tables and
    // uses their last entries, again 10.
    for (const Row& r : {Row{0, 6}, Row{1, 6}, Row{2, 10}, Row{9, 10}}) {
        SCOPED_TRACE(r.level);
        // Damage lowers the hit points, so they are restored before each row to keep the
        // subtraction below independent of earlier rows.
        target.SetHitPoint(100);
        VYR::Controllers::Attack::Implementation::LandAbilityDamages(damages, r.level, &attacker,
                                                                     &target);
        EXPECT_EQ(target.HitPoint(), 100 - r.total);
    }
}

TEST_F(HeroAbilityModel, DamagingModelsPublishTheirEntriesAsTheGenericList) {
    auto& autoAttack = Make<VYR_Abs_Hero_AutoAttack_Actor>(2);
    SHeroAbilityData data;
    data.MaxLevel = 2;
    // Deliberately above MaxLevel: ApplyAuthoring must store 2, not 5.
    data.CurrentLevel = 5;
    data.CooldownPerLevel = {1, 1};
    data.ManaCostPerLevel = {0, 0};
    data.AbilityRangePerLevel = {7, 7};
    data.AbilityDamages = {AbilityDamage{nullptr, {3, 4}}};
    autoAttack.ApplyAuthoring(data);
    EXPECT_EQ(autoAttack.CurrentLevel(), 2) << "an authored level is kept within MaxLevel";
    // An assertion that stops the test, because the next line reads entry 0.
    ASSERT_EQ(autoAttack.IAbilityDamage().size(), 1u);
    EXPECT_EQ(autoAttack.IAbilityDamage()[0].DamagePerLevel, (AbilityTablei{3, 4}));
}

}  // namespace
}  // namespace vyr_test
