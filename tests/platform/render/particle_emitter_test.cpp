/*
 * Drives particle emitters in steps of 0.1 s and checks how many particles exist, how they start
 * and when they die. Most tests take one shared preset and change only the settings their rule
 * depends on. Particles come from two sources: the rate, which works only while the emitter plays,
 * and Emit, which adds them at once in either state. Stepping the world ages them, and the random
 * choices follow from the world's seed.
 */
#include "platform/render/particle_emitter.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/scene/world.h"

using namespace platform;

namespace {

constexpr float kFrame = 0.1f;

// At 10 per second the rate adds one particle per 0.1 s step. The lifetime of 0.55 s falls between
// two steps, so a particle is alive at age 0.5 and gone at 0.6, with no tie for rounding to
// decide.
ParticleSettings Burst() {
    ParticleSettings s;
    s.rateOverTime = 10.0f;
    s.lifetime = 0.55f;
    s.spreadDegrees = 30.0f;
    s.shapeRadius = 0.5f;
    return s;
}

ParticleEmitter& MakeEmitter(World& world, const ParticleSettings& s) {
    return world.CreateObject("fx").AddComponent<ParticleEmitter>(s);
}

// Builds a new world on each call, so the seed is the only thing that can differ between runs.
// Positions of all 20 steps go into one flat list, so a change in particle count shows up as well
// as a change in path.
std::vector<glm::vec3> RunAndRecord(std::uint64_t seed) {
    World world(WorldOptions{seed});
    ParticleEmitter& e = MakeEmitter(world, Burst());
    e.Play();
    e.Emit(5);
    std::vector<glm::vec3> trace;
    for (int i = 0; i < 20; ++i) {
        world.Step(kFrame);
        for (const Particle& p : e.Particles()) trace.push_back(p.position);
    }
    return trace;
}

}  // namespace

TEST(ParticleEmitter, SameSeedRepeatsExactlyOtherSeedDiffers) {
    const auto a = RunAndRecord(42), b = RunAndRecord(42), c = RunAndRecord(43);
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST(ParticleEmitter, RateEmitsWhilePlayingAndStopEndsEmission) {
    World world;
    ParticleSettings s = Burst();
    // No particle can die within this test, so the count equals the number emitted so far.
    s.lifetime = 100.0f;
    ParticleEmitter& e = MakeEmitter(world, s);
    EXPECT_FALSE(e.IsPlaying());
    world.Step(kFrame);
    EXPECT_EQ(e.ParticleCount(), 0) << "not playing: no emission";
    e.Play();
    for (int i = 0; i < 10; ++i) world.Step(kFrame);
    EXPECT_EQ(e.ParticleCount(), 10);  // 10 per second for 1 second
    EXPECT_TRUE(e.IsPlaying());
    e.Stop();
    EXPECT_FALSE(e.IsPlaying());
    EXPECT_TRUE(e.IsAlive()) << "stopped, but its particles live on";
    for (int i = 0; i < 10; ++i) world.Step(kFrame);
    EXPECT_EQ(e.ParticleCount(), 10);
    // The emitter has already stopped, yet this second Stop must still remove the live particles.
    e.Stop(true, /*clear=*/true);
    EXPECT_EQ(e.ParticleCount(), 0);
    EXPECT_FALSE(e.IsAlive());
}

TEST(ParticleEmitter, EmitWorksStoppedAndRespectsTheCap) {
    World world;
    ParticleSettings s = Burst();
    s.maxParticles = 8;
    ParticleEmitter& e = MakeEmitter(world, s);
    e.Emit(5);
    EXPECT_EQ(e.ParticleCount(), 5);
    EXPECT_FALSE(e.IsPlaying());
    e.Emit(5);
    // The second call fills the three free places and drops the other two particles.
    EXPECT_EQ(e.ParticleCount(), 8);
}

TEST(ParticleEmitter, ParticlesDieAtTheEndOfTheirLifetime) {
    World world;
    ParticleEmitter& e = MakeEmitter(world, Burst());  // lifetime 0.55 s
    e.Emit(3);
    for (int i = 0; i < 5; ++i) world.Step(kFrame);
    EXPECT_EQ(e.ParticleCount(), 3);
    EXPECT_NEAR(e.Particles()[0].age, 0.5f, 1e-5f);
    world.Step(kFrame);
    EXPECT_EQ(e.ParticleCount(), 0);
}

TEST(ParticleEmitter, NonLoopingEmissionRunsForItsDurationThenStopsPlaying) {
    World world;
    ParticleSettings s = Burst();
    s.looping = false;
    s.duration = 0.5f;
    ParticleEmitter& e = MakeEmitter(world, s);
    e.Play();
    for (int i = 0; i < 5; ++i) world.Step(kFrame);
    // Emission ends after 0.5 s with five particles out, but IsPlaying stays true until the last
    // of them dies, which the ten further steps allow for.
    EXPECT_FALSE(e.IsEmitting());
    EXPECT_TRUE(e.IsPlaying()) << "its particles are still alive";
    EXPECT_EQ(e.ParticleCount(), 5);
    for (int i = 0; i < 10; ++i) world.Step(kFrame);
    EXPECT_EQ(e.ParticleCount(), 0);
    EXPECT_FALSE(e.IsPlaying());
}

TEST(ParticleEmitter, ParticlesLeaveInsideTheConeAndFallWithGravity) {
    World world;
    ParticleSettings s = Burst();
    // With no radius each particle starts exactly at the emitter, so the position check below
    // needs no tolerance.
    s.shapeRadius = 0.0f;
    s.spreadDegrees = 20.0f;
    s.direction = {0, 0, 1};
    s.gravity = {0, -10, 0};
    ParticleEmitter& e = MakeEmitter(world, s);
    e.transform().SetPositionAndRotation({1, 2, 3}, YawRotation(90.0f));  // local +z is world +x
    e.Emit(50);
    for (const Particle& p : e.Particles()) {
        EXPECT_EQ(p.position, glm::vec3(1, 2, 3));
        const float speed = glm::length(p.velocity);
        EXPECT_GE(speed, s.startSpeedMin - 1e-5f);
        EXPECT_LE(speed, s.startSpeedMax + 1e-5f);
        // The spread is the largest angle from the axis, not the full width of the cone: the
        // cosine with the axis must be at least cos 20, about 0.94.
        EXPECT_GE(glm::dot(p.velocity / speed, glm::vec3(1, 0, 0)),
                  std::cos(glm::radians(20.0f)) - 1e-5f);
    }
    const float vy = e.Particles()[0].velocity.y;
    e.Simulate(0.1f);
    // Gravity of -10 over 0.1 s changes the vertical speed by -1.
    EXPECT_NEAR(e.Particles()[0].velocity.y, vy - 1.0f, 1e-5f);
}

TEST(ParticleEmitter, PlayAndStopReachChildEmitters) {
    World world;
    ParticleEmitter& parent = MakeEmitter(world, Burst());
    GameObject& child = world.CreateObject("spark", &parent.transform());
    ParticleEmitter& sparks = child.AddComponent<ParticleEmitter>(Burst());
    parent.Play();
    EXPECT_TRUE(sparks.IsPlaying());
    parent.Stop();
    EXPECT_FALSE(sparks.IsPlaying());
    // Both emitters are stopped at this point, so the child can only be playing if the call
    // reached it in spite of the flag.
    parent.Play(/*withChildren=*/false);
    EXPECT_FALSE(sparks.IsPlaying());
}

TEST(ParticleEmitter, SizeAndColourBlendOverTheLifetime) {
    World world;
    ParticleSettings s = Burst();
    s.lifetime = 1.0f;
    s.startSize = 1.0f;
    s.endSize = 0.0f;
    s.startColor = {1, 0, 0, 1};
    s.endColor = {0, 0, 1, 0};
    ParticleEmitter& e = MakeEmitter(world, s);
    // A hand-made particle at age 0.25 of a 1 s lifetime is a quarter of the way: size goes from 1
    // to 0.75, and red, blue and alpha become 0.75, 0.25 and 0.75.
    const Particle p{{0, 0, 0}, {0, 0, 0}, 0.25f};
    EXPECT_FLOAT_EQ(e.SizeOf(p), 0.75f);
    EXPECT_EQ(e.ColorOf(p), glm::vec4(0.75f, 0, 0.25f, 0.75f));
}
