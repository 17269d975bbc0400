// The projectile object templates: each kind gets its model, collider, hit view, controller and
// look from its authored settings.
#include "content/projectiles/projectile_templates.h"

#include <gtest/gtest.h>

#include "content/presentation/palette.h"
#include "core/TestFighter.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/world.h"
#include "projectiles/VYR_MinionProjectile_Controller.h"
#include "projectiles/VYR_Projectile_Actor.h"
#include "projectiles/VYR_Projectile_Controller.h"
#include "projectiles/VYR_StraightLineProjectile_Actor.h"
#include "projectiles/VYR_StraightLineProjectile_Controller.h"
#include "projectiles/VYR_TowerProjectile_Controller.h"
#include "support/case_names.h"

namespace vyr_test {
namespace {

using vyr_test::PrintTo;

using namespace VYR::Content;
namespace Ctl = VYR::Controllers::Attack::Projectile;
namespace HitViews = VYR::Views::Attack::Projectile;

// One row per projectile kind. The two checks are plain function pointers, so controllers and hit
// views of unrelated types can share one table.
struct KindCase {
    const char* name;
    ProjectileController kind;
    bool (*hasController)(const platform::GameObject&);
    bool (*hasView)(const platform::GameObject&);
};

// Turns a component type into a function of the signature KindCase stores; Has<T> is passed by
// name and called later on the built object.
template <class T>
bool Has(const platform::GameObject& o) {
    return o.GetComponent<T>() != nullptr;
}

class ProjectileTemplates : public ::testing::TestWithParam<KindCase> {};

TEST_P(ProjectileTemplates, BuildTheKindsPartsFromItsSettings) {
    const KindCase& c = GetParam();
    platform::World world;
    ProjectileSettings s;
    s.name = c.name;
    s.controller = c.kind;
    s.speed = 12.0f;
    s.colliderRadius = 0.3f;
    // Set for all kinds, but read back further down only where the object carries the
    // straight-line actor.
    s.destroyOnHit = true;
    platform::GameObject& o = world.Instantiate(ProjectileTemplate(s, {}), {0, 1, 0});
    EXPECT_EQ(o.Name(), c.name);
    auto* collider = o.GetComponent<platform::SphereCollider>();
    // Fatal, unlike the EXPECT checks around it, because the next lines dereference the collider.
    ASSERT_NE(collider, nullptr);
    EXPECT_TRUE(collider->IsTrigger());
    EXPECT_FLOAT_EQ(collider->Radius(), 0.3f);
    EXPECT_TRUE(c.hasController(o));
    EXPECT_TRUE(c.hasView(o));
    // Looked up through the interface, so the speed check works whichever actor type the template
    // added for this kind.
    auto* model = o.GetComponent<VYR::Actor::Projectile::IProjectile>();
    ASSERT_NE(model, nullptr);
    EXPECT_FLOAT_EQ(model->Speed(), 12.0f);
    // Null for a kind built without this actor, which skips the flag check instead of failing it.
    if (auto* skill = o.GetComponent<VYR::Actor::Projectile::VYR_StraightLineProjectile_Actor>()) {
        EXPECT_TRUE(skill->DestroyOnHit());
    }
    ASSERT_NE(o.GetComponent<platform::MeshRenderer>(), nullptr) << "drawn in flight";
}

// A new ProjectileController value needs its own row here, since nothing in the test walks the
// enum. The controller and hit view in a row must belong together, as both are checked on the same
// object.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ProjectileTemplates,
    ::testing::Values(
        KindCase{"Hero", ProjectileController::Hero, Has<Ctl::VYR_Projectile_Controller>,
                 Has<HitViews::VYR_HeroProjectileHit_View>},
        KindCase{"Minion", ProjectileController::Minion, Has<Ctl::VYR_MinionProjectile_Controller>,
                 Has<HitViews::VYR_MinionProjectileHit_View>},
        KindCase{"Tower", ProjectileController::Tower, Has<Ctl::VYR_TowerProjectile_Controller>,
                 Has<HitViews::VYR_TowerProjectileHit_View>},
        KindCase{"StraightLine", ProjectileController::StraightLine,
                 Has<Ctl::VYR_StraightLineProjectile_Controller>,
                 Has<HitViews::VYR_HeroStraightLineProjectileHit_View>}),
    vyr_test::CaseName<KindCase>);

// Fires one shot for each team and compares colour distances instead of testing equality, so the
// shot may be a tint of the palette colour as long as it stays nearer to its own team's than to
// the other's.
TEST(ProjectileLook, TakesTheShootersTeamColour) {
    platform::World world;
    auto& shooter = world.CreateObject("shooter").AddComponent<TestFighter>();
    auto& target = world.CreateObject("target").AddComponent<TestFighter>();
    target.SetMaxHitPoint(10);
    target.SetHitPoint(10);  // alive, or the shot would vanish at its next step
    // The shot spawns at the origin and the world runs for one 1/60 s step before the colour is
    // read; covering 100 units in that time would take a speed of 6000.
    target.transform().SetPosition({0, 0, 100});
    // The controller keeps its default here, and the loop relies on that default giving the object
    // a VYR_Projectile_Actor.
    ProjectileSettings s;
    s.name = "Bolt";
    for (Team team : {Team::HEAVEN, Team::HELL}) {
        SCOPED_TRACE(static_cast<int>(team));
        // Set before Initiate, so the shot is handed a shooter that is already on the team under
        // test.
        shooter.SetTeam(team);
        platform::GameObject& o = world.Instantiate(ProjectileTemplate(s, {}), {});
        o.GetComponent<VYR::Actor::Projectile::VYR_Projectile_Actor>()->Initiate(&target, &shooter);
        world.Step(1.0f / 60);
        const glm::vec4 colour = o.GetComponent<platform::MeshRenderer>()->material.color;
        const Team other = team == Team::HEAVEN ? Team::HELL : Team::HEAVEN;
        EXPECT_LT(glm::distance(colour, Palette::TeamColor(team)),
                  glm::distance(colour, Palette::TeamColor(other)))
            << "closer to its own team's colour";
    }
}

}  // namespace
}  // namespace vyr_test
