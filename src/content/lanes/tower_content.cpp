/*
 * Reads the tower data file and turns it into a tower factory and a nexus factory for each side.
 * LoadTowerContent parses the data, looks up the shot by name and gathers everything the objects
 * share in one Wiring. Each factory gets an object template holding its own copy of that Wiring;
 * when the template runs on an object, Build adds the model, body, targeting, attack, death and
 * view components. Health and attack records go to the factory itself, while payouts, radii and
 * targeting priority are applied by the template.
 */
#include "content/lanes/tower_content.h"

#include "content/match/shared_assets.h"
#include "content/presentation/tower_presentation.h"
#include "content/presentation/world_ui.h"
#include "content/projectiles/projectile_templates.h"
#include "core/constants/VYR_PhysicsLayers.h"
#include "factories/templates/template_parsers.h"
#include "hud/icons/UnitPortraits.h"
#include "lanes/tower/VYR_Nexus_Controllers.h"
#include "lanes/tower/VYR_TowerAttack_Controller.h"
#include "lanes/tower/VYR_TowerCombatState_Controller.h"
#include "lanes/tower/VYR_TowerDamageable_Controller.h"
#include "lanes/tower/VYR_TowerTargetDecider_Controller.h"
#include "lanes/tower/VYR_Tower_Death_Controller.h"
#include "lanes/views/VYR_Tower_Announcer_View.h"
#include "lanes/views/VYR_Tower_Views.h"
#include "platform/animation/animator.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/sphere_collider.h"
#include "platform/physics/trigger_relay.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace VYR::Content {

namespace {

using Actors::Tower::VYR_Nexus_Actor;
using Actors::Tower::VYR_Tower_Actor;
namespace Ctl = Controllers::Tower;

constexpr float kTowerHeight = 6.0f;
constexpr float kProjectileOriginHeight = 5.0f;

// Tower and nexus entries have the same shape, so a field added here is read from both. The payout
// bounds leave a negative reward outside the accepted range.
TowerRecord ParseRecord(const platform::JsonReader& r) {
    TowerRecord t{Factory::ParseSO_DamageableTemplate(r.Object("damageable")),
                  Factory::ParseSO_AttackerTemplate(r.Object("attacker"))};
    t.GoldOnDeath = r.Int("GoldOnDeath", 0, 100'000);
    t.ExperienceOnDeath = r.Int("ExperienceOnDeath", 0, 100'000);
    return t;
}

// Captured by value in the template lambdas, so its shared pointers keep the data, target map and
// events alive for as long as a template can still build objects. The projectile stays an empty
// template when no projectile catalog was supplied.
struct Wiring {
    std::shared_ptr<const TowerData> data;
    std::shared_ptr<const Controllers::Attack::Implementation::VYR_SOAbs_DamageDealer_Controller>
        dealer;
    std::shared_ptr<Maps::VYR_SO_Targettable_Map> targetMap;
    std::shared_ptr<VYR_DeathEvent> deathEvent;
    std::shared_ptr<Events::VYR_SO_Announcer_Data> announcerData;
    platform::ObjectTemplate projectile;
};

/// The views, their render data (the range disc on the ground, the target line) and, when the
/// world's units are presented, the tower's look.
void AddViews(platform::GameObject& o, const Wiring& w, platform::GameObject& origin,
              platform::GameObject& range, bool nexus) {
    namespace V = Views::Tower;
    o.AddComponent<platform::Animator>();
    // Twice the sight radius makes the disc as wide as the sensing sphere on the same object: a
    // radius of 9 gives 18 by 18 units. Both sizes come from SightRadius, so what is drawn and
    // what is sensed stay in step.
    auto& disc = range.AddComponent<platform::MeshRenderer>(
        platform::PrimitiveShape::Cylinder, glm::vec4(0.3f, 0.55f, 1.0f, 0.18f),
        glm::vec3(2.0f * w.data->SightRadius, 0.02f, 2.0f * w.data->SightRadius));
    disc.lit = false;
    auto& line = o.AddComponent<platform::LineRenderer>();
    line.SetPositionCount(2);
    line.width = 0.15f;
    line.color = {1.0f, 0.25f, 0.2f, 0.9f};
    o.AddComponent<V::VYR_TowerAttack_View>();
    o.AddComponent<V::VYR_TowerDeath_View>();
    o.AddComponent<V::VYR_TowerHealthBar_View>();
    auto& target = o.AddComponent<V::VYR_TowerTarget_View>();
    // The emitter and the projectile origin are the same child object, so the target line starts
    // where the shots leave.
    target._laserEmitter = &origin;
    target._laserLine = &line;
    target._range = &range;
    target._projectileOrigin = &origin;
    o.AddComponent<V::VYR_TowerRange_View>()._mesh = &disc;
    o.AddComponent<V::VYR_Tower_Announcer_View>()._announcementData = w.announcerData;
    // Without the shared assets, or with unit presentation switched off, the object keeps its
    // views but gets no presentation component and no target ring.
    const SharedAssets* assets = SharedAssets::Of(o.world());
    if (assets && assets->presentUnits) {
        o.AddComponent<TowerPresentation>(nexus, &disc);
        AddTargetPointerReference(o, nexus ? kNexusTargetRing : kTowerTargetRing);
    }
}

/// The components every tower and the nexus carry, the model first.
template <class Model>
void Build(platform::GameObject& o, const Wiring& w, const TowerRecord& record, float bodyRadius,
           bool nexus) {
    // The model has to exist before the controllers below, because the decider, attack, combat
    // state and death controllers are each handed a pointer to it.
    auto& tower = o.AddComponent<Model>();
    tower.SetIcon(nexus ? Hud::Icons::kNexusPortrait : Hud::Icons::kTowerPortrait);
    // Template values: the factory leaves the payouts alone.
    tower.SetGoldOnDeath(record.GoldOnDeath);
    tower.SetExperienceOnDeath(record.ExperienceOnDeath);
    auto& body = o.AddComponent<platform::CapsuleCollider>();
    body.SetRadius(bodyRadius);
    body.SetHeight(kTowerHeight);
    // The centre is raised by half the height so the body stands on the object's origin instead of
    // sinking halfway into the ground: a height of 6 puts it at y 3.
    body.SetCenter({0.0f, kTowerHeight * 0.5f, 0.0f});

    // A child of the tower, so its local height of 5 moves and turns with the tower.
    platform::GameObject& origin = o.world().CreateObject("ProjectileOrigin", &o.transform());
    origin.transform().SetLocalPosition({0.0f, kProjectileOriginHeight, 0.0f});

    auto& decider = o.AddComponent<Ctl::VYR_TowerTargetDecider_Controller>();
    decider.DefaultTargetingPriority = w.data->DefaultTargetingPriority;
    decider.SetAttacker(&tower);
    decider.SetTargetMap(w.targetMap);
    auto& attack = o.AddComponent<Ctl::VYR_TowerAttack_Controller>();
    attack.SetActor(&tower);
    attack.SetDamageDealerController(w.dealer);
    attack.SetProjectile(w.projectile);
    attack.SetProjectileOrigin(&origin);
    o.AddComponent<Ctl::VYR_TowerCombatState_Controller>().SetActor(&tower);
    auto& death = o.AddComponent<Ctl::VYR_Tower_Death_Controller>();
    death.SetActor(&tower);
    death.SetDeathEvent(w.deathEvent);

    // The sensing volume senses unit bodies, never walls.
    platform::GameObject& sight = o.world().CreateObject("Range", &o.transform());
    auto& volume = sight.AddComponent<platform::SphereCollider>();
    volume.SetRadius(w.data->SightRadius);
    volume.SetIsTrigger(true);
    volume.SetTriggerMask(platform::kAllLayers & ~platform::LayerBit(VYR_PhysicsLayers::Wall));
    // The volume sits on a child object while the decider sits on the tower itself, so the relay
    // is what carries the trigger events across. Without it the decider would not hear from this
    // volume.
    sight.AddComponent<platform::TriggerRelay>().ForwardTo(&decider);
    AddViews(o, w, origin, sight, nexus);
}

// The template only stores the wiring; the components are added each time it runs on a new object.
// The damageable controller is added outside Build because the tower and the nexus use different
// ones.
platform::ObjectTemplate TowerTemplate(Wiring w) {
    return {"Tower", [w = std::move(w)](platform::GameObject& o) {
                Build<VYR_Tower_Actor>(o, w, w.data->tower, w.data->BodyRadius, false);
                o.AddComponent<Ctl::VYR_TowerDamageable_Controller>();
            }};
}

platform::ObjectTemplate NexusTemplate(Wiring w) {
    return {"Nexus", [w = std::move(w)](platform::GameObject& o) {
                Build<VYR_Nexus_Actor>(o, w, w.data->nexus, w.data->NexusBodyRadius, true);
                // Build has just added this model, so the lookup finds it.
                auto& nexus = *o.GetComponent<VYR_Nexus_Actor>();
                nexus.SetActorName("Nexus");
                // Closed until one lane of its side has lost all its towers.
                nexus.SetIsTargettable(false);
                o.AddComponent<Ctl::VYR_NexusDamageable_Controller>();
            }};
}

// Works on its own copy, so the one parsed record can serve both sides: the HEAVEN call leaves it
// unchanged for the HELL call.
Factory::SO_DamageableTemplate OfTeam(Factory::SO_DamageableTemplate t, ::Team team) {
    t.team = team;
    return t;
}

}  // namespace

// The projectile is only read as a name here. Whether it exists and is of the right kind is
// checked in LoadTowerContent, which has the catalog.
TowerData ParseTowerData(const platform::JsonReader& r) {
    TowerData d;
    const platform::JsonReader object = r.Object("object");
    d.SightRadius = object.Float("SightRadius", 1.0, 30.0);
    d.BodyRadius = object.Float("BodyRadius", 0.1, 5.0);
    d.NexusBodyRadius = object.Float("NexusBodyRadius", 0.1, 8.0);
    d.Projectile = object.String("Projectile");
    d.DefaultTargetingPriority = Factory::ReadTargetKinds(object, "DefaultTargetingPriority");
    d.tower = ParseRecord(r.Object("tower"));
    d.nexus = ParseRecord(r.Object("nexus"));
    return d;
}

platform::Status LoadTowerContent(platform::AssetStore& store, const TowerWiring& wiring,
                                  TowerContent& out) {
    auto data = store.Load<TowerData>(TowerContent::kFile, ParseTowerData);
    if (!data) return data.status;
    // Set before the projectile check, so after a failure there the output already holds the data
    // but no newly built factories. Callers must go by the returned status.
    out.data = data.asset;
    // With no catalog the shot is null and the check below is skipped, so the factories are still
    // built, with an empty projectile. With a catalog, an unknown name or a shot of another
    // controller kind is an error.
    const ProjectileSettings* shot =
        wiring.projectiles ? wiring.projectiles->Find(out.data->Projectile) : nullptr;
    if (wiring.projectiles && (!shot || shot->controller != ProjectileController::Tower))
        return platform::Status::Failure(
            (store.Root() / TowerContent::kFile).string() +
            ": /object/Projectile: expected the name of a \"Tower\" projectile of " +
            "projectiles/projectiles.json, got \"" + out.data->Projectile + "\"\n");
    Wiring w{out.data,
             wiring.dealers ? wiring.dealers->ForUnit("Tower") : nullptr,
             wiring.targettableMap,
             wiring.deathEvent,
             wiring.announcerData,
             {}};
    // The shot receives the same dealer and target map as the tower that fires it, which is why
    // the wiring is filled first.
    if (shot) w.projectile = ProjectileTemplate(*shot, {w.dealer, wiring.targettableMap});
    // Index 0 is HEAVEN and 1 is HELL, the mapping TowerFactory and NexusFactory use for their
    // lookups; change them together.
    for (std::size_t side = 0; side < 2; ++side) {
        const ::Team team = side == 0 ? ::Team::HEAVEN : ::Team::HELL;
        out.towerFactories[side] = std::make_shared<Factory::Tower::VYR_SO_Tower_Factory>(
            TowerTemplate(w), wiring.targettableMap, OfTeam(out.data->tower.damageable, team),
            out.data->tower.attacker);
        out.nexusFactories[side] = std::make_shared<Factory::Tower::VYR_SO_Tower_Factory>(
            NexusTemplate(w), wiring.targettableMap, OfTeam(out.data->nexus.damageable, team),
            out.data->nexus.attacker);
    }
    return platform::Status::Success();
}

}  // namespace VYR::Content
