// The chain-breaking sequence of a fresh monster, moment by moment.
#include "jungle/RiverMonsterTestWorld.h"
#include "jungle/VYR_CongoCombatState_View.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"

namespace vyr_test {
namespace {

using VYR::Views::RiverMonster::VYR_CongoCombatState_View;

// Reads the view through running totals of triggers and plays, so a sound started twice is noticed
// even when the clip is the same.
class CongoCombatStateViewTest : public RiverMonsterTest {
  protected:
    void SetUp() override {
        RiverMonsterTest::SetUp();
        monster = &SpawnMonster();
        view = monster->GetComponent<VYR_CongoCombatState_View>();
        // The helpers below dereference these without a check. A failed assertion in SetUp keeps
        // the test body from running.
        ASSERT_TRUE(view && view->_voiceAudioSource && view->_sfxAudioSource && view->_animator);
    }
    int Trigger() const {
        return view->_animator->TriggerCount(VYR_CongoCombatState_View::ReadyToAttackTrigger);
    }
    int Voice() const { return view->_voiceAudioSource->PlayCount(); }
    int Effects() const { return view->_sfxAudioSource->PlayCount(); }

    VYR_RiverMonster_Actor* monster = nullptr;
    VYR_CongoCombatState_View* view = nullptr;
};

TEST_F(CongoCombatStateViewTest, AHitStartsTheGrowlThenTwoChainSoundsThenTheChainsAreBroken) {
    monster->SetHitPoint(monster->HitPoint() - 10);
    ASSERT_TRUE(monster->IsInCombat());
    EXPECT_EQ(Trigger(), 1);
    EXPECT_EQ(Voice(), 1);
    EXPECT_EQ(view->_voiceAudioSource->LastPlayed(), view->_growl.name);
    EXPECT_EQ(Effects(), 0);

    struct Moment {
        double at;
        int effects;
        bool broken;
    };
    // Each pair of moments encloses one change: the first chain sound near 0.5 s, the second near
    // 1.5 s together with the breaking of the chains. The hit comes before any time has run, so
    // clock time equals time since the hit.
    for (const Moment& m : {Moment{0.45, 0, false}, Moment{0.55, 1, false}, Moment{1.45, 1, false},
                            Moment{1.55, 2, true}}) {
        RunUntil(m.at);
        EXPECT_EQ(Effects(), m.effects) << "at " << m.at;
        EXPECT_EQ(monster->AreChainsBroken, m.broken) << "at " << m.at;
    }
    EXPECT_EQ(view->_sfxAudioSource->LastPlayed(), view->_chainBreak.name);

    // Broken chains stay broken: a later fight plays nothing of it again.
    RunUntil(12.0);
    // Combat must be over first, or the next hit would merely prolong the old fight instead of
    // starting a new one.
    ASSERT_FALSE(monster->IsInCombat());
    monster->SetHitPoint(monster->HitPoint() - 10);
    // Two seconds cover both chain sounds, so a replay would raise the effects count to 4.
    Run(2.0);
    EXPECT_EQ(Trigger(), 1);
    EXPECT_EQ(Effects(), 2);
}

TEST_F(CongoCombatStateViewTest, AGrowlStillPlayingIsNotRestarted) {
    // The test's own Play accounts for the single voice count expected below; the view must add
    // none, yet still fire its trigger.
    view->_voiceAudioSource->SetClip(view->_growl);
    view->_voiceAudioSource->Play();
    monster->SetHitPoint(monster->HitPoint() - 10);
    EXPECT_EQ(Voice(), 1);
    EXPECT_EQ(Trigger(), 1);
}

}  // namespace
}  // namespace vyr_test
