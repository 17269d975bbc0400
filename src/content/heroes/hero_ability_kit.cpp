/*
 * Builds ability objects under a hero. For each record found in a catalog, a child object gets its
 * model, then the record's Kit values, its colliders and its controller, and the model joins a
 * list. AddAdae and AddGeneric compose these steps from the small helpers above them, and the two
 * public functions hand the finished list to the hero model and the abilities wrapper. The schemas
 * declare the ranges of the Kit values that the builders read by name, so a renamed value has to
 * change in both places.
 */
#include "content/heroes/hero_ability_kit.h"

#include <numbers>

#include "abilities/VYR_HeroAbilitiesWrapper_Controller.h"
#include "abilities/adae/VYR_Adae_C1_Controller.h"
#include "abilities/adae/VYR_Adae_C2_Attack_Controller.h"
#include "abilities/adae/VYR_Adae_C2_Controller.h"
#include "abilities/adae/VYR_Adae_C2_Defense_Controller.h"
#include "abilities/adae/VYR_Adae_C3_Controller.h"
#include "abilities/adae/VYR_Adae_C3_Wrap_Controller.h"
#include "abilities/generic/VYR_Generic_Recall_Controller.h"
#include "abilities/generic/VYR_Generic_SpeedBoost_Controller.h"
#include "actors/abilities/PerLevelTables.h"
#include "content/presentation/ability_presentation.h"
#include "content/presentation/palette.h"
#include "core/constants/VYR_PhysicsLayers.h"
#include "platform/log/log.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/sphere_collider.h"
#include "platform/scene/world.h"

namespace VYR::Content {

namespace {

using namespace Actors::Abilities;
using namespace Controllers::Abilities;
using platform::GameObject;
using Hero = Actor::Hero::VYR_Hero_Actor;

// The upper limit of ClonesAngle, which is therefore in radians: about 1.571, with 45° being about
// 0.785.
constexpr float kHalfPi = std::numbers::pi_v<float> / 2.0f;

// The position is relative to the parent, so the new object moves and turns with it.
GameObject& Child(GameObject& parent, const char* name, const glm::vec3& local) {
    GameObject& o = parent.world().CreateObject(name, &parent.transform());
    o.transform().SetLocalPosition(local);
    return o;
}

/// The model of `name` on a new child of `parent`, authored from `catalog`; null (and an error
/// naming the ability) when the file lacks it.
template <class Model>
Model* AddModel(GameObject& parent, Hero& hero, const AbilityCatalog& catalog, const char* name,
                const AbilityDefinition*& def, const glm::vec3& local = glm::vec3(0.0f)) {
    // The record goes back to the caller through def, for the Kit values that only the caller
    // knows. The lookup comes before the child is created, so a missing record leaves no empty
    // object behind.
    def = catalog.Find(name);
    if (!def) {
        platform::Log::Error(std::string("hero abilities: no ability \"") + name + "\"");
        return nullptr;
    }
    GameObject& o = Child(parent, name, local);
    auto& model = o.AddComponent<Model>();
    // Applied here so that callers can rely on authored values such as MaxLevel() and
    // AbilityRange() as soon as they have the model.
    model.ApplyAuthoring(def->data, name);
    model.SetHeroActor(&hero);
    return &model;
}

// Sets the two assets that the ability controllers here share and returns the concrete type, so a
// caller can go on to set the fields of that one controller.
template <class Controller>
Controller& AddController(GameObject& o, const HeroAbilityKitAssets& assets) {
    auto& c = o.AddComponent<Controller>();
    c.AbilityEffects = assets.effects;
    c.TargetMap = assets.targetMap;
    return c;
}

platform::Collider& Volume(GameObject&, platform::Collider& c) {
    c.SetIsTrigger(true);
    // Clears the wall's bit and keeps the others: with four layers and the wall at bit 2, 1111
    // becomes 1011. Without this the volume would also sense the walls.
    c.SetTriggerMask(platform::kAllLayers & ~platform::LayerBit(VYR_PhysicsLayers::Wall));
    return c;
}

// Collider and look share one centre, 1 unit up, and the look is scaled by the diameter: a radius
// of 1.6 gives a look 3.2 across. Change them together, or the visible volume no longer matches
// the one that hits.
platform::SphereCollider& SphereVolume(GameObject& o, float radius, const glm::vec4& color) {
    auto& sphere = o.AddComponent<platform::SphereCollider>();
    sphere.SetRadius(radius);
    sphere.SetCenter({0.0f, 1.0f, 0.0f});
    Volume(o, sphere);
    AddHitVolumeLook(o, sphere, platform::PrimitiveShape::Sphere, glm::vec3(radius * 2.0f),
                     {0.0f, 1.0f, 0.0f}, color);
    return sphere;
}

// Appends in a fixed order, SpeedBoost then Recall, and a missing record is skipped without
// leaving a gap in the list.
void AddGeneric(GameObject& object, Hero& hero, const HeroAbilityKitAssets& assets,
                HeroAbilityList& generic) {
    const AbilityDefinition* def = nullptr;
    if (auto* boost = AddModel<VYR_Generic_SpeedBoost_Actor>(object, hero, *assets.generic,
                                                             "SpeedBoost", def)) {
        boost->_speedBoost = def->Kit("SpeedBoost");
        boost->_speedBoostDuration = def->Kit("SpeedBoostDuration");
        AddController<VYR_Generic_SpeedBoost_Controller>(boost->gameObject(), assets);
        generic.emplace_back(boost);
    }
    if (auto* recall =
            AddModel<VYR_Generic_Recall_Actor>(object, hero, *assets.generic, "Recall", def)) {
        // Recall has no Kit values to read; its controller needs only the map of spawn positions
        // on top of the shared assets.
        AddController<VYR_Generic_Recall_Controller>(recall->gameObject(), assets)
            ._heroSpawnPositionMap = assets.spawnPositions;
        generic.emplace_back(recall);
    }
}

// The list order is part of the result, so a new ability's place among these blocks matters. One
// def variable serves all of them: each AddModel call overwrites it, so a block must read its Kit
// values before the next call.
void AddAdae(GameObject& object, Hero& hero, const AbilityCatalog& data,
             const HeroAbilityKitAssets& assets, HeroAbilityList& kit) {
    const glm::vec4 flash = Palette::kAbilityFlash;
    const AbilityDefinition* def = nullptr;

    // C1: the hitbox travels with her (a box in front), the push volume ahead of it.
    if (auto* c1 = AddModel<VYR_Adae_C1_Actor>(object, hero, data, "DashStrike", def)) {
        c1->_dashSpeed = def->Kit("DashSpeed");
        c1->_pushDistance = def->Kit("PushDistance");
        c1->_pushSpeed = def->Kit("PushSpeed");
        AbilityTablef durations = def->KitTable("CrowdControlDurationPerLevel");
        // The table is fitted to the model's MaxLevel before it is moved into the model, which
        // works because AddModel has already applied the record.
        FitToMaxLevel(durations, c1->MaxLevel(),
                      "CrownControlDurationPerLevel can not exceed MaxLevel", "DashStrike");
        c1->SetCrowdControlDurationPerLevel(std::move(durations));
        GameObject& o = c1->gameObject();
        auto& box = o.AddComponent<platform::BoxCollider>();
        // Centred at z 0.6 with a depth of 1.6, the box reaches from 0.2 behind the hero to 1.4 in
        // front, and from the ground to a height of 2.
        box.SetSize({1.6f, 2.0f, 1.6f});
        box.SetCenter({0.0f, 1.0f, 0.6f});
        Volume(o, box);
        AddHitVolumeLook(o, box, platform::PrimitiveShape::Box, {1.6f, 2.0f, 1.6f},
                         {0.0f, 1.0f, 0.6f}, flash);
        // The sphere starts from the box's front face at z 1.4. With its radius of 1.6 it covers z
        // -0.2 to 3.0, so it overlaps the box and reaches further ahead.
        GameObject& push = Child(o, "Push", {0.0f, 0.0f, 1.4f});
        SphereVolume(push, 1.6f, flash);
        // The relay sits on the child beside the push sphere, and the controller on the ability
        // object holds a reference to it, so the box and the sphere stay on separate objects.
        auto& relay = push.AddComponent<VYR_AbilitySubCollider_Controller>();
        AddController<VYR_Adae_C1_Controller>(o, assets)._subCollider =
            platform::Ref<VYR_AbilitySubCollider_Controller>(&relay);
        kit.emplace_back(c1);
    }
    if (auto* c2 = AddModel<VYR_Adae_C2_Actor>(object, hero, data, "Stance", def)) {
        c2->_stanceDuration = def->Kit("StanceDuration");
        AddController<VYR_Adae_C2_Controller>(c2->gameObject(), assets);
        kit.emplace_back(c2);
    }
    if (auto* attack =
            AddModel<VYR_Adae_C2_Attack_Actor>(object, hero, data, "StanceAttack", def)) {
        attack->_dashSpeed = def->Kit("DashSpeed");
        attack->_stanceDuration = def->Kit("StanceDuration");
        attack->_projectileTravelDistance = def->Kit("ProjectileTravelDistance");
        GameObject& o = attack->gameObject();
        auto& c = AddController<VYR_Adae_C2_Attack_Controller>(o, assets);
        c._attackPhaseProjectile = assets.skillShot;
        c._projectileOrigin =
            platform::Ref<GameObject>(&Child(o, "ProjectileOrigin", {0.0f, 1.0f, 0.8f}));
        // The markers are 3.2 units ahead of ProjectileOrigin (4.0 - 0.8), and the outer two are
        // 1.5 to the side, about 25° off centre. All share its height of 1, which keeps the lines
        // from origin to marker level.
        for (const float x : {-1.5f, 0.0f, 1.5f})
            c._projectilesDirections.emplace_back(&Child(o, "Direction", {x, 1.0f, 4.0f}));
        kit.emplace_back(attack);
    }
    if (auto* defense =
            AddModel<VYR_Adae_C2_Defense_Actor>(object, hero, data, "StanceDefense", def)) {
        defense->_dashSpeed = def->Kit("DashSpeed");
        defense->_stanceDuration = def->Kit("StanceDuration");
        defense->_spearReturnDuration = def->Kit("SpearReturnDuration");
        GameObject& o = defense->gameObject();
        // The spear: in her hand until the first cast, then left where it flew back to.
        GameObject& spear = Child(o, "Spear", {0.6f, 0.0f, 0.4f});
        auto& volume = SphereVolume(spear, 1.5f, flash);
        (void)volume;
        // A thin bar 2.2 long, raised by 1 to sit at the centre of the spear's hit sphere.
        spear
            .AddComponent<platform::MeshRenderer>(platform::PrimitiveShape::Box,
                                                  glm::vec4(0.75f, 0.75f, 0.8f, 1.0f),
                                                  glm::vec3(0.08f, 0.08f, 2.2f))
            .center = {0.0f, 1.0f, 0.0f};
        auto& relay = spear.AddComponent<VYR_AbilitySubCollider_Controller>();
        auto& c = AddController<VYR_Adae_C2_Defense_Controller>(o, assets);
        c._subCollider = platform::Ref<VYR_AbilitySubCollider_Controller>(&relay);
        c._shield = platform::Ref<GameObject>(&Child(o, "Shield", {0, 0, 1.0f}));
        c._subColliderDefaultScale = def->Kit("SpearScale");
        c._subColliderSizeDecreaseSpeed = def->Kit("SpearShrinkPerStep");
        kit.emplace_back(defense);
    }
    if (auto* c3 = AddModel<VYR_Adae_C3_Actor>(object, hero, data, "WarpStance", def)) {
        c3->_stanceDuration = def->Kit("StanceDuration");
        c3->_clonesAngle = def->Kit("ClonesAngle");
        GameObject& o = c3->gameObject();
        AddController<VYR_Adae_C3_Controller>(o, assets);
        kit.emplace_back(c3);
        // Read from the stance's own model, not from the warps' records. A range of 5 puts
        // WarpLeft at (-5, 0, 5) and WarpRight at (5, 0, 5), relative to the stance's object
        // because the warps are its children.
        const float r = c3->AbilityRange();
        for (const auto& [name, side] : {std::pair{"WarpLeft", -1.0f}, {"WarpRight", 1.0f}}) {
            // Authored at (±R, 0, R): where the stance puts them for a 45° angle.
            auto* warp =
                AddModel<VYR_Adae_C3_Wrap_Actor>(o, hero, data, name, def, {side * r, 0.0f, r});
            // A missing record skips only this side; the stance and the other warp are still
            // built.
            if (!warp) continue;
            AddController<VYR_Adae_C3_Wrap_Controller>(warp->gameObject(), assets);
            (side < 0 ? c3->_leftWrapPosition : c3->_rightWrapPosition) =
                platform::Ref<GameObject>(&warp->gameObject());
            (side < 0 ? c3->_leftWrapInput : c3->_rightWrapInput) = warp->InputButtonType();
            // The stance was added before the loop, so the warps follow it in the list, left
            // before right.
            kit.emplace_back(warp);
        }
    }
}

}  // namespace

// Each row gives a value's name, minimum and maximum. Recall is absent because no Kit value is
// read for it.
const KitSchema& GenericKitSchema() {
    static const KitSchema schema = {
        {"SpeedBoost", {{"SpeedBoost", 0.0, 300.0}, {"SpeedBoostDuration", 0.1, 60.0}}},
    };
    return schema;
}

// The trailing true marks the value that AddAdae reads as a table per level with KitTable; the
// others are read as single numbers with Kit.
const KitSchema& AdaeKitSchema() {
    static const KitSchema schema = {
        {"DashStrike",
         {{"DashSpeed", 0.1, 100.0},
          {"PushDistance", 0.0, 50.0},
          {"PushSpeed", 0.1, 100.0},
          {"CrowdControlDurationPerLevel", 0.0, 10.0, true}}},
        {"Stance", {{"StanceDuration", 0.0, 10.0}}},
        {"StanceAttack",
         {{"DashSpeed", 0.1, 100.0},
          {"StanceDuration", 0.0, 10.0},
          {"ProjectileTravelDistance", 0.1, 50.0}}},
        {"StanceDefense",
         {{"DashSpeed", 0.1, 100.0},
          {"StanceDuration", 0.0, 10.0},
          {"SpearReturnDuration", 0.0, 5.0},
          {"SpearScale", 0.1, 10.0},
          {"SpearShrinkPerStep", 0.0, 1.0}}},
        {"WarpStance", {{"StanceDuration", 0.0, 10.0}, {"ClonesAngle", 0.01, kHalfPi}}},
        {"WarpLeft", {}},
        {"WarpRight", {}},
    };
    return schema;
}

void AddAdaeAbilities(GameObject& object, Hero& hero,
                      Controllers::Abilities::VYR_HeroAbilitiesWrapper_Controller& wrapper,
                      const AbilityCatalog& catalog, const HeroAbilityKitAssets& assets) {
    HeroAbilityList kit;
    AddAdae(object, hero, catalog, assets, kit);
    // With no ability built, the lists of the hero and the wrapper are left as they were.
    if (kit.empty()) return;
    // The hero takes the list first because the next line moves it away; in the other order the
    // hero would get a moved-from list.
    hero.SetHeroAbilities(kit);
    wrapper.SetHeroAbilities(std::move(kit));
}

void AddGenericAbilities(GameObject& object, const HeroAbilityKitAssets& assets) {
    Hero* hero = object.GetComponent<Hero>();
    if (!hero) return;
    HeroAbilityList generic;
    if (assets.generic) AddGeneric(object, *hero, assets, generic);
    // Unlike Adae's kit, the list is set even when it is empty, so a missing catalog results in
    // empty generic lists.
    hero->SetGenericAbility(generic);
    if (auto* wrapper = object.GetComponent<VYR_HeroAbilitiesWrapper_Controller>())
        wrapper->SetGenericAbility(std::move(generic));
}

}  // namespace VYR::Content
