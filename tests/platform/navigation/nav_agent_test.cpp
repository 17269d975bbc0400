/*
 * Drives navigation agents around a small walled floor and checks where they stand, what path they
 * hold and whether they have joined the crowd. A test sets up a world, gives its agents a
 * destination or a direct push, then advances time in physics steps of 0.02 s, so 50 steps are one
 * second. Effects that must come at once are checked before the next step, walking only after
 * enough steps to finish. Positions beside the wall carry a tolerance, because the walkable
 * surface ends about 0.5 from its face, give or take a voxel.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "nav_test_scene.h"
#include "platform/log/log.h"
#include "platform/scene/state_hasher.h"
#include "support/case_names.h"

using namespace platform;
using namespace nav_test;

namespace {
// Distance in the xz plane only. Height is left out so that a small gap between the mesh surface
// and the floor cannot fail a position check: (6, 3, -14) and (6, 0, -14) are 0 apart.
float Ground(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}
}  // namespace

TEST(NavAgent, WalksAroundTheWallToItsDestination) {
    Scene s;
    NavAgent& agent = s.AddAgent({-8, 0, 0}, 4.0f);
    ASSERT_TRUE(agent.IsOnNavMesh());
    ASSERT_TRUE(agent.SetDestination({8, 0, 0}));
    EXPECT_TRUE(agent.HasPath());
    // Larger than any path on this floor, so the first sample always counts as a decrease.
    float previousRemaining = 1e9f;
    int decreasing = 0;
    const bool arrived = s.RunUntil(
        [&] {
            const glm::vec3 p = agent.transform().Position();
            EXPECT_FALSE(InsideWall(p)) << p.x << ", " << p.z;
            const float remaining = agent.RemainingDistance();
            // Adds 0 or 1. Decreases are counted rather than demanded on each step, so a step on
            // which the path is corrected and grows slightly does not fail the test.
            decreasing += remaining < previousRemaining;
            previousRemaining = remaining;
            return Ground(p, {8, 0, 0}) < 0.3f;
        },
        15.0f);
    EXPECT_TRUE(arrived) << agent.transform().Position().x << ", "
                         << agent.transform().Position().z;
    // At 4 units/s a step covers at most 0.08, and the way round the wall is over 23 units, so the
    // walk takes more than 280 steps. A bound of 100 leaves ample room.
    EXPECT_GT(decreasing, 100);
    EXPECT_LT(agent.RemainingDistance(), 0.3f);
    EXPECT_TRUE(agent.HasPath());  // a destination stays set once reached
    agent.ResetPath();
    EXPECT_FALSE(agent.HasPath());
    EXPECT_FLOAT_EQ(agent.RemainingDistance(), 0.0f);
}

TEST(NavAgent, RemainingDistanceFollowsThePathNotTheStraightLine) {
    Scene s;
    NavAgent& agent = s.AddAgent({-8, 0, 0});
    ASSERT_TRUE(agent.SetDestination({8, 0, 0}));
    // Gives the path request time to resolve. The remaining distance is compared only after
    // PathPending is false.
    s.Steps(5);
    ASSERT_FALSE(agent.PathPending());
    // Searched again from where the agent stands now, since it has already walked a little during
    // those five steps.
    const auto path = Mesh()->FindPath(agent.transform().Position(), {8, 0, 0});
    ASSERT_TRUE(path);
    EXPECT_NEAR(agent.RemainingDistance(), path->Length(), 0.5f);
    // The straight line is 16 units, while going round either end of the wall takes at least 2 *
    // hypot(6, 10), about 23.3. A bound of 20 tells the two apart.
    EXPECT_GT(agent.RemainingDistance(), 16.0f + 4.0f);
}

TEST(NavAgent, FollowsADestinationThatKeepsMoving) {
    Scene s;
    NavAgent& agent = s.AddAgent({10, 0, 0}, 4.0f);
    // A chased unit: the destination is set again every step, sliding along (and around the wall's
    // end).
    glm::vec3 target(8, 0, -8);
    // 600 steps are 12 s. The target moves for the first 4 s and then rests, but the destination
    // is still set on every step, so repeating the same request must not keep the agent from
    // arriving.
    for (int step = 0; step < 600; ++step) {
        if (step < 200)
            target += glm::vec3(-0.05f, 0, 0.08f);  // from (8, -8) to (-2, 8): around the wall
        // From step 120 or so the target's x is below 2 and it lies within the wall's outline, so
        // this must succeed for points that are off the mesh but near it.
        ASSERT_TRUE(agent.SetDestination(target));
        s.Steps(1);
        ASSERT_FALSE(InsideWall(agent.transform().Position(), 0.2f)) << "step " << step;
    }
    // The target comes to rest at about (-2, 8), on the wall's west face, where nothing is
    // walkable. The agent and its reported destination are therefore both compared with the
    // nearest point on the mesh, near x = -2.5.
    const glm::vec3 reachable = Mesh()->SamplePosition(target, 2.0f)->position;
    EXPECT_LT(Ground(agent.transform().Position(), reachable), 0.3f);
    EXPECT_LT(Ground(agent.Destination(), reachable), 0.01f);
}

TEST(NavAgent, WalksAtItsSpeedAndFacesWhereItGoes) {
    Scene s;
    NavAgent& agent = s.AddAgent({10, 0, -15}, 5.0f);
    // Reaches 5 units/s in about 0.05 s, so that speeding up hardly shortens the distance measured
    // below.
    agent.SetAcceleration(100.0f);
    ASSERT_TRUE(agent.SetDestination({10, 0, 15}));
    s.Steps(100);  // 2 s
    const glm::vec3 p = agent.transform().Position();
    // 2 s at 5 units/s is 10 units, from z = -15 to -5. The lane at x = 10 is clear of the wall,
    // so the walk is straight.
    EXPECT_NEAR(p.z, -15.0f + 10.0f, 0.6f);
    EXPECT_NEAR(glm::length(agent.Velocity()), 5.0f, 0.1f);
    EXPECT_GT(agent.transform().Forward().z, 0.99f);

    agent.SetUpdateRotation(false);
    // Faces +x, across the direction of travel. If the agent still steered its rotation, the steps
    // below would turn it back towards +z.
    agent.transform().SetRotation(YawRotation(90));
    s.Steps(10);
    EXPECT_GT(agent.transform().Forward().x, 0.99f);  // left as it was
}

TEST(NavAgent, StopsAtItsStoppingDistance) {
    Scene s;
    NavAgent& agent = s.AddAgent({10, 0, -15}, 5.0f);
    agent.SetStoppingDistance(3.0f);
    ASSERT_TRUE(agent.SetDestination({10, 0, 10}));
    // 8 s for a walk of 25 units at 5 units/s, which leaves time to brake and come to rest.
    s.Steps(400);
    const float left = Ground(agent.transform().Position(), {10, 0, 10});
    EXPECT_LE(left, 3.0f + 0.05f);
    EXPECT_GT(left, 1.5f);  // it brakes, it does not walk on to the destination
    EXPECT_LT(glm::length(agent.Velocity()), 0.05f);
    EXPECT_TRUE(agent.HasPath());

    agent.SetStoppingDistance(0.0f);  // released: it walks on
    // No destination is set again here: walking on depends on the path having been kept while the
    // agent stood at its stopping distance.
    s.Steps(200);
    EXPECT_LT(Ground(agent.transform().Position(), {10, 0, 10}), 0.3f);
}

TEST(NavAgent, StopHoldsThePathAndResumeWalksOn) {
    Scene s;
    NavAgent& agent = s.AddAgent({10, 0, -15}, 5.0f);
    ASSERT_TRUE(agent.SetDestination({10, 0, 15}));
    s.Steps(50);
    agent.Stop();
    // Time to brake. The held position is taken after these steps, so the test asks for rest
    // within a second, not for a dead stop on the call.
    s.Steps(50);
    const glm::vec3 held = agent.transform().Position();
    s.Steps(50);
    EXPECT_LT(Ground(agent.transform().Position(), held), 1e-3f);
    EXPECT_TRUE(agent.IsStopped());
    EXPECT_TRUE(agent.HasPath());
    agent.Resume();
    s.Steps(400);
    EXPECT_LT(Ground(agent.transform().Position(), {10, 0, 15}), 0.3f);
}

TEST(NavAgent, WarpMovesAtOnceAndDropsThePath) {
    Scene s;
    NavAgent& agent = s.AddAgent({10, 0, -15});
    ASSERT_TRUE(agent.SetDestination({10, 0, 15}));
    s.Steps(10);
    // The target is across the wall from the agent, so arriving without a step rules out walking
    // there.
    ASSERT_TRUE(agent.Warp({-15, 0, 15}));
    EXPECT_LT(Ground(agent.transform().Position(), {-15, 0, 15}), 1e-3f);
    EXPECT_NEAR(agent.transform().Position().y, 0.0f, 0.01f)
        << "stands on the ground, not a cell above";
    EXPECT_FALSE(agent.HasPath());
    s.Steps(20);
    EXPECT_LT(Ground(agent.transform().Position(), {-15, 0, 15}), 1e-3f);  // no leftover motion
    // (-15, 15) lies in A and beyond B, which ends at z = 5.
    EXPECT_EQ(agent.AreaMaskUnder(), AreaBit(kAreaA));

    ASSERT_TRUE(agent.Warp({0, 0, 0}));  // into the wall: the nearest walkable point
    // From the wall's centre both long faces are equally near, so either side is accepted and only
    // |x| is checked. The ends are 10 units away and cannot win.
    EXPECT_NEAR(std::abs(agent.transform().Position().x), kWallHalfX + 0.5f, 0.3f);
    const glm::vec3 before = agent.transform().Position();
    EXPECT_FALSE(agent.Warp({100, 0, 100}));  // nowhere near the mesh: nothing moves
    // Compared exactly, since a refused warp must not touch the transform at all.
    EXPECT_EQ(agent.transform().Position(), before);
}

TEST(NavAgent, MovedIntoAWallStaysOutAndSlides) {
    Scene s;
    NavAgent& agent = s.AddAgent({6, 0, 0});
    // Unhindered, 60 pushes of -0.2 would carry the agent from x = 6 to -6, right through the
    // wall. The sideways part adds up to only 3, well short of the wall's end at z = 10, so it
    // cannot slip round.
    for (int i = 0; i < 60; ++i) {
        agent.Move({-0.2f, 0, 0.05f});  // as hero steering does
        s.Steps(1);
        const glm::vec3 p = agent.transform().Position();
        ASSERT_FALSE(InsideWall(p, 0.4f)) << "step " << i << ": " << p.x << ", " << p.z;
    }
    const glm::vec3 p = agent.transform().Position();
    EXPECT_NEAR(p.x, kWallHalfX + 0.5f, 0.3f);
    EXPECT_NEAR(p.z, 60 * 0.05f, 0.2f);  // it slid along the wall
    EXPECT_TRUE(agent.IsOnNavMesh());

    // A move in open ground is kept as it is.
    agent.Move(glm::vec3(10, 0, 5) - agent.transform().Position());
    s.Steps(1);
    EXPECT_LT(Ground(agent.transform().Position(), {10, 0, 5}), 1e-3f);
}

TEST(NavAgent, MoveTakesEffectAtOnceAndKeepsThePath) {
    Scene s;
    NavAgent& agent = s.AddAgent({6, 0, -15});
    ASSERT_TRUE(agent.SetDestination({10, 0, -15}));
    agent.Move({0, 3, 1});  // the height follows the surface, not the offset
    // Checked before any step has run, so the push itself must have moved the transform.
    EXPECT_LT(Ground(agent.transform().Position(), {6, 0, -14}), 1e-3f);
    EXPECT_NEAR(agent.transform().Position().y, 0.0f, 0.3f);
    EXPECT_TRUE(agent.HasPath());
    agent.Move({NAN, 0, 0});  // ignored
    // This also fails if the NaN got into the position, because a comparison with NaN is false.
    EXPECT_LT(Ground(agent.transform().Position(), {6, 0, -14}), 1e-3f);
    EXPECT_TRUE(s.RunUntil(
        [&] {
            return Ground(agent.transform().Position(), {10, 0, -15}) < 0.3f;
        },
        5.0f));
}

TEST(NavAgent, TheCrowdOwnsThePositionOfAnAgentOnTheMesh) {
    Scene s;
    NavAgent& agent = s.AddAgent({6, 0, 0});
    s.Steps(1);
    agent.transform().SetPosition({0, 0, 0});  // into the wall, past the agent
    // The step writes the crowd's own position back over the one set by hand. To relocate an agent
    // that is on the mesh, use Warp or Move instead.
    s.Steps(1);
    EXPECT_LT(Ground(agent.transform().Position(), {6, 0, 0}), 1e-3f);
}

TEST(NavAgent, OffTheMeshMoveMovesTheTransform) {
    Scene s;
    NavAgent& agent = s.AddAgent({6, 0, 0});
    agent.SetEnabled(false);
    agent.Move({-6, 0, 0});  // into the wall: nothing keeps it out while disabled
    EXPECT_LT(Ground(agent.transform().Position(), {0, 0, 0}), 1e-4f);
    // Enabling puts the agent back on the nearest walkable surface within the call, before any
    // step runs.
    agent.SetEnabled(true);
    EXPECT_FALSE(InsideWall(agent.transform().Position()));
}

TEST(NavAgent, DisabledAgentLeavesItsTransformAloneAndRejoinsOnEnable) {
    Scene s;
    NavAgent& agent = s.AddAgent({6, 0, 0});
    ASSERT_TRUE(agent.SetDestination({10, 0, 10}));
    agent.SetEnabled(false);
    EXPECT_FALSE(agent.IsOnNavMesh());
    EXPECT_FALSE(agent.HasPath());
    EXPECT_FALSE(agent.SetDestination({10, 0, 10}));
    agent.transform().SetPosition({0.5f, 0, 1.0f});  // knocked into the wall
    // The position must match exactly afterwards: while disabled, the agent must not be written to
    // by the crowd, not even to correct its height.
    s.Steps(20);
    EXPECT_EQ(agent.transform().Position(), glm::vec3(0.5f, 0, 1.0f));
    agent.SetEnabled(true);
    EXPECT_TRUE(agent.IsOnNavMesh());
    const glm::vec3 p = agent.transform().Position();
    // From x = 0.5 the walkable edge at 2.5 is 2 away and the one at -2.5 is 3 away, so the agent
    // comes out on the +x side.
    EXPECT_NEAR(p.x, kWallHalfX + 0.5f, 0.3f);  // the nearest walkable point
    EXPECT_NEAR(p.z, 1.0f, 0.3f);
}

TEST(NavAgent, AgentsWithoutAMeshWaitAndJoinWhenItArrives) {
    // Built by hand because Scene sets the mesh in its constructor, and here the agent has to
    // exist first.
    World world;
    auto& nav = world.AddService<Navigation>();
    GameObject& o = world.CreateObject("Agent");
    o.transform().SetPosition({-18, 0, 0});
    auto& agent = o.AddComponent<NavAgent>();
    EXPECT_FALSE(agent.IsOnNavMesh());
    EXPECT_FALSE(agent.SetDestination({0, 0, 15}));
    EXPECT_EQ(agent.AreaMaskUnder(), 0u);
    world.RunPhysicsStep();
    // Waiting agents join inside this call; no step runs before the checks.
    nav.SetNavMesh(Mesh());
    EXPECT_TRUE(agent.IsOnNavMesh());
    EXPECT_EQ(agent.AreaMaskUnder(), AreaBit(kAreaA));
    EXPECT_EQ(nav.AgentCount(), 1);
    world.Destroy(o);
    // The count is read after a step, so the slot need not be free the moment Destroy returns.
    world.RunPhysicsStep();
    EXPECT_EQ(nav.AgentCount(), 0);
}

TEST(NavAgent, OffMeshAgentJoinsOnceWarpedNearTheMesh) {
    Scene s;
    NavAgent& agent = s.AddAgent({80, 0, 80});
    EXPECT_FALSE(agent.IsOnNavMesh());
    s.Steps(2);
    EXPECT_FALSE(agent.IsOnNavMesh());
    EXPECT_EQ(agent.transform().Position(), glm::vec3(80, 0, 80));
    // A warp is also a way to join: it succeeds for an enabled agent that had found no surface
    // where it was created.
    EXPECT_TRUE(agent.Warp({15, 0, 15}));
    EXPECT_TRUE(agent.IsOnNavMesh());
}

TEST(NavAgent, CrowdRunsAreRepeatable) {
    // A fresh scene per run, so that only the shared mesh carries over. The agents start in rows
    // of five with differing speeds: i = 7 starts at (-12.6, -13.8) with speed 3.7.
    const auto run = [] {
        Scene s;
        for (int i = 0; i < 20; ++i) {
            NavAgent& a = s.AddAgent(
                {-15.0f + float(i % 5) * 1.2f, 0, -15.0f + float(i / 5) * 1.2f}, 3.0f + 0.1f * i);
            a.SetDestination({12.0f - float(i % 5), 0, 12.0f + float(i / 5) * 0.5f});
        }
        s.Steps(300);
        return s.world.StateHash();
    };
    const std::uint64_t first = run();
    EXPECT_EQ(first, run());
}

namespace {
using vyr_test::PrintTo;

struct AvoidanceCase {
    const char* name;
    Avoidance avoidance;
};
}  // namespace

class CrowdCrossing : public ::testing::TestWithParam<AvoidanceCase> {};

// Both avoidance sets: the lane set steers by separation alone, and must still get a crowd
// through two narrow gaps from both sides without walking into the wall or through each other.
TEST_P(CrowdCrossing, ManyAgentsCrossingNeverEnterTheWallNorEachOther) {
    Scene s;
    std::vector<NavAgent*> agents;
    // Even agents start on the left and odd ones on the right, and each heads for its mirrored
    // point: i = 0 goes from (-10, -8) to (10, 8). All z values lie within the wall's length, so
    // every route needs one of the two gaps.
    for (int i = 0; i < 16; ++i) {
        const float z = -8.0f + float(i);
        NavAgent& a = s.AddAgent({i % 2 ? 10.0f : -10.0f, 0, z});
        a.SetAvoidanceQuality(GetParam().avoidance);
        a.SetDestination({i % 2 ? -10.0f : 10.0f, 0, -z});
        agents.push_back(&a);
    }
    // The smallest distance between any two agents over the whole run. The inner loop starts at i
    // + 1, which gives 120 pairs a step and never compares an agent with itself.
    float closest = 1e9f;
    for (int step = 0; step < 1500; ++step) {  // 30 s
        s.Steps(1);
        for (std::size_t i = 0; i < agents.size(); ++i) {
            const glm::vec3 p = agents[i]->transform().Position();
            ASSERT_FALSE(InsideWall(p, 0.2f)) << "step " << step << ": " << p.x << ", " << p.z;
            for (std::size_t j = i + 1; j < agents.size(); ++j)
                closest = std::min(closest, Ground(p, agents[j]->transform().Position()));
        }
    }
    int arrived = 0;
    for (NavAgent* a : agents) arrived += a->RemainingDistance() < 0.5f;
    EXPECT_EQ(arrived, 16);  // the two gaps jam for a while, but everyone gets through
    // Bodies of radius 0.5 are pressed together in the jam (by up to a fifth), never through.
    EXPECT_GT(closest, 0.6f);
}

INSTANTIATE_TEST_SUITE_P(NavAgent, CrowdCrossing,
                         ::testing::Values(AvoidanceCase{"Full", Avoidance::Full},
                                           AvoidanceCase{"Lane", Avoidance::Lane}),
                         vyr_test::CaseName<AvoidanceCase>);

TEST(NavAgent, AFullCrowdLeavesLaterAgentsOffTheMeshWithAnErrorNamingEach) {
    World world;
    // Room for two agents only, so the third and fourth have to wait.
    auto& nav = world.AddService<Navigation>(NavigationSettings{2, 1.0f});
    nav.SetNavMesh(Mesh());
    // Created before the agents, so it catches errors raised while they are added as well as
    // during the steps.
    LogCapture log;
    std::vector<NavAgent*> agents;
    for (int i = 0; i < 4; ++i) {
        GameObject& o = world.CreateObject("Agent" + std::to_string(i));
        o.transform().SetPosition({10.0f, 0, float(i)});
        agents.push_back(&o.AddComponent<NavAgent>());
    }
    world.RunPhysicsStep();
    world.RunPhysicsStep();  // still full: nothing more is reported
    EXPECT_TRUE(agents[0]->IsOnNavMesh());
    EXPECT_TRUE(agents[1]->IsOnNavMesh());
    EXPECT_FALSE(agents[2]->IsOnNavMesh());
    // The target is on the mesh, so the warp is refused for lack of a slot alone, and the agent
    // stays where it was.
    EXPECT_FALSE(agents[3]->Warp({12, 0, 0}));
    EXPECT_EQ(agents[3]->transform().Position(), glm::vec3(10, 0, 3));
    // One error for each waiting agent. Neither the second step nor the failed warp may add
    // another.
    EXPECT_EQ(log.CountContaining("the crowd is full (2 agents)"), 2);
    EXPECT_EQ(log.CountContaining("\"Agent2\" stays off the navmesh"), 1);
    EXPECT_EQ(log.CountContaining("\"Agent3\" stays off the navmesh"), 1);
    agents[0]->SetEnabled(false);  // a slot frees up: the next waiting agent joins at the next step
    world.RunPhysicsStep();
    EXPECT_TRUE(agents[2]->IsOnNavMesh());
    EXPECT_FALSE(agents[3]->IsOnNavMesh());
    // Three agents are enabled at this point, so all of them fit. They must be on the mesh when
    // the call returns, including the one that already had a slot.
    nav.SetCapacity(4);  // a larger crowd takes everyone, where they stand
    EXPECT_EQ(nav.Capacity(), 4);
    EXPECT_TRUE(agents[1]->IsOnNavMesh());
    EXPECT_TRUE(agents[3]->IsOnNavMesh());
}

TEST(NavAgent, TwinCrowdsMatchBitForBitAtEveryStep) {
    // A world with its own agents, driven by a fixed script. Two of them fed the same steps must
    // stay identical through joining, leaving, warping and hand-moved transforms.
    struct Twin {
        Scene s;
        // References that turn false once their agent is destroyed. Agent 5 goes at step 100 and
        // the loop below still visits its index.
        std::vector<Ref<NavAgent>> agents;
        void Add(const glm::vec3& at, int i) {
            NavAgent& a = s.AddAgent(at, 3.0f + 0.15f * float(i % 7));
            a.SetStoppingDistance(float(i % 3) * 0.5f);
            a.SetDestination({14.0f - float(i % 4), 0, -12.0f + float(i) * 1.1f});
            agents.emplace_back(&a);
        }
        // The order matters at step 0: the agents must be added before the later lines index them,
        // since 0 % 10 == 0 already uses agent 1. The physics step comes last, so it sees all of
        // that step's edits.
        void Script(int step) {
            if (step == 0)
                for (int i = 0; i < 24; ++i)
                    Add({-16.0f + float(i % 6) * 1.3f, 0, -14.0f + float(i / 6) * 1.3f}, i);
            if (step == 50) agents[3]->SetEnabled(false), agents[7]->SetEnabled(false);
            if (step == 80) agents[7]->SetEnabled(true);
            if (step == 100) s.world.Destroy(agents[5]->gameObject());
            if (step == 120) Add({-18, 0, 18}, 24);
            if (step == 150) agents[0]->Warp({10, 0, 15});
            if (step % 10 == 0) agents[1]->SetDestination({-10.0f + 0.1f * float(step), 0, 16});
            if (step < 200) agents[2]->transform().Translate({0.05f, 0, 0.02f}, Space::World);
            s.world.RunPhysicsStep();
        }
    };
    Twin a, b;
    for (int step = 0; step < 400; ++step) {
        a.Script(step);
        b.Script(step);
        ASSERT_EQ(a.agents.size(), b.agents.size());
        for (std::size_t i = 0; i < a.agents.size(); ++i) {
            ASSERT_EQ(bool(a.agents[i]), bool(b.agents[i])) << "agent " << i;
            if (!a.agents[i]) continue;
            const glm::vec3 pa = a.agents[i]->transform().Position();
            const glm::vec3 pb = b.agents[i]->transform().Position();
            // Compares bits rather than values, so 0 and -0 count as different. Checking on every
            // step names the first step at which the worlds part.
            ASSERT_EQ(std::memcmp(&pa, &pb, sizeof pa), 0)
                << "agent " << i << " at step " << step << ": " << pa.x << ", " << pa.z << " vs "
                << pb.x << ", " << pb.z;
        }
    }
    EXPECT_EQ(a.s.nav.AgentCount(), 23);  // 25 added, one disabled, one destroyed
    // Agent 10 started in column 4 of row 1: x = -16 + 4 * 1.3 = -10.8 and z = -14 + 1.3 = -12.7.
    // This guards against two worlds that agree only because nothing moved.
    EXPECT_GT(Ground(a.agents[10]->transform().Position(), {-10.8f, 0, -12.7f}), 10.0f);  // walked
    EXPECT_EQ(a.s.world.StateHash(), b.s.world.StateHash());
}

TEST(NavAgent, ClosestEdgeIsMeasuredFromWhereTheAgentStands) {
    Scene s;
    NavAgent& agent = s.AddAgent({4, 0, 0});
    const auto edge = agent.FindClosestEdge(5.0f);
    ASSERT_TRUE(edge);
    // The walkable edge lies one agent radius (0.5) off the wall face at x = 2.
    EXPECT_NEAR(edge->distance, 4.0f - (kWallHalfX + 0.5f), 0.3f);
    EXPECT_NEAR(edge->normal.x, 1.0f, 0.05f);
    agent.Move({6, 0, 0});
    s.Steps(1);
    // From x = 10 the wall's edge at 2.5 is 7.5 away and the floor's outer edge near 19.5 is 9.5
    // away, so the wall is still the nearest.
    EXPECT_NEAR(agent.FindClosestEdge(20.0f)->distance, 10.0f - (kWallHalfX + 0.5f), 0.3f);
    agent.SetEnabled(false);
    EXPECT_FALSE(agent.FindClosestEdge(5.0f));  // off the mesh while disabled
}

namespace {
using vyr_test::PrintTo;

// A point to warp to, and whether a walkable point lies close enough for the warp to succeed.
struct PlacementCase {
    const char* name;
    glm::vec3 point;
    bool reachable;
};
class PlacementNearest : public ::testing::TestWithParam<PlacementCase> {};

// Placement searches near the point first and widens only when nothing is that close: the point
// it finds is the nearest walkable one all the same.
TEST_P(PlacementNearest, WarpLandsOnTheNearestWalkablePoint) {
    Scene s;
    NavAgent& agent = s.AddAgent({-15, 0, 15});
    const PlacementCase& c = GetParam();
    ASSERT_EQ(agent.Warp(c.point), c.reachable);
    if (!c.reachable) return;
    // The reference answer comes from a single search over the full placement radius, so a
    // narrower first search must not settle for a farther point. The comparison below includes
    // height.
    const auto nearest = Mesh()->SamplePosition(c.point, Navigation::kPlacementRadius);
    ASSERT_TRUE(nearest.has_value());
    EXPECT_LT(glm::distance(agent.transform().Position(), nearest->position), 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    NavAgent, PlacementNearest,
    ::testing::Values(PlacementCase{"OnTheFloor", {-12.3f, 0, 7.1f}, true},
                      PlacementCase{"HalfAUnitOff", {20.5f, 0, 3.0f}, true},
                      PlacementCase{"JustInsideTheSmallBox", {20.95f, 0, -4.0f}, true},
                      PlacementCase{"BeyondTheSmallBox", {21.6f, 0, 2.0f}, true},
                      PlacementCase{"OffACorner", {23.0f, 0, 23.0f}, true},
                      PlacementCase{"InTheWall", {0.4f, 0, 1.0f}, true},
                      PlacementCase{"FarOut", {27.0f, 0, 5.0f}, true},
                      PlacementCase{"TooFar", {31.0f, 0, 0.0f}, false}),
    vyr_test::CaseName<PlacementCase>);
}  // namespace

TEST(NavAgent, RemainingDistanceFollowsMovesWithinOneStep) {
    Scene s;
    NavAgent& agent = s.AddAgent({-12, 0, 0});
    ASSERT_TRUE(agent.SetDestination({12, 0, 0}));  // around the wall: the corridor is long
    s.Steps(3);
    const float before = agent.RemainingDistance();
    // Reading twice without moving must give exactly the same value.
    EXPECT_EQ(agent.RemainingDistance(), before);
    agent.Move({-1.0f, 0, 0});  // away from the goal, in the same step
    const float moved = agent.RemainingDistance();
    // Stepping back one unit adds less than one to the path, because the first leg runs diagonally
    // to the wall's end: from x = -12 it is about 14.2 long, from -13 about 14.8.
    EXPECT_GT(moved, before + 0.5f);
    s.Steps(50);  // about 3 units on
    EXPECT_LT(agent.RemainingDistance(), moved - 2.0f);
    ASSERT_TRUE(agent.SetDestination({-12, 0, 0}));
    s.Steps(3);
    // The agent is only a few units from the new goal. A value left over from the old route round
    // the wall would be far larger.
    EXPECT_LT(agent.RemainingDistance(), 4.0f);
}
