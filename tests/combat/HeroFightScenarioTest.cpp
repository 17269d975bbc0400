// Two heroes of opposite teams, built from the real hero templates and data, fight headless:
// one hits the other to death through the authored damage assets.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "actors/hero/VYR_Hero_Actor.h"
#include "content/heroes/hero_templates.h"
#include "content/match/match_scene.h"
#include "content/match/shared_assets.h"
#include "core/events/VYR_DeathEventListener.h"
#include "factories/hero/HeroPlacement.h"
#include "platform/log/log.h"
#include "platform/scene/world.h"

namespace {

using VYR::Actor::Hero::VYR_Hero_Actor;
using namespace VYR::Content;

class DeathRecord final : public VYR_DeathEventListener {
  public:
    void OnEventRaised(VYR::Actor::IFighter* dead) override {
        units.push_back(dead);
        auto* hero = dynamic_cast<VYR::Actor::IHeroFighter*>(dead);
        fightLength.push_back(hero ? hero->DamageTakenInCombat().size() : 0);
    }
    std::vector<VYR::Actor::IFighter*> units;
    std::vector<std::size_t> fightLength;
};

class HeroFightScenario : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(SharedAssets::Install(world, VYR_DATA_DIR).Message(), "");
        assets = SharedAssets::Of(world);
        BuildMatchLogic(world);
        deaths = &world.CreateObject("DeathRecord").AddComponent<DeathRecord>();
        deaths->SetListenedChannel(assets->deathEvent);
    }
    VYR_Hero_Actor& Spawn(::Heroes hero, HeroControl control, ::Team team) {
        if (team == ::Team::HEAVEN)
            assets->loadingData->SetHumanTeam();
        else
            assets->loadingData->SetEvilTeam();
        platform::GameObject& o =
            world.Instantiate(HeroObjectTemplate(*assets, hero, control), glm::vec3(0));
        return *o.GetComponent<VYR_Hero_Actor>();
    }
    std::vector<glm::vec3> placementsOf(::Team team) const {
        std::vector<glm::vec3> out;
        for (const HeroSpawnPointPlacement& p : HeroSpawnPointPlacements(*assets->map))
            if (p.team == team) out.push_back(p.position);
        return out;
    }
    void RunUntil(double t) {
        while (world.Time().time + 1.0 / 120 < t) world.Step(1.0f / 60);
    }

    platform::World world{{.seed = 2024}};
    SharedAssets* assets = nullptr;
    DeathRecord* deaths = nullptr;
};

TEST_F(HeroFightScenario, KillPaysTheKillerAndTheVictimRespawnsTenSecondsLater) {
    VYR_Hero_Actor& adae = Spawn(::Heroes::Adae, HeroControl::Player, ::Team::HEAVEN);
    VYR_Hero_Actor& jelina = Spawn(::Heroes::Jelina, HeroControl::AI, ::Team::HELL);
    world.Step(1.0f / 60);  // first frame: the experience getters read the level table
    // Meet at the river, away from the fountains whose regeneration would undo the fight.
    VYR::Actor::Hero::Placement::TeleportCharacter(adae, {2, 0, 2});
    VYR::Actor::Hero::Placement::TeleportCharacter(jelina, {-2, 0, -2});
    world.Step(1.0f / 60);
    ASSERT_EQ(adae.Team(), ::Team::HEAVEN);
    ASSERT_EQ(jelina.Team(), ::Team::HELL);
    ASSERT_EQ(adae.ExperienceToNextLevel(), assets->levelSystem->RequiredExperienceToReachLevel(1));
    const std::int32_t jelinaMaxHp = jelina.MaxHitPoint(), jelinaMaxMana = jelina.MaxResource();
    const std::int32_t adaeDamage = adae.PhysicalDamage(), adaeGold = adae.CurrentGold();
    ASSERT_GT(jelinaMaxHp, 0);
    // Earlier fights brought Adae close to her next level.
    adae.SetExperience(adae.ExperienceToNextLevel() - jelina.ExperienceOnDeath() + 20);

    const auto dealer = assets->damageDealers->ForUnit("Adae");
    ASSERT_TRUE(dealer);
    std::size_t hits = 0;
    while (jelina.IsAlive() && hits < 100) {
        dealer->ApplyDamage(&adae, &jelina);
        ++hits;
        if (jelina.IsAlive()) RunUntil(world.Time().time + 0.5);
    }
    ASSERT_FALSE(jelina.IsAlive());
    const double killedAt = world.Time().time;

    // The killer: credit, payouts and a level with its growth.
    EXPECT_EQ(adae.HeroKills(), 1);
    EXPECT_EQ(adae.LastEnemyKilled(), static_cast<VYR::Actor::IFighter*>(&jelina));
    EXPECT_EQ(adae.CurrentGold(), adaeGold + jelina.GoldOnDeath());
    EXPECT_EQ(adae.CurrentLevel(), 2);
    EXPECT_EQ(adae.Experience(), 20);
    EXPECT_EQ(adae.ExperienceToNextLevel(), assets->levelSystem->RequiredExperienceToReachLevel(2));
    EXPECT_EQ(
        adae.PhysicalDamage(),
        adaeDamage + assets->Hero(::Heroes::Adae).data->DamageDealerTemplate.PhysicalDamageScaling);

    // The victim: one death on the channel, seen with the whole fight; its score sheet.
    ASSERT_EQ(deaths->units.size(), 1u);
    EXPECT_EQ(deaths->units[0], static_cast<VYR::Actor::IFighter*>(&jelina));
    EXPECT_EQ(deaths->fightLength[0], hits);
    EXPECT_EQ(jelina.Deaths(), 1);
    ASSERT_EQ(jelina.EnemiesThatHitMe().size(), 1u);
    EXPECT_EQ(jelina.EnemiesThatHitMe()[0]->Fighter.Get(),
              static_cast<VYR::Actor::IFighter*>(&adae));
    EXPECT_FALSE(jelina.IsControllable());

    RunUntil(killedAt + 9.9);
    EXPECT_FALSE(jelina.IsAlive());
    RunUntil(killedAt + 10.1);
    ASSERT_TRUE(jelina.IsAlive());
    EXPECT_EQ(jelina.HitPoint(), jelinaMaxHp);
    EXPECT_EQ(jelina.Resource(), jelinaMaxMana);
    EXPECT_TRUE(jelina.IsControllable());
    // Back at one of its side's points (its first one was freed when it walked off to fight).
    const glm::vec3 at = jelina.transform().Position();
    const auto hellPoints = placementsOf(::Team::HELL);
    EXPECT_TRUE(std::any_of(hellPoints.begin(), hellPoints.end(), [&](const glm::vec3& p) {
        return glm::distance(glm::vec2(at.x, at.z), glm::vec2(p.x, p.z)) < 1e-3f;
    }));
    EXPECT_EQ(jelina.Deaths(), 1);
    EXPECT_EQ(deaths->units.size(), 1u);
    EXPECT_EQ(adae.CurrentLevel(), 2);
}

}  // namespace

namespace {
struct SeededHit {
    bool critical = false;
    std::uint64_t hash = 0;
};

// Adae strikes Jelina once, with even odds of a critical hit, in a world of this seed.
SeededHit StrikeOnce(std::uint64_t seed) {
    platform::World world{{.seed = seed}};
    EXPECT_EQ(SharedAssets::Install(world, VYR_DATA_DIR).Message(), "");
    SharedAssets& assets = *SharedAssets::Of(world);
    BuildMatchLogic(world);
    auto spawn = [&](::Heroes hero, HeroControl control, ::Team team) -> VYR_Hero_Actor& {
        if (team == ::Team::HEAVEN)
            assets.loadingData->SetHumanTeam();
        else
            assets.loadingData->SetEvilTeam();
        return *world.Instantiate(HeroObjectTemplate(assets, hero, control), glm::vec3(0))
                    .GetComponent<VYR_Hero_Actor>();
    };
    VYR_Hero_Actor& adae = spawn(::Heroes::Adae, HeroControl::Player, ::Team::HEAVEN);
    VYR_Hero_Actor& jelina = spawn(::Heroes::Jelina, HeroControl::AI, ::Team::HELL);
    world.Step(1.0f / 60);
    adae.SetCriticalDamageChance(50);
    platform::LogCapture log;
    assets.Hero(::Heroes::Adae).autoAttackDamage->ApplyDamage(&adae, &jelina);
    return {log.Contains("CritHit"), world.StateHash()};
}
}  // namespace

// The state hash sees the random source and every unit's state: seeds whose hits differ give
// different hashes, and so do seeds whose hits agree but whose next draws do not. (Below 100 %
// the critical bonus rounds to nothing, so a critical hit here differs only in its draw.)
TEST(HeroFightDeterminism, SeedsThatDivergeGiveDifferentHashes) {
    std::vector<SeededHit> critical, plain;
    for (std::uint64_t seed = 1; seed <= 16 && (critical.size() < 2 || plain.size() < 2); ++seed)
        if (const SeededHit hit = StrikeOnce(seed); hit.critical)
            critical.push_back(hit);
        else
            plain.push_back(hit);
    ASSERT_GE(critical.size(), 2u);
    ASSERT_GE(plain.size(), 2u);
    EXPECT_NE(critical[0].hash, plain[0].hash);     // a critical hit and a plain one
    EXPECT_NE(critical[0].hash, critical[1].hash);  // the same hit, different draws to come
    EXPECT_NE(plain[0].hash, plain[1].hash);
    EXPECT_EQ(StrikeOnce(3).hash, StrikeOnce(3).hash);
}
