// A use cut short by an ability that may cancel others ends as a use: afterwards the hero is no
// longer using an ability, and every ability of the kit, the spells and the auto-attack can be
// cast again (a cancel that forgot to close would refuse them all for the rest of the match).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/kits/KitTestScene.h"
#include "support/case_names.h"

namespace {

using namespace kit_test;
using Ability = VYR_Abs_HeroAbility_Actor;

struct InterruptCase {
    const char* name;
    ::Heroes hero;
    std::string interrupted;   ///< the slot cast first
    float secondsIn;           ///< how long it runs before the interruption
    bool launchOverlay;        ///< its overlay (Eye of Paon's dash) is launched just before
    std::string interrupting;  ///< the slot that cancels it
};

/// The slots a player casts on each hero, the recall last (its channel is the longest).
const std::vector<std::string>& CastSlots(::Heroes hero) {
    static const std::vector<std::string> jelina = {
        "AA", "C1", "C1_SECONDARY", "C2", "C2_SECONDARY", "C3", "S", "T"};
    static const std::vector<std::string> adae = {"AA", "C1", "C2", "C3", "S", "T"};
    return hero == ::Heroes::Jelina ? jelina : adae;
}

class InterruptedCastTest : public ::testing::TestWithParam<InterruptCase> {
  protected:
    void SetUp() override {
        const InterruptCase& c = GetParam();
        hero = &s.Spawn(c.hero, ::Team::HEAVEN, HeroControl::Player, {0, 0, -10});
        // An enemy within reach, so a swing has a target and runs its whole animation.
        s.Spawn(::Heroes::Adae, ::Team::HELL, HeroControl::Player, {2, 0, -10});
        for (const auto* list :
             {&hero->HeroAbilities(), &hero->GenericAbility(), &hero->AutoAttacks()})
            for (const auto& ref : *list) {
                Ability* a = ref.Get();
                a->SetIsInitialized(true);
                if (a->CurrentLevel() == 0) a->SetCurrentLevel(1);
                for (auto* event : {&a->OnCooldown(), &a->OnIsRunning()})
                    listening.push_back(event->Subscribe([this, a](bool on) {
                        if (on) wentThrough.push_back(a);
                    }));
            }
    }

    Ability& In(const std::string& slot) { return KitScene::InSlot(*hero, slot); }

    /// Waits for the hero to be free and `slot` usable (cooldowns cut short), then casts it.
    /// True when the cast went through (the use ran or its cooldown began).
    bool CastsAgain(const std::string& slot) {
        Ability& ability = In(slot);
        s.Until(
            [&] {
                ability.SetCooldownCountdown(0.0f);
                return !hero->IsUsingAbility() &&
                       ability.AbilityCurrentState() == EAbilityState::USABLE;
            },
            15.0f);
        hero->SetResource(hero->MaxResource());
        wentThrough.clear();
        KitScene::Cast(ability);
        s.Frames(2);
        for (const Ability* a : wentThrough)
            if (a == &ability) return true;
        return false;
    }

    KitScene s;
    VYR_Hero_Actor* hero = nullptr;
    std::vector<platform::Subscription> listening;
    std::vector<const Ability*> wentThrough;
};

TEST_P(InterruptedCastTest, TheInterruptedUseEndsAndEveryAbilityCastsAgain) {
    const InterruptCase& c = GetParam();
    hero->SetResource(hero->MaxResource());
    Ability& first = In(c.interrupted);
    KitScene::Cast(first);
    s.Frames(static_cast<int>(c.secondsIn / kFrame));
    if (c.launchOverlay) {
        ASSERT_TRUE(first.ShowOverlayAbility());
        first.SetIsOverlayAbilityLaunched(true);
        s.Frames(1);
    }
    ASSERT_TRUE(first.IsRunning()) << "still in use when interrupted";
    ASSERT_TRUE(hero->IsUsingAbility());

    hero->SetResource(hero->MaxResource());
    KitScene::Cast(In(c.interrupting));
    s.Frames(2);
    EXPECT_FALSE(first.IsRunning());
    EXPECT_FALSE(first.ShowOverlayAbility());

    for (const std::string& slot : CastSlots(c.hero))
        EXPECT_TRUE(CastsAgain(slot)) << slot << " refused after the interruption";
    s.Until([&] { return !hero->IsUsingAbility(); });
    EXPECT_FALSE(hero->IsUsingAbility());
    EXPECT_TRUE(hero->IsControllable());
}

using vyr_test::PrintTo;
INSTANTIATE_TEST_SUITE_P(
    Kits, InterruptedCastTest,
    ::testing::Values(
        InterruptCase{"JelinaEyeOfPaonCastBySpeedBoost", ::Heroes::Jelina, "C1", 0.2f, false, "S"},
        InterruptCase{"JelinaEyeOfPaonDashWindowBySpeedBoost", ::Heroes::Jelina, "C1", 0.6f, false,
                      "S"},
        InterruptCase{"JelinaEyeOfPaonDashBySpeedBoost", ::Heroes::Jelina, "C1", 0.6f, true, "S"},
        InterruptCase{"JelinaSolarBurstBySpeedBoost", ::Heroes::Jelina, "C1_SECONDARY", 1.0f, false,
                      "S"},
        InterruptCase{"JelinaWingsOfTheWindBySpeedBoost", ::Heroes::Jelina, "C2", 0.2f, false, "S"},
        InterruptCase{"JelinaGravityEyeBySpeedBoost", ::Heroes::Jelina, "C2_SECONDARY", 0.1f, false,
                      "S"},
        InterruptCase{"JelinaAutoAttackBySpeedBoost", ::Heroes::Jelina, "AA", 0.1f, false, "S"},
        InterruptCase{"JelinaRecallBySpeedBoost", ::Heroes::Jelina, "T", 1.0f, false, "S"},
        InterruptCase{"AdaeStanceBySpeedBoost", ::Heroes::Adae, "C2", 0.3f, false, "S"},
        InterruptCase{"AdaeStanceByStanceAttack", ::Heroes::Adae, "C2", 0.3f, false, "C2_SUB_1"},
        InterruptCase{"AdaeStanceByStanceDefense", ::Heroes::Adae, "C2", 0.3f, false, "C2_SUB_2"},
        InterruptCase{"AdaeWarpStanceBySpeedBoost", ::Heroes::Adae, "C3", 0.3f, false, "S"},
        InterruptCase{"AdaeWarpStanceByWarpLeft", ::Heroes::Adae, "C3", 0.3f, false, "C3_SUB_1"},
        InterruptCase{"AdaeWarpStanceByWarpRight", ::Heroes::Adae, "C3", 0.3f, false, "C3_SUB_2"},
        InterruptCase{"AdaeAutoAttackBySpeedBoost", ::Heroes::Adae, "AA", 0.1f, false, "S"},
        InterruptCase{"AdaeRecallBySpeedBoost", ::Heroes::Adae, "T", 1.0f, false, "S"}),
    vyr_test::CaseName<InterruptCase>);

}  // namespace
