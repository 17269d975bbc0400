// The monster as the factory makes it from the authored data, and what its death does.
#include "core/events/VYR_DeathEventListener.h"
#include "core/types/EnumNames.h"
#include "jungle/RiverMonsterTestWorld.h"
#include "jungle/VYR_RiverMonsterDeath_View.h"
#include "jungle/VYR_RiverMonster_Announcer_View.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"

namespace vyr_test {
namespace {

using VYR::Views::RiverMonster::VYR_RiverMonsterDeath_View;

// Listens on the death channel and keeps what it is told. The stored pointers are for comparing:
// they do not keep a fighter alive, and the monster's body is destroyed some seconds after its
// death.
class DeathCount final : public VYR_DeathEventListener {
  public:
    void OnEventRaised(VYR::Actor::IFighter* dead) override { deaths.push_back(dead); }
    std::vector<VYR::Actor::IFighter*> deaths;
};

class RiverMonsterModelTest : public RiverMonsterTest {};

TEST_F(RiverMonsterModelTest, TheFactoryFillsTheMonsterFromItsTemplateAndPlacesIt) {
    // Expected values are mostly read from the same template the factory uses, so rebalancing the
    // data does not break the test. The 2 s for breaking the chains is a literal and would have to
    // be changed along with the data.
    const auto& t = *assets->riverMonster.data;
    platform::GameObject& at = world.CreateObject("Pit");
    // A position off the origin and a turn of 135 degrees, so that a factory ignoring either one
    // fails. The transform serves as a pose only: the monster must end up without a parent.
    at.transform().SetPositionAndRotation({-23.0f, 0.0f, 23.0f}, platform::YawRotation(135.0f));
    VYR_RiverMonster_Actor* m =
        assets->riverMonster.factory->InstantiateRiverMonster(world, at.transform());
    ASSERT_TRUE(m);
    EXPECT_EQ(m->Team(), ::Team::NEUTRAL);
    EXPECT_EQ(m->TargetDescription(), VYR_ETargetDescription::Monster);
    EXPECT_EQ(m->MaxHitPoint(), t.DamageableTemplate.MaxHitPoint);
    EXPECT_EQ(m->HitPoint(), m->MaxHitPoint());
    EXPECT_TRUE(m->IsAlive());
    EXPECT_TRUE(m->IsTargettable());
    EXPECT_FALSE(m->IsInCombat());
    EXPECT_FALSE(m->AreChainsBroken);
    EXPECT_FLOAT_EQ(m->BreakingChainsDuration(), 2.0f);
    EXPECT_FLOAT_EQ(m->PhysicalDefense(), t.DamageableTemplate.PhysicalDefense);
    EXPECT_EQ(m->HitPointRegeneration(), t.DamageableTemplate.HitPointRegeneration);
    EXPECT_EQ(m->PhysicalDamage(), t.DamageDealerTemplate.PhysicalDamage);
    EXPECT_FLOAT_EQ(m->AutoAttackRange(),
                    static_cast<float>(t.DamageDealerTemplate.AutoAttackRange));
    EXPECT_EQ(m->GoldOnDeath(), t.DefaultGoldValue);
    EXPECT_EQ(m->ExperienceOnDeath(), t.DefaultExperienceValue);
    EXPECT_EQ(m->transform().Position(), glm::vec3(-23.0f, 0.0f, 23.0f));
    // Two unit quaternions with a dot product of 1 are the same rotation. The check also asks for
    // the same sign, since the negated quaternion would give -1.
    EXPECT_NEAR(glm::dot(m->transform().Rotation(), at.transform().Rotation()), 1.0f, 1e-5f);
    EXPECT_EQ(m->transform().Parent(), nullptr);
    // The cast gives the address of the monster's ITargettable part, which is what the registry
    // holds and which may differ from the address of the actor itself.
    EXPECT_EQ(assets->targettableMap->GetTargettable(m->gameObject()),
              static_cast<VYR::Actor::ITargettable*>(m));
    // Its solid body is what target searches find.
    const auto* body = m->GetComponent<platform::Collider>();
    ASSERT_TRUE(body);
    EXPECT_FALSE(body->IsTrigger());
}

TEST_F(RiverMonsterModelTest, DeathGoesOnTheChannelOnceAndTheBodySinksThenGoes) {
    auto& probe = world.CreateObject("Probe").AddComponent<DeathCount>();
    // The probe must be listening before the monster dies, as it counts only what is raised from
    // then on.
    probe.SetListenedChannel(assets->deathEvent);
    VYR_RiverMonster_Actor& monster = SpawnMonster();
    auto* animator = monster.GetComponent<platform::Animator>();
    ASSERT_TRUE(animator);
    // This reference turns null when the object is destroyed, which the last check relies on.
    // `monster` and `animator` must not be used after that point.
    platform::Ref<platform::GameObject> body(&monster.gameObject());

    monster.SetHitPoint(0);
    // A second lethal value on a dead monster must not raise the event or trigger the animation
    // again.
    monster.SetHitPoint(-5);
    ASSERT_EQ(probe.deaths.size(), 1u);
    EXPECT_EQ(probe.deaths[0], static_cast<VYR::Actor::IFighter*>(&monster));
    EXPECT_EQ(animator->TriggerCount("DEAD"), 1);

    Run(3.9);  // the death animation: the body lies where it fell
    EXPECT_FLOAT_EQ(body->transform().Position().y, 0.0f);
    // 5.4 s after death the body has been sinking for about 1.4 s. The depth is kept so that the
    // check at 6.8 s can show the sinking goes on, and the one at 7.2 s lies just past the end.
    Run(1.5);
    const float sinking = body->transform().Position().y;
    EXPECT_LT(sinking, -1.0f);
    Run(1.4);  // 6.8 s after death: still sinking
    ASSERT_TRUE(body);
    EXPECT_LT(body->transform().Position().y, sinking);
    Run(0.4);
    EXPECT_FALSE(body) << "the body is destroyed about 4 + 3 seconds after death";
}

TEST_F(RiverMonsterModelTest, DeathTellsTheAnnouncerWhomTheMonsterHitLast) {
    VYR_RiverMonster_Actor& monster = SpawnMonster();
    VYR_RiverMonster_Actor& other = SpawnMonster({8.0f, 0.0f, 0.0f});
    other.SetActorName("Somebody");
    // Sets the last victim directly, so no slam has to land. The other monster is there to supply
    // a name.
    monster.SetLastEnemyHit(&other);
    EXPECT_FALSE(assets->announcerData->riverMonsterIsKilled);
    monster.SetHitPoint(0);
    EXPECT_TRUE(assets->announcerData->riverMonsterIsKilled);
    EXPECT_EQ(assets->announcerData->lastEnemyHitNameForRiverMonster, "Somebody");
}

// Despite its name, death() does not kill: it leaves the monster alive at 1 hit point, so the
// announcer's killed flag must stay unset.
TEST_F(RiverMonsterModelTest, ItsAnnouncerViewsDeathLeavesItOneHitPoint) {
    VYR_RiverMonster_Actor& monster = SpawnMonster();
    auto* view = monster.GetComponent<VYR::Views::RiverMonster::VYR_RiverMonster_Announcer_View>();
    ASSERT_TRUE(view);
    view->death();
    EXPECT_EQ(monster.HitPoint(), 1);
    EXPECT_TRUE(monster.IsAlive());
    EXPECT_FALSE(assets->announcerData->riverMonsterIsKilled);
}

TEST_F(RiverMonsterModelTest, OutOfCombatItRegeneratesUntilFull) {
    VYR_RiverMonster_Actor& monster = SpawnMonster();
    const int full = monster.MaxHitPoint();
    // The loss starts the 10 s of combat during which nothing regenerates. It must be at least one
    // regeneration amount, or the exact sum checked below would exceed the maximum.
    monster.SetHitPoint(full - 500);
    EXPECT_TRUE(monster.IsInCombat());
    Run(9.9);
    EXPECT_EQ(monster.HitPoint(), full - 500);
    Run(0.2);
    EXPECT_FALSE(monster.IsInCombat());
    // At 10.1 s exactly one amount has been added, so the first one comes on leaving combat and
    // not an interval later.
    EXPECT_EQ(monster.HitPoint(), full - 500 + monster.HitPointRegeneration());
    // Long enough to restore the rest; the exact comparison also fails if regeneration runs past
    // the maximum.
    Run(60.0);
    EXPECT_EQ(monster.HitPoint(), full);
}

}  // namespace
}  // namespace vyr_test
