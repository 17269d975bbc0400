/*
 * Raises a real AI hero's level step by step and checks that its abilities take their levels from
 * an authored table, without spending ability points.
 */
#include <gtest/gtest.h>

#include "abilities/VYR_HeroAbilitiesWrapper_Controller.h"
#include "actors/abilities/VYR_Abs_HeroAbility_Actor.h"
#include "ai/AIAbilityLeveling.h"
#include "ai/AITestMatch.h"

namespace {

using VYR::Actor::AI::AIAbilityLeveling;
using VYR::Actor::AI::FindAbility;
using vyr_test::AIMatch;

// The real AI Adae: its authored levels grow with the hero and are never lowered.
TEST_F(AIMatch, AIAbilitiesFollowTheAuthoredLevelsAsTheHeroLevelsUp) {
    auto t =
        VYR::Content::HeroObjectTemplate(*assets, ::Heroes::Adae, VYR::Content::HeroControl::AI);
    t.name = "AI_Hero_AdaeHuman";
    platform::GameObject& o = world.Instantiate(t, {});
    // Lets the new hero run before its components are used and its levels are read.
    RunUntil(0.1);
    auto& leveling = *o.GetComponent<AIAbilityLeveling>();
    // Entry hero level - 1 is the ability level: hero level 3 gives Stance 4. This replaces the
    // authored tables, so the numbers below depend only on these.
    leveling.levels = {{"DashStrike", {1, 2, 2, 3}}, {"Stance", {1, 1, 4}}};
    auto* hero = o.GetComponent<VYR::Actor::Hero::VYR_Hero_Actor>();
    const auto& wrapper =
        *o.GetComponent<VYR::Controllers::Abilities::VYR_HeroAbilitiesWrapper_Controller>();
    auto* dash = FindAbility(wrapper, "DashStrike");
    auto* stance = FindAbility(wrapper, "Stance");
    ASSERT_NE(dash, nullptr);
    ASSERT_NE(stance, nullptr);
    ASSERT_EQ(dash->CurrentLevel(), 1);
    const std::int32_t points = hero->AbilityPoints();

    hero->SetCurrentLevel(2);
    EXPECT_EQ(dash->CurrentLevel(), 2);
    EXPECT_EQ(stance->CurrentLevel(), 1);
    hero->SetCurrentLevel(3);
    EXPECT_EQ(stance->CurrentLevel(), 4);
    hero->SetCurrentLevel(9);
    EXPECT_EQ(dash->CurrentLevel(), 3) << "past the table the last entry holds";
    dash->SetCurrentLevel(4);
    hero->SetCurrentLevel(10);
    EXPECT_EQ(dash->CurrentLevel(), 4) << "never lowered";
    // The four level changes are 2, 3, 9 and 10; the jump from 3 to 9 grants one point, not six.
    EXPECT_EQ(hero->AbilityPoints(), points + 4) << "one point per level-up, none spent";
}

}  // namespace
