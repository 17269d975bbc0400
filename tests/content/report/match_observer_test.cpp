// The match observer on a real match: its samples and marks follow what happened, and watching
// changes nothing in the match.
#include "content/report/match_observer.h"

#include <gtest/gtest.h>

#include <memory>

#include "content/match/match_session.h"
#include "content/monster/monster_scene.h"
#include "core/interfaces/IFighter.h"
#include "core/types/EnumNames.h"

namespace {

using namespace VYR::Content;
using VYR::Actor::Hero::VYR_Hero_Actor;
using VYR::Actors::Tower::VYR_Tower_Actor;
using VYR::Controllers::RiverMonster::VYR_RiverMonsterSpawner_Controller;

constexpr float kFrame = 1.0f / 60.0f;
constexpr double kStrikeAt = 62.0;  // the first monster rises at 60 s
constexpr double kEnd = 70.0;
constexpr int kTowersPerSide = 3 * 3;  // three lanes of T1, T2, T3

/// A 70-second default match in which, at 62 s, the local hero is made the killer of the river
/// monster and of one HELL tower (the rest plays itself).
struct ScriptedMatch {
    // The watched and the unwatched match are built with the same options, which the state hash
    // comparison at the end depends on.
    platform::World world{platform::WorldOptions{3}};
    // The local hero goes in first, and Strike takes the front entry as the killer. A Ref can read
    // null later, so DeathsOf checks it before use.
    std::vector<platform::Ref<VYR_Hero_Actor>> heroes;
    // Stays null in an unwatched match, so the code that drives the match tests it before each
    // use.
    std::unique_ptr<MatchObserver> observer;
    std::array<int, 2> towersBeforeStrike{};

    // Plays the whole match inside the constructor, so a finished object is ready for reading. The
    // towers are counted after the run to 62 s and just before the strike, giving the tower test
    // its baseline.
    explicit ScriptedMatch(bool watched) {
        const MatchStart start = StartMatch(world, {VYR_DATA_DIR, ::Heroes::Adae, ::Team::HEAVEN});
        EXPECT_TRUE(start.localHero) << start.status.Message();
        heroes.emplace_back(start.localHero->GetComponent<VYR_Hero_Actor>());
        for (platform::GameObject* ally : start.allies)
            heroes.emplace_back(ally->GetComponent<VYR_Hero_Actor>());
        if (watched) observer = std::make_unique<MatchObserver>(heroes, 1.0);
        RunUntil(kStrikeAt);
        towersBeforeStrike = MatchObserver::TowersStanding(world);
        Strike();
        RunUntil(kEnd);
        if (observer) observer->Finish(world);
    }
    // Steps until the clock is within half a frame of the target, so rounding in the summed time
    // cannot add a step. If the clock reads 61.9999 after 3720 steps, adding 0.0083 passes 62 and
    // the loop ends.
    void RunUntil(double seconds) {
        while (world.Time().time + kFrame / 2 < seconds) {
            world.Step(kFrame);
            // Observing comes after the step, so the first sample is at one frame, not at 0.
            if (observer) observer->Observe(world);
        }
    }
    void Strike() {
        auto* killer = heroes.front().Get()->gameObject().GetComponent<VYR::Actor::IFighter>();
        auto* spawner = world.Find(kRiverMonsterSpawnerName)
                            ->GetComponent<VYR_RiverMonsterSpawner_Controller>();
        auto* monster = spawner->MonsterActor();
        ASSERT_TRUE(monster && monster->IsAlive());
        // The attacker is recorded before the hit points drop to 0, so the kill already has an
        // owner when the death is noticed. The tower below follows the same order.
        monster->SetLastAttacker(killer);
        monster->SetHitPoint(0);
        // Fells the first living HELL tower found and stops. The Nexus is passed over, as it is
        // not one of the nine lane towers that the tests count.
        for (VYR_Tower_Actor* tower : world.FindComponents<VYR_Tower_Actor>())
            if (tower->Team() == ::Team::HELL && tower->IsAlive() &&
                tower->ActorName() != "Nexus") {
                tower->SetLastAttacker(killer);
                tower->SetHitPoint(0);
                break;
            }
    }
    int DeathsOf(::Team team) const {
        int deaths = 0;
        for (const auto& h : heroes)
            if (h.Get() && h.Get()->Team() == team) deaths += h.Get()->Deaths();
        return deaths;
    }
};

// Shares one watched match between the tests, because building it takes 4200 world steps. Tests
// must only read it: the last one compares its state hash with a fresh match, so a change made
// here would show up there.
class MatchObserverTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { match = new ScriptedMatch(true); }
    static void TearDownTestSuite() {
        delete match;
        match = nullptr;
    }
    static int MarksOf(TimelineMark::Kind kind, ::Team team) {
        int n = 0;
        for (const TimelineMark& m : match->observer->Marks())
            if (m.kind == kind && m.team == team) ++n;
        return n;
    }
    static ScriptedMatch* match;
};
ScriptedMatch* MatchObserverTest::match = nullptr;

TEST_F(MatchObserverTest, SamplesEverySecondWithGoldAndExperienceThatNeverFall) {
    const auto& samples = match->observer->Samples();
    // 70 + 1 = 71 samples: one on the first frame and one for each second up to the end.
    ASSERT_EQ(samples.size(), static_cast<std::size_t>(kEnd) + 1);
    EXPECT_NEAR(samples.front().time, kFrame, 1e-6) << "the first frame is sampled";
    EXPECT_NEAR(samples.back().time, kEnd, 1e-3);
    for (std::size_t i = 1; i < samples.size(); ++i) {
        // Samples can fall only on frames, so the gap between two may be off by up to one frame.
        EXPECT_NEAR(samples[i].time - samples[i - 1].time, 1.0, kFrame + 1e-6) << i;
        for (std::size_t side : {0u, 1u}) {
            EXPECT_GE(samples[i].gold[side], samples[i - 1].gold[side])
                << "side " << side << " at " << i;
            EXPECT_GE(samples[i].experience[side], samples[i - 1].experience[side]) << i;
        }
    }
    for (std::size_t side : {0u, 1u}) {
        EXPECT_GT(samples.back().gold[side], samples.front().gold[side]) << "nobody earned";
        EXPECT_GT(samples.back().experience[side], 0) << side;
    }
}

TEST_F(MatchObserverTest, TowerCountsFollowTheTowersThatFell) {
    const auto& samples = match->observer->Samples();
    const auto standing = MatchObserver::TowersStanding(match->world);
    EXPECT_EQ(samples.back().towers, standing);
    EXPECT_EQ(samples.front().towers, (std::array<int, 2>{kTowersPerSide, kTowersPerSide}));
    // Slot 1 is HELL, the side Strike hits. The check also requires that no other HELL tower falls
    // in the last 8 seconds.
    EXPECT_EQ(standing[1], match->towersBeforeStrike[1] - 1);
    for (std::size_t i = 1; i < samples.size(); ++i)
        for (std::size_t side : {0u, 1u})
            EXPECT_LE(samples[i].towers[side], samples[i - 1].towers[side]);
    // A TowerFall mark carries the team that lost the tower, whereas a HeroKill mark carries the
    // team that scored.
    for (::Team side : kSides)
        EXPECT_EQ(MarksOf(TimelineMark::Kind::TowerFall, side),
                  kTowersPerSide - standing[TeamSlot(side)])
            << VYR::ToString(side);
}

TEST_F(MatchObserverTest, CountsTheMonsterKillOnceWithAMarkAtItsTime) {
    EXPECT_EQ(match->observer->RiverMonsterKills(), 1);
    ASSERT_EQ(MarksOf(TimelineMark::Kind::MonsterKill, ::Team::NEUTRAL), 1);
    for (const TimelineMark& m : match->observer->Marks())
        if (m.kind == TimelineMark::Kind::MonsterKill) {
            // The strike comes after the step that reaches 62 s, so the observer first sees it one
            // frame later, at about 62.017.
            EXPECT_NEAR(m.time, kStrikeAt, 2 * kFrame) << "seen after the next frame";
        }
}

TEST_F(MatchObserverTest, EveryHeroDeathIsAKillMarkForTheOtherSide) {
    EXPECT_EQ(MarksOf(TimelineMark::Kind::HeroKill, ::Team::HEAVEN), match->DeathsOf(::Team::HELL));
    EXPECT_EQ(MarksOf(TimelineMark::Kind::HeroKill, ::Team::HELL), match->DeathsOf(::Team::HEAVEN));
    // Without a death the two comparisons above would pass as 0 == 0 and prove nothing.
    EXPECT_GT(match->DeathsOf(::Team::HEAVEN) + match->DeathsOf(::Team::HELL), 0)
        << "70 s with towers and AI heroes should see a death";
}

// Plays the same scripted match again with no observer. Equal hashes need both runs to take the
// same steps and the same strike, so the observer is the one difference between them.
TEST_F(MatchObserverTest, WatchingLeavesTheMatchAsItWouldBe) {
    const ScriptedMatch unwatched(false);
    EXPECT_EQ(unwatched.world.StateHash(), match->world.StateHash());
}

}  // namespace
