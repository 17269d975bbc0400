// Costs of projectiles and ability casts per physics step (frames of 0.02 s: one step each).
//
//   BM_ProjectilesStep   200 homing projectiles and 50 skill shots in flight among 100 units;
//                        shots that land or run out are replaced, so the counters report the
//                        objects created per step beside the allocations per step
//   BM_ProjectileFlightOnly  the same flights with nothing landing or created: the steady cost
//   BM_AbilityCastCycle  100 heroes each launching an ability whenever it is usable: launch,
//                        cast (one physics step), cooldown (0.1 s), again
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "abilities/VYR_Abs_Hero_ActiveAbility_Controller.h"
#include "actors/abilities/VYR_Abs_HeroAbility_Actor.h"
#include "actors/hero/VYR_Hero_Actor.h"
#include "alloc_counter.h"
#include "combat/damage/VYR_SO_FlatTrueDamageDealer_Controller.h"
#include "combat/damage/VYR_SO_TrueDamageDealer_Controller.h"
#include "content/projectiles/projectile_templates.h"
#include "platform/physics/sphere_collider.h"
#include "platform/scene/world.h"
#include "projectiles/VYR_Projectile_Actor.h"
#include "projectiles/VYR_StraightLineProjectile_Actor.h"

namespace {

using VYR::Actor::Hero::VYR_Hero_Actor;
using namespace VYR::Content;
namespace Impl = VYR::Controllers::Attack::Implementation;

constexpr float kFrame = 0.02f;

// Units stand on a grid ten wide with 4 units between neighbours: i = 23 lands at x 12, z 8. Teams
// follow the parity of i, which the benchmarks rely on when they pair shooters with targets. The
// world owns the object, so the returned reference is good only while the world lives.
VYR_Hero_Actor& MakeUnit(platform::World& world, VYR::Maps::VYR_SO_Targettable_Map& map, int i) {
    platform::GameObject& o = world.CreateObject("unit");
    o.transform().SetPosition({float(i % 10) * 4.0f, 0.0f, float(i / 10) * 4.0f});
    auto& hero = o.AddComponent<VYR_Hero_Actor>();
    hero.SetTeam(i % 2 ? Team::HELL : Team::HEAVEN);
    // A billion hit points let the same hundred units go on taking hits through a long run.
    hero.SetMaxHitPoint(1'000'000'000);
    hero.SetHitPoint(1'000'000'000);
    auto& body = o.AddComponent<platform::SphereCollider>();
    body.SetRadius(0.5f);
    body.SetCenter({0, 1, 0});
    // The map given here must be the one handed to the projectile templates, so that shots and
    // units share one set of targets.
    map.AddTarget(o, &hero);
    return hero;
}

void BM_ProjectilesStep(benchmark::State& state) {
    platform::World world;
    auto map = std::make_shared<VYR::Maps::VYR_SO_Targettable_Map>();
    std::vector<VYR_Hero_Actor*> units;
    for (int i = 0; i < 100; ++i) units.push_back(&MakeUnit(world, *map, i));
    ProjectileSettings homing{"Bolt",         ProjectileController::Hero, 16.0f, 0.25f, false,
                              {0, 0.1f, 0.1f}};
    ProjectileSettings skill{"Shot",         ProjectileController::StraightLine, 20.0f, 0.5f, false,
                             {0, 0.1f, 0.1f}};
    const auto dealer =
        std::make_shared<Impl::VYR_SO_TrueDamageDealer_Controller>(EDamageType::TRUE);
    // Both templates are built once, outside the measured loop; each shot is then instantiated
    // from them.
    const platform::ObjectTemplate homingTemplate = ProjectileTemplate(homing, {dealer, map});
    const platform::ObjectTemplate skillTemplate = ProjectileTemplate(skill, {dealer, map});
    const VYR::Actors::Abilities::AbilityDamageList damages{
        {std::make_shared<Impl::VYR_SO_FlatTrueDamageDealer_Controller>(EDamageType::TRUE), {1}}};
    // Shared by both loops of topUp and never reset, so the shooter keeps rotating through all
    // units from one call to the next.
    std::size_t next = 0;
    // Counts the live shots of each kind and creates just the shortfall up to 200 and 50, so the
    // first call makes 250 and later ones replace what has gone. Returns the number created.
    auto topUp = [&] {
        int created = 0;
        auto homingShots = world.FindComponents<VYR::Actor::Projectile::VYR_Projectile_Actor>();
        for (std::size_t n = homingShots.size(); n < 200; ++n, ++created) {
            VYR_Hero_Actor& from = *units[next++ % units.size()];
            // next has already moved on here: the first shot goes from unit 0 to unit 37, the
            // second from 1 to 74. Because 37 is odd and there are 100 units, the target's index
            // always has the other parity, so it is an enemy and never the shooter itself.
            VYR_Hero_Actor& to = *units[(next * 37) % units.size()];
            auto& o =
                world.Instantiate(homingTemplate, from.Transform().Position() + glm::vec3(0, 1, 0));
            o.GetComponent<VYR::Actor::Projectile::VYR_Projectile_Actor>()->Initiate(&to, &from);
        }
        auto skillShots =
            world.FindComponents<VYR::Actor::Projectile::VYR_StraightLineProjectile_Actor>();
        for (std::size_t n = skillShots.size(); n < 50; ++n, ++created) {
            VYR_Hero_Actor& from = *units[next++ % units.size()];
            auto& o =
                world.Instantiate(skillTemplate, from.Transform().Position() + glm::vec3(0, 1, 0));
            auto& shot =
                *o.GetComponent<VYR::Actor::Projectile::VYR_StraightLineProjectile_Actor>();
            shot.SetLevel(1);
            shot.SetAttacker(&from);
            shot.SetToken(&from);
            shot.SetDistance(20.0f);
            shot.SetDamages(damages);
            // The sideways part cycles through -1, 0 and 1, which fans the shots out in three
            // directions towards positive z.
            shot.SetDirection({float(next % 3) - 1.0f, 0.0f, 1.0f});
            // The ready flag comes last, once the level, attacker, distance, damages and direction
            // are all in place.
            shot.SetIsReady(true);
        }
        return created;
    };
    for (int i = 0; i < 50; ++i) {  // warm up into a steady mix of young and old shots
        topUp();
        world.Step(kFrame);
    }
    std::size_t allocations = 0, created = 0;
    for (auto _ : state) {
        // Replacing shots is kept out of the time, and the allocation count is read only after it,
        // so both figures cover world.Step alone. The cost of creation shows only through
        // created/step.
        state.PauseTiming();
        created += topUp();
        state.ResumeTiming();
        const std::size_t before = g_allocations;
        world.Step(kFrame);
        allocations += g_allocations - before;
    }
    // Each iteration runs one step, so dividing by the iterations gives averages per step.
    const double steps = double(state.iterations());
    state.counters["allocs/step"] = benchmark::Counter(double(allocations) / steps);
    state.counters["created/step"] = benchmark::Counter(double(created) / steps);
}
BENCHMARK(BM_ProjectilesStep)->Unit(benchmark::kMicrosecond);

// The steady part alone: 200 homing projectiles and 50 skill shots flying apart from each other
// and from any unit, so nothing lands, runs out or is created while it is measured.
void BM_ProjectileFlightOnly(benchmark::State& state) {
    platform::World world;
    auto map = std::make_shared<VYR::Maps::VYR_SO_Targettable_Map>();
    std::vector<VYR_Hero_Actor*> units;
    for (int i = 0; i < 100; ++i) units.push_back(&MakeUnit(world, *map, i));
    for (VYR_Hero_Actor* u : units)  // far out, beyond any shot's reach while measured
        u->Transform().SetPosition(u->Transform().Position() + glm::vec3(0, 0, 5000));
    ProjectileSettings homing{"Bolt",         ProjectileController::Hero, 0.5f, 0.25f, false,
                              {0, 0.1f, 0.1f}};
    ProjectileSettings skill{"Shot",         ProjectileController::StraightLine, 0.5f, 0.5f, false,
                             {0, 0.1f, 0.1f}};
    const auto dealer =
        std::make_shared<Impl::VYR_SO_TrueDamageDealer_Controller>(EDamageType::TRUE);
    const platform::ObjectTemplate homingTemplate = ProjectileTemplate(homing, {dealer, map});
    const platform::ObjectTemplate skillTemplate = ProjectileTemplate(skill, {dealer, map});
    for (int i = 0; i < 200; ++i) {
        // Twenty shots to a row, 3 units apart: i = 45 starts at x 15, z 6.
        auto& o = world.Instantiate(homingTemplate,
                                    glm::vec3(float(i % 20) * 3.0f, 1.0f, float(i / 20) * 3.0f));
        // The target comes first, then the shooter. Neighbouring indices differ in parity, also
        // for the pair 99 and 0, so each shot is aimed at an enemy.
        o.GetComponent<VYR::Actor::Projectile::VYR_Projectile_Actor>()->Initiate(
            units[i % 100], units[(i + 1) % 100]);
    }
    for (int i = 0; i < 50; ++i) {
        // These start at z -40 and fly towards negative z, while the units stand around z 5000 and
        // the homing shots start at z 0 or above, so the two groups move apart.
        auto& o = world.Instantiate(skillTemplate, glm::vec3(float(i) * 3.0f, 1.0f, -40.0f));
        auto& shot = *o.GetComponent<VYR::Actor::Projectile::VYR_StraightLineProjectile_Actor>();
        shot.SetToken(units[0]);
        // A range this long keeps the shots from running out during the measurement.
        shot.SetDistance(1e6f);
        shot.SetDirection({0, 0, -1});
        shot.SetIsReady(true);
    }
    // Ten steps run before the count is read, so that work done only in the first steps stays out
    // of the average.
    for (int i = 0; i < 10; ++i) world.Step(kFrame);
    const std::size_t before = g_allocations;
    for (auto _ : state) world.Step(kFrame);
    state.counters["allocs/step"] =
        benchmark::Counter(double(g_allocations - before) / double(state.iterations()));
}
BENCHMARK(BM_ProjectileFlightOnly)->Unit(benchmark::kMicrosecond);

// Adds nothing to the base class; it only gives the controller template and AddComponent a
// concrete type to work with.
class CastAbility final : public VYR::Actors::Abilities::VYR_Abs_HeroAbility_Actor {};
class CastController final
    : public VYR::Controllers::Abilities::VYR_Abs_Hero_ActiveAbility_Controller<CastAbility> {
  protected:
    // The whole cast: open, suspend until the next tick, close. The wait keeps the ability open
    // across a tick boundary; without it, opening and closing would happen in the same resume.
    platform::Routine _AbilityMainCoroutine() override {
        OpenAbility();
        co_await platform::NextTick{};
        CloseAbility();
    }
};

// The cooldown of 0.1 s alone spans about five frames of 0.02 s, so a hero can launch only every
// few steps and casts/step stays well below the 100 heroes.
void BM_AbilityCastCycle(benchmark::State& state) {
    platform::World world;
    std::vector<CastAbility*> abilities;
    for (int i = 0; i < 100; ++i) {
        platform::GameObject& o = world.CreateObject("hero");
        auto& hero = o.AddComponent<VYR_Hero_Actor>();
        hero.SetMaxResource(1'000'000'000);
        // At a cost of 1 per cast this lasts for a billion casts, so no hero runs dry while
        // measured.
        hero.SetResource(1'000'000'000);
        // The object stays inactive while the ability and its controller are added and set up, so
        // whatever runs on activation finds the levels, cooldown, cost and hero already there.
        o.SetActive(false);
        auto& ability = o.AddComponent<CastAbility>();
        ability.SetMaxLevel(1);
        ability.SetCurrentLevel(1);
        // Each per-level list holds one entry, matching the maximum level of 1; raising that level
        // means extending all three lists.
        ability.SetCooldownPerLevel({0.1f});
        ability.SetManaCostPerLevel({1});
        ability.SetAbilityRangePerLevel({5});
        ability.SetHeroActor(&hero);
        o.AddComponent<CastController>();
        o.SetActive(true);
        abilities.push_back(&ability);
    }
    // One step before measuring, so that the components' first-step work is not counted.
    world.Step(kFrame);
    std::size_t allocations = 0, casts = 0;
    for (auto _ : state) {
        // Read before the launches, so allocations made by SetIsLaunched count along with those of
        // the step. Only usable abilities are launched; the others are still casting or cooling
        // down.
        const std::size_t before = g_allocations;
        for (CastAbility* a : abilities)
            if (a->AbilityCurrentState() == EAbilityState::USABLE) {
                a->SetIsLaunched(true);
                ++casts;
            }
        world.Step(kFrame);
        allocations += g_allocations - before;
    }
    const double steps = double(state.iterations());
    state.counters["allocs/step"] = benchmark::Counter(double(allocations) / steps);
    state.counters["casts/step"] = benchmark::Counter(double(casts) / steps);
}
BENCHMARK(BM_AbilityCastCycle)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
