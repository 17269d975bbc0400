/*
 * Assembles a minion's components each time its template is built. MinionObjectTemplate gathers
 * the shared data into one Wiring value held by the build function, and Build puts the actor,
 * navigation, body, AI, views and sight on the new object. Sight is a child volume that relays its
 * trigger events to the AI, so the AI has to be added first. The team is not used here: both lane
 * registries go to MinionTeamSetup, which picks one at Start.
 */
#include "content/minions/minion_templates.h"

#include "content/match/shared_assets.h"
#include "content/minions/minion_content.h"
#include "content/minions/minion_team_setup.h"
#include "content/presentation/minion_presentation.h"
#include "content/presentation/world_ui.h"
#include "hud/icons/UnitPortraits.h"
#include "lanes/minion/VYR_MinionAI_Controllers.h"
#include "lanes/minion/VYR_MinionReclaim_Controller.h"
#include "lanes/views/VYR_MinionAttack_View.h"
#include "lanes/views/VYR_MinionDeath_View.h"
#include "lanes/views/VYR_MinionHealthBar_View.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/sphere_collider.h"
#include "platform/physics/trigger_relay.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace VYR::Content {

namespace {
using Actor::Minion::EMinionType;
using Actor::Minion::VYR_Minion_Actor;
using Controllers::Minion::VYR_Abs_MinionAI_Controller;

constexpr float kBodyHeight = 1.4f;

// What Build needs, held by value or shared pointer, so a template stays usable after the
// MinionContent it was made from is gone. `dealer` is null when there is no catalog.
struct Wiring {
    EMinionType type;
    std::shared_ptr<const Factory::Minion::VYR_SO_MinionDataTemplate> data;
    std::shared_ptr<const MinionObjectSettings> objects;
    std::shared_ptr<const Controllers::Attack::Implementation::VYR_SOAbs_DamageDealer_Controller>
        dealer;
    std::shared_ptr<Maps::VYR_SO_Targettable_Map> targetMap;
    std::shared_ptr<const Maps::VYR_SO_Lane_Map> heavenLanes, hellLanes;
    platform::ObjectTemplate projectile;
};

// Only the ranged controller has a projectile to set, so that is done on the concrete type; the
// fields both kinds share are then set once through the base.
VYR_Abs_MinionAI_Controller<VYR_Minion_Actor>& AddAI(platform::GameObject& o, const Wiring& w) {
    VYR_Abs_MinionAI_Controller<VYR_Minion_Actor>* ai = nullptr;
    if (w.type == EMinionType::CASTER) {
        auto& ranged = o.AddComponent<Controllers::Minion::VYR_RangedMinionAI_Controller>();
        ranged._projectile = w.projectile;
        ai = &ranged;
    } else
        ai = &o.AddComponent<Controllers::Minion::VYR_MeleeMinionAI_Controller>();
    ai->_targetmap = w.targetMap;
    ai->_damageDealerController = w.dealer;
    ai->DefaultTargetingPriority = w.objects->DefaultTargetingPriority;
    return *ai;
}

void AddSight(platform::GameObject& o, const Wiring& w,
              VYR_Abs_MinionAI_Controller<VYR_Minion_Actor>& ai) {
    // A separate child lets the sight have its own layer and radius, apart from the body collider
    // on the minion itself.
    platform::GameObject& sight = o.world().CreateObject("Sight", &o.transform());
    sight.SetLayer(kMinionSightLayer);
    auto& volume = sight.AddComponent<platform::SphereCollider>();
    volume.SetRadius(w.objects->SightRadius);
    volume.SetIsTrigger(true);
    // Leaves out the sight layer itself. Otherwise minions would also sense each other's sight
    // spheres, and with a radius of 7 two of them would react at up to 14 units apart instead of
    // when a body comes within 7.
    volume.SetTriggerMask(platform::kAllLayers & ~platform::LayerBit(kMinionSightLayer));
    // The collider is on the child but the AI is on the parent, so the events have to be passed
    // on.
    sight.AddComponent<platform::TriggerRelay>().ForwardTo(&ai);
}

void Build(platform::GameObject& o, const Wiring& w) {
    auto& minion = o.AddComponent<VYR_Minion_Actor>();
    minion.SetIcon(w.type == EMinionType::CASTER ? Hud::Icons::kCasterMinionPortrait
                                                 : Hud::Icons::kMeleeMinionPortrait);
    auto& agent = o.AddComponent<platform::NavAgent>();
    // Speed comes from the data of this minion's kind, while the radius is common to both kinds
    // and the same for agent and body.
    agent.SetSpeed(w.data->MovementSpeed);
    agent.SetRadius(w.objects->BodyRadius);
    agent.SetHeight(kBodyHeight);
    // Minions march in blocks down their lane: the cheaper avoidance keeps them flowing at a
    // fraction of the cost (see docs/architecture.md, "Step cost").
    agent.SetAvoidanceQuality(platform::Avoidance::Lane);
    auto& body = o.AddComponent<platform::CapsuleCollider>();
    body.SetRadius(w.objects->BodyRadius);
    body.SetHeight(kBodyHeight);
    // Raised by half the height, 1.4 * 0.5 = 0.7, so the body stands on the object's origin
    // instead of being centred on it.
    body.SetCenter({0.0f, kBodyHeight * 0.5f, 0.0f});
    auto& animator = o.AddComponent<platform::Animator>();
    // Filled before the AI and the views are added, so both entries are already there for them.
    minion.ComponentMap().NavAgent = &agent;
    minion.ComponentMap().MinionAnimator = &animator;

    auto& setup = o.AddComponent<MinionTeamSetup>();
    // Only the second half of the tag; MinionTeamSetup puts the colour in front, so a HEAVEN
    // caster becomes "BlueMinionRange".
    setup.kindTag = w.type == EMinionType::CASTER ? "MinionRange" : "MinionMelee";
    // Each registry is passed under its own team's name. The swap to the enemy's lanes happens in
    // MinionTeamSetup, so swapping here as well would send minions towards their own side.
    setup.heavenLaneMap = w.heavenLanes;
    setup.hellLaneMap = w.hellLanes;
    const SharedAssets* assets = SharedAssets::Of(o.world());
    // Without shared assets, or with presentUnits off, the minion gets no presentation and no
    // target ring; the components below are added either way.
    if (assets && assets->presentUnits) {
        o.AddComponent<MinionPresentation>(w.type);
        // With the unit from its first frame: a hero may pick it before it is dressed.
        AddTargetPointerReference(o, kMinionTargetRing);
    }

    auto& ai = AddAI(o, w);
    o.AddComponent<Views::Minion::VYR_MinionAttack_View>();
    o.AddComponent<Views::Minion::VYR_MinionDeath_View>();
    o.AddComponent<Views::Minion::VYR_MinionHealthBar_View>();
    // Reclaiming works on the same targettable map as the AI, so both see one set of entries.
    o.AddComponent<Controllers::Minion::VYR_MinionReclaim_Controller>()._targetmap = w.targetMap;
    AddSight(o, w, ai);
}
}  // namespace

platform::ObjectTemplate MinionObjectTemplate(
    EMinionType type, const MinionContent& content,
    const Controllers::Attack::Implementation::DamageDealerCatalog* dealers,
    std::shared_ptr<Maps::VYR_SO_Targettable_Map> targettableMap) {
    const bool caster = type == EMinionType::CASTER;
    // The values are copied from `content` at this moment, so a caster's projectile must be set
    // before the call. A melee minion gets an empty projectile template, which AddAI does not
    // read.
    Wiring w{type,
             caster ? content.caster : content.melee,
             content.objects,
             dealers ? dealers->ForUnit(caster ? "CasterMinion" : "MeleeMinion") : nullptr,
             std::move(targettableMap),
             content.LaneMap(::Team::HEAVEN),
             content.LaneMap(::Team::HELL),
             caster ? content.casterProjectile : platform::ObjectTemplate{}};
    // One Wiring serves all minions built from this template; Build takes it as const, so one
    // minion's setup cannot alter the next one's.
    return {caster ? "Minion_Caster" : "Minion_Melee",
            [w = std::move(w)](platform::GameObject& o) { Build(o, w); }};
}

}  // namespace VYR::Content
