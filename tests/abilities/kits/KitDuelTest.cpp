// A duel on the jungle map between a Jelina and an Adae made by the real templates and data, both
// casting every ability of their kits (and the spells and auto-attacks) through launch requests
// on the models, as the ability bar does; the river monster stands beside them. Once the
// effects' durations are over nobody may be left stunned, displaced, stealthed or unable to act,
// and the hits and the kill must be credited to the heroes who dealt them.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <set>
#include <string>
#include <vector>

#include "abilities/kits/KitTestScene.h"
#include "actors/abilities/VYR_Abs_HeroAbility_Actor.h"
#include "actors/hero/VYR_Hero_Actor.h"
#include "actors/hero/VYR_Hero_Jelina_Actor.h"
#include "actors/monster/VYR_RiverMonster_Actor.h"
#include "content/heroes/hero_templates.h"
#include "content/match/match_scene.h"
#include "content/match/shared_assets.h"
#include "factories/hero/HeroPlacement.h"
#include "lanes/waves/VYR_MinionSpawner_Controller.h"
#include "platform/navigation/nav_agent.h"
#include "platform/scene/world.h"

namespace {

using namespace VYR::Content;
using VYR::Actor::Hero::VYR_Hero_Actor;
using Ability = VYR::Actors::Abilities::VYR_Abs_HeroAbility_Actor;
constexpr float kFrame = 0.02f;  // one physics step per frame

class KitDuel : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(SharedAssets::Install(world, VYR_DATA_DIR).Message(), "");
        assets = SharedAssets::Of(world);
        BuildMatchLogic(world);
        // A duel: no minion waves walk in.
        for (auto* spawner : world.FindComponents<VYR::Lanes::VYR_MinionSpawner_Controller>())
            world.Destroy(spawner->gameObject());
        jelina = &Spawn(::Heroes::Jelina, ::Team::HELL);
        adae = &Spawn(::Heroes::Adae, ::Team::HEAVEN);
        platform::GameObject& pit = world.CreateObject("DuelMonsterSpot");
        pit.transform().SetPosition({4.0f, 0.0f, 0.0f});
        monster = assets->riverMonster.factory->InstantiateRiverMonster(world, pit.transform());
        ASSERT_TRUE(monster);
        stuns = monster->OnIsStun().Subscribe([this](bool stun) { monsterStunned |= stun; });
        world.Step(kFrame);
        for (VYR_Hero_Actor* hero : {jelina, adae})
            for (const auto* list :
                 {&hero->HeroAbilities(), &hero->GenericAbility(), &hero->AutoAttacks()})
                for (const auto& a : *list) {
                    a->SetIsInitialized(true);
                    if (a->CurrentLevel() == 0) a->SetCurrentLevel(1);
                    Ability* ability = a.Get();
                    for (auto* event : {&a->OnCooldown(), &a->OnIsRunning()})
                        listening.push_back(event->Subscribe([this, ability](bool on) {
                            if (on) wentThrough.insert(ability);
                        }));
                }
        Stand();
    }

    VYR_Hero_Actor& Spawn(::Heroes which, ::Team team) {
        team == ::Team::HEAVEN ? assets->loadingData->SetHumanTeam()
                               : assets->loadingData->SetEvilTeam();
        platform::GameObject& o =
            world.Instantiate(HeroObjectTemplate(*assets, which, HeroControl::Player), {});
        return *o.GetComponent<VYR_Hero_Actor>();
    }
    /// Puts them back face to face, two units apart, between casts.
    void Stand() {
        VYR::Actor::Hero::Placement::TeleportCharacter(*jelina, {2.0f, 0.0f, 3.0f});
        VYR::Actor::Hero::Placement::TeleportCharacter(*adae, {0.0f, 0.0f, 3.0f});
        world.Step(kFrame);
    }
    static Ability& In(VYR_Hero_Actor& hero, const std::string& slot) {
        return kit_test::KitScene::InSlot(hero, slot);
    }
    /// A launch request as the bar makes it, aimed at `at` (the direction in the player's screen
    /// axes, which the hero's setter turns for HEAVEN). As a player would, it waits for a swing
    /// of the attack loop to end first: an ability that may not interrupt is refused meanwhile.
    void Cast(VYR_Hero_Actor& hero, const std::string& slot, const VYR_Hero_Actor& at) {
        for (float t = 0; hero.IsUsingAbility() && t < 1.0f; t += kFrame) Run(kFrame);
        const glm::vec3 d = at.Transform().Position() - hero.Transform().Position();
        glm::vec2 aim = glm::normalize(glm::vec2(d.x, d.z));
        if (hero.Team() == ::Team::HEAVEN) aim = -aim;
        hero.SetAbilityLaunchDirection(aim);
        hero.SetResource(hero.MaxResource());
        In(hero, slot).SetIsLaunched(true);
    }
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) {
            world.Step(kFrame);
            monsterLowest = std::min(monsterLowest, monster->HitPoint());
            for (VYR_Hero_Actor* hero : {jelina, adae}) {
                lowest[hero == adae] = std::min(lowest[hero == adae], hero->HitPoint());
                const VYR_Hero_Actor* other = hero == adae ? jelina : adae;
                if (hero->LastAttacker() == static_cast<const VYR::Actor::IFighter*>(other))
                    hitByTheOther[hero == adae] = true;
                // Nobody dies before the end: the kit's hits are what is measured.
                if (keepAlive && hero->HitPoint() < hero->MaxHitPoint() / 4)
                    hero->SetHitPoint(hero->MaxHitPoint());
            }
        }
    }

    platform::World world{{.seed = 11}};
    SharedAssets* assets = nullptr;
    VYR_Hero_Actor* jelina = nullptr;
    VYR_Hero_Actor* adae = nullptr;
    VYR::Actor::RiverMonster::VYR_RiverMonster_Actor* monster = nullptr;
    platform::Subscription stuns;
    std::vector<platform::Subscription> listening;
    std::set<const Ability*> wentThrough;  ///< every ability that ran or began its cooldown
    std::int32_t monsterLowest = 1 << 30;
    bool monsterStunned = false;
    bool keepAlive = true;
    std::int32_t lowest[2] = {1 << 30, 1 << 30};  ///< Jelina's, Adae's
    bool hitByTheOther[2] = {false, false};
};

TEST_F(KitDuel, EveryCastEndsWithNobodyHeldAndTheHitsAndTheKillCredited) {
    // Turn by turn: Jelina's cast, then Adae's, then the effects play out.
    const std::vector<std::pair<std::string, std::string>> turns = {
        {"AA", "AA"},           {"C1", "C1"},       {"C1", "C2"},
        {"C2", "C2_SUB_1"},     {"C3", "C2"},       {"C1_SECONDARY", "C2_SUB_2"},
        {"C2_SECONDARY", "C3"}, {"C3", "C3_SUB_1"}, {"S", "C3"},
        {"AA", "C3_SUB_2"},     {"T", "S"},         {"M", "T"},
    };
    for (const auto& [hers, his] : turns) {
        Stand();
        Cast(*jelina, hers, *adae);
        Run(0.1f);
        Cast(*adae, his, *jelina);
        Run(2.5f);
        // Each cast went through (the switch has no cooldown: it hands its kinds on).
        for (auto [hero, slot] : {std::pair{jelina, hers}, {adae, his}}) {
            if (slot == "M") continue;
            EXPECT_TRUE(wentThrough.contains(&In(*hero, slot)))
                << hero->gameObject().Name() << " " << slot << " was refused";
        }
    }
    Run(12.0f);  // the recalls' channels, the shields, the balls and the cooldowns run out
    // Apart, out of each other's reach: their attack loops end.
    VYR::Actor::Hero::Placement::TeleportCharacter(*jelina, {2.0f, 0.0f, -16.0f});
    Run(3.0f);

    EXPECT_LT(lowest[0], jelina->MaxHitPoint()) << "Adae's casts hurt Jelina";
    EXPECT_LT(lowest[1], adae->MaxHitPoint()) << "Jelina's casts hurt Adae";
    EXPECT_TRUE(hitByTheOther[0]) << "Jelina's hits are credited to Adae";
    EXPECT_TRUE(hitByTheOther[1]) << "Adae's hits are credited to Jelina";
    EXPECT_LT(monsterLowest, monster->MaxHitPoint()) << "the monster stood in the fight";
    EXPECT_FALSE(monsterStunned) << "no ability stuns the river monster";
    EXPECT_FALSE(monster->IsStun());
    EXPECT_FALSE(static_cast<VYR::Actor::Hero::VYR_Hero_Jelina_Actor*>(jelina)->IsQueenMode());
    for (VYR_Hero_Actor* hero : {jelina, adae}) {
        SCOPED_TRACE(hero->gameObject().Name());
        EXPECT_TRUE(hero->IsAlive());
        EXPECT_TRUE(hero->IsControllable());
        EXPECT_TRUE(hero->IsMovable());
        EXPECT_FALSE(hero->IsUsingAbility())
            << (hero->LastUsedAbility() ? hero->LastUsedAbility()->AbilityName() : "");
        EXPECT_FALSE(hero->IsStealth());
        const auto* agent = hero->gameObject().GetComponent<platform::NavAgent>();
        ASSERT_TRUE(agent);
        EXPECT_TRUE(agent->Enabled());
        EXPECT_FALSE(agent->IsStopped()) << "displaced for ever";
        for (const auto* list : {&hero->HeroAbilities(), &hero->GenericAbility()})
            for (const auto& a : *list) {
                EXPECT_FALSE(a->IsRunning()) << a->AbilityName();
                EXPECT_FALSE(a->ShowSubAbilities()) << a->AbilityName();
            }
    }

    // The kill: Adae's slash finishes a Jelina on her last hit point.
    Stand();
    keepAlive = false;
    jelina->SetHitPoint(1);
    const auto killsBefore = adae->HeroKills();
    const auto deathsBefore = jelina->Deaths();
    Cast(*adae, "AA", *jelina);
    Run(1.0f);
    EXPECT_FALSE(jelina->IsAlive());
    EXPECT_EQ(adae->HeroKills(), killsBefore + 1);
    EXPECT_EQ(jelina->Deaths(), deathsBefore + 1);
}

}  // namespace
