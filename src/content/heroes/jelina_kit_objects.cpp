/*
 * Builds Jelina's abilities as child objects of her hero and connects each one's parts. For each
 * ability the model comes first, since its authored range sizes some of the volumes, then the
 * shapes and trigger volumes, then the controller that is handed them. Tuning values are written
 * into the models after the authored record. The Wind of Fire differs: it takes over a model
 * already below the hero if there is one, so the auto-attack kit must have run before. At the end
 * the models are listed twice, the cast abilities for the hero and the same plus the passives for
 * the wrapper.
 */
#include "content/heroes/jelina_kit_objects.h"

#include "abilities/jelina/VYR_Jelina_C2_WingsOfTheWind_Controller.h"
#include "abilities/jelina/VYR_Jelina_EyeOfPaonProjectile_Controller.h"
#include "abilities/jelina/VYR_Jelina_EyeOfPaon_Controller.h"
#include "abilities/jelina/VYR_Jelina_FireOfLife_Controller.h"
#include "abilities/jelina/VYR_Jelina_GravityEye_Controller.h"
#include "abilities/jelina/VYR_Jelina_QueenOfFire_Controller.h"
#include "abilities/jelina/VYR_Jelina_SolarBurst_Controller.h"
#include "abilities/jelina/VYR_Jelina_WindOfFIre_Controller.h"
#include "input/targeting/VYR_AbilityTargetting_AreaTarget.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/world.h"

namespace VYR::Content {

namespace {

using namespace Actors::Abilities::Jelina;
using namespace Controllers::Abilities;
using namespace Controllers::Abilities::Jelina;

// The position is local to the parent, so the child follows the hero as she moves and turns; left
// out, it sits at the parent's origin.
platform::GameObject& Child(platform::GameObject& parent, const char* name,
                            glm::vec3 local = glm::vec3(0.0f)) {
    platform::GameObject& o = parent.world().CreateObject(name, &parent.transform());
    o.transform().SetLocalPosition(local);
    return o;
}

/// A translucent, unlit shape: reads as an effect, not a body.
void Look(platform::GameObject& o, platform::PrimitiveShape shape, glm::vec3 size, glm::vec4 color,
          glm::vec3 center = glm::vec3(0.0f)) {
    // The alpha goes in with the colour and again as opacity below, so a colour constant alone
    // decides how see-through a shape is. The centre shifts the drawing without moving the object.
    auto& mesh = o.AddComponent<platform::MeshRenderer>(shape, color, size);
    mesh.center = center;
    mesh.lit = false;
    mesh.opacity = color.a;
}

// Returns the relay, not the collider, because the relay is what the ability controllers are
// given. As a trigger the volume reports overlaps without blocking bodies.
VYR_AbilitySubCollider_Controller& SphereVolume(platform::GameObject& o, float radius) {
    auto& c = o.AddComponent<platform::SphereCollider>();
    c.SetIsTrigger(true);
    c.SetRadius(radius);
    return o.AddComponent<VYR_AbilitySubCollider_Controller>();
}

// The centre is a separate argument so that a box can begin at its object's origin and reach
// forward instead of extending to both sides.
VYR_AbilitySubCollider_Controller& BoxVolume(platform::GameObject& o, glm::vec3 size,
                                             glm::vec3 center) {
    auto& c = o.AddComponent<platform::BoxCollider>();
    c.SetIsTrigger(true);
    c.SetSize(size);
    c.SetCenter(center);
    return o.AddComponent<VYR_AbilitySubCollider_Controller>();
}

/// The model of `name`, authored from the kit's record.
template <class Model>
Model& AddModel(platform::GameObject& o, const JelinaKitData& kit, const char* name,
                Actor::Hero::VYR_Hero_Actor& hero) {
    auto& model = o.AddComponent<Model>();
    // A kit without a record of this name leaves the model at its defaults. Callers write their
    // tuning after this returns, so a tuned value wins wherever both set the same field.
    if (const AbilityDefinition* def = kit.abilities.Find(name)) model.ApplyAuthoring(def->data);
    model.SetHeroActor(&hero);
    return model;
}

// Works for any controller with TargetMap and AbilityEffects members; the objects it moves are set
// by the caller afterwards.
template <class Controller>
Controller& AddController(platform::GameObject& o, const JelinaKitAssets& assets) {
    auto& c = o.AddComponent<Controller>();
    c.TargetMap = assets.targetMap;
    c.AbilityEffects = assets.effects;
    return c;
}

// Red, green, blue, alpha: 0.35 gives a faint shape, 0.9 a nearly solid one.
constexpr glm::vec4 kFire{1.0f, 0.45f, 0.1f, 0.35f};
constexpr glm::vec4 kSun{1.0f, 0.9f, 0.35f, 0.6f};
constexpr glm::vec4 kWind{0.75f, 0.95f, 1.0f, 0.35f};
constexpr glm::vec4 kGravity{0.55f, 0.25f, 0.9f, 0.55f};
constexpr glm::vec4 kEye{0.3f, 0.85f, 0.8f, 0.9f};

}  // namespace

void AddJelinaKit(platform::GameObject& heroObject, Actor::Hero::VYR_Hero_Jelina_Actor& hero,
                  VYR_HeroAbilitiesWrapper_Controller& wrapper, const JelinaKitAssets& assets) {
    // Without a kit no child is made, and both the hero's and the wrapper's ability lists stay as
    // they were.
    if (!assets.kit) return;
    const JelinaKitData& kit = *assets.kit;
    const JelinaKitTuning& t = kit.tuning;

    // C1: Eye of Paon, with its one eye resting in front of her.
    platform::GameObject& eyeOfPaon = Child(heroObject, "EyeOfPaon");
    auto& eyeModel = AddModel<VYR_Jelina_EyeOfPaon_Actor>(eyeOfPaon, kit, "EyeOfPaon", hero);
    eyeModel._castDuration = t.EyeOfPaon.CastDuration;
    eyeModel._fireActivationDelay = t.EyeOfPaon.FireActivationDelay;
    eyeModel._fireLaunchAfterActivationDelay = t.EyeOfPaon.FireLaunchAfterActivationDelay;
    eyeModel._eyeOfPaonVisionDuration = t.EyeOfPaon.VisionDuration;
    eyeModel._eyeOfPaonDashTimeWindow = t.EyeOfPaon.DashTimeWindow;
    eyeModel._eyeOfPaonDashSpeed = t.EyeOfPaon.DashSpeed;
    // The origin is an object of its own, so the eye can move while its resting place stays fixed
    // to her.
    platform::GameObject& origin = Child(eyeOfPaon, "EyeOrigin", {0.0f, 1.6f, 0.6f});
    platform::GameObject& eye = Child(origin, "Eye");
    // Switched off before its components are added, so the eye is never active half-built.
    eye.SetActive(false);
    auto& eyeActor = eye.AddComponent<Actor::Projectile::VYR_Jelina_EyeOfPaonProjectile_Actor>();
    eyeActor.SetSpeed(t.EyeOfPaon.EyeSpeed);
    // The model's vision duration comes from the same tuning value, which keeps the eye's life and
    // the ability's timing in step.
    eyeActor.SetLifeTime(t.EyeOfPaon.VisionDuration);
    Look(eye, platform::PrimitiveShape::Sphere, glm::vec3(0.45f), kEye);
    platform::GameObject& vision = Child(eye, "EyeVision");
    vision.SetActive(false);
    // The eye rests at height 1.6, so a disc drawn 1.5 lower lies 0.1 above her feet. It reuses
    // the eye's colour with a lower alpha.
    Look(vision, platform::PrimitiveShape::Cylinder, {3.0f, 0.05f, 3.0f},
         {kEye.r, kEye.g, kEye.b, 0.25f}, {0.0f, -1.5f, 0.0f});
    auto& eyeFlight = eye.AddComponent<
        Controllers::Attack::Projectile::VYR_Jelina_EyeOfPaonProjectile_Controller>();
    eyeFlight.SetOrigin(&origin);
    eyeFlight.SetSubEmiter(&vision);
    AddController<VYR_Jelina_EyeOfPaon_Controller>(eyeOfPaon, assets).SetProjectile(&eyeActor);

    // C1_SECONDARY: Solar Burst, a beam straight ahead.
    platform::GameObject& solar = Child(heroObject, "SolarBurst");
    auto& solarModel = AddModel<VYR_Jelina_SolarBurst_Actor>(solar, kit, "SolarBurst", hero);
    solarModel._solarBustActivationDelay = t.SolarBurst.ActivationDelay;
    solarModel._solarBustDuration = t.SolarBurst.Duration;
    solarModel._castDuration = t.SolarBurst.CastDuration;
    // Read after AddModel has applied the authored record; any earlier it would be the model's
    // default range.
    const float beamLength = solarModel.AbilityRange();
    platform::GameObject& beam = Child(solar, "Beam", {0.0f, 1.0f, 0.0f});
    // Centring at half the length makes the beam start at her: a range of 8 gives a centre at 4
    // and a box from 0 to 8. The volume is slightly wider and taller than the drawn beam, 1.2 by
    // 1.0 against 1.0 by 0.6.
    auto& beamVolume = BoxVolume(beam, {1.2f, 1.0f, beamLength}, {0.0f, 0.0f, beamLength / 2.0f});
    Look(beam, platform::PrimitiveShape::Box, {1.0f, 0.6f, beamLength}, kSun,
         {0.0f, 0.0f, beamLength / 2.0f});
    auto& solarController = AddController<VYR_Jelina_SolarBurst_Controller>(solar, assets);
    solarController._solarBurstRotationSpeed = t.SolarBurst.RotationSpeed;
    solarController.SetSolarBurst(&beam);
    solarController.SetSolarBurstSubCollider(&beamVolume);

    // C2: Wings of the Wind, a push growing forward (depth 1 scaled to the push's reach).
    platform::GameObject& wings = Child(heroObject, "WingsOfTheWind");
    auto& wingsModel =
        AddModel<VYR_Jelina_C2_WingsOfTheWind_Actor>(wings, kit, "WingsOfTheWind", hero);
    wingsModel._castDuration = t.WingsOfTheWind.CastDuration;
    wingsModel._pushStartDelay = t.WingsOfTheWind.PushStartDelay;
    wingsModel._pushExpensionDuration = t.WingsOfTheWind.PushExpansionDuration;
    wingsModel._pushDistance = t.WingsOfTheWind.PushDistance;
    wingsModel._pushSpeed = t.WingsOfTheWind.PushSpeed;
    platform::GameObject& push = Child(wings, "Push", {0.0f, 1.0f, 0.0f});
    // Depth 1 centred at 0.5 puts the back face at z = 0, so scaling the object's depth to 5 moves
    // the front to 5 and leaves the back in place. The drawn box has the same depth and centre and
    // grows with it.
    auto& pushVolume = BoxVolume(push, {3.5f, 2.0f, 1.0f}, {0.0f, 0.0f, 0.5f});
    Look(push, platform::PrimitiveShape::Box, {3.5f, 1.5f, 1.0f}, kWind, {0.0f, 0.0f, 0.5f});
    AddController<VYR_Jelina_C2_WingsOfTheWind_Controller>(wings, assets)
        .SetSubCollider(&pushVolume);

    // C2_SECONDARY: Gravity Eye, a ball at the aimed point.
    platform::GameObject& gravity = Child(heroObject, "GravityEye");
    auto& gravityModel = AddModel<VYR_Jelina_GravityEye_Actor>(gravity, kit, "GravityEye", hero);
    gravityModel._castDuration = t.GravityEye.CastDuration;
    gravityModel._pullingSpeed = t.GravityEye.PullingSpeed;
    gravityModel._gravityEyeDuration = t.GravityEye.Duration;
    platform::GameObject& ball = Child(gravity, "Ball", {0.0f, 1.0f, 0.0f});
    // The volume reaches 2.5 from the centre, while the ball drawn below is only 1.2 across, so
    // targets are touched well outside the visible shape.
    auto& ballVolume = SphereVolume(ball, 2.5f);
    Look(ball, platform::PrimitiveShape::Sphere, glm::vec3(1.2f), kGravity);
    auto& gravityController = AddController<VYR_Jelina_GravityEye_Controller>(gravity, assets);
    gravityController.SetGravityEyeBall(&ballVolume);
    // The pointer is the Gravity Eye's own area indicator (the player's hero has one; it is
    // found at the cast, as the indicators are added after the kit). A tap without aiming has
    // no aimed point, and the cast then falls back to its range along the launch direction.
    gravityController.SetTargetPointer([&world = heroObject.world(),
                                        model = platform::Ref<VYR_Jelina_GravityEye_Actor>(
                                            &gravityModel)]() -> std::optional<glm::vec3> {
        // Pointers are matched by the model they belong to, so another ability's or another hero's
        // indicator is passed over. The model is tested first because a pointer without an actor
        // would otherwise equal a model that is gone. The first match answers, even when it has no
        // aimed point.
        for (const auto* pointer : world.FindComponents<Input::VYR_AbilityTargetting_AreaTarget>())
            if (model.Get() && pointer->_actor.Get() == model.Get())
                return pointer->AimedTargetPosition();
        // Reached when no indicator belongs to this model, or when the model no longer exists.
        return std::nullopt;
    });

    // C3: Fire of Life, the fire around her and the shield it leaves.
    platform::GameObject& life = Child(heroObject, "FireOfLife");
    auto& lifeModel = AddModel<VYR_Jelina_FireOfLife_Actor>(life, kit, "FireOfLife", hero);
    lifeModel._castDuration = t.FireOfLife.CastDuration;
    lifeModel._fireDuration = t.FireOfLife.FireDuration;
    lifeModel._shieldDuration = t.FireOfLife.ShieldDuration;
    lifeModel._healingPercentagePerLevel = t.FireOfLife.HealingPercentagePerLevel;
    const float fireRadius = lifeModel.AbilityRange();
    platform::GameObject& fire = Child(life, "Fire");
    auto& fireVolume = SphereVolume(fire, fireRadius);
    // Mesh sizes are full widths, so the radius is doubled: a range of 3 draws a disc 6 across,
    // matching the volume.
    Look(fire, platform::PrimitiveShape::Cylinder, {2.0f * fireRadius, 0.1f, 2.0f * fireRadius},
         kFire, {0.0f, 0.05f, 0.0f});
    platform::GameObject& shield = Child(life, "Shield");
    shield.SetActive(false);
    // Centred at height 1 and 2.4 across, the shield spans -0.2 to 2.2 and so covers the standard
    // hero body, which runs from 0 to 2.
    Look(shield, platform::PrimitiveShape::Sphere, glm::vec3(2.4f), {1.0f, 0.8f, 0.3f, 0.3f},
         {0.0f, 1.0f, 0.0f});
    auto& lifeController = AddController<VYR_Jelina_FireOfLife_Controller>(life, assets);
    lifeController.SetFireBurnCollider(&fireVolume);
    lifeController.SetShield(&shield);

    // Passives.
    // Her auto-attack's kit made the Wind of Fire model it feeds (with its stack rules); it gets
    // its damage, reach and targets here, and its controller. Without it, a model of its own.
    auto* windModel =
        heroObject.GetComponentInChildren<Actors::Abilities::VYR_Jelina_WindOfFire_Actor>(true);
    // AddModel isn't used here because it would add a second model beside an existing one, and the
    // auto-attack would then feed a different model from the one this controller works with.
    if (!windModel)
        windModel = &Child(heroObject, "WindOfFire")
                         .AddComponent<Actors::Abilities::VYR_Jelina_WindOfFire_Actor>();
    if (const AbilityDefinition* def = kit.abilities.Find("WindOfFire"))
        windModel->ApplyAuthoring(def->data);
    windModel->SetHeroActor(&hero);
    // This may be the auto-attack kit's object or the child just made; the explosion and the
    // controller go onto whichever holds the model.
    platform::GameObject& wind = windModel->gameObject();
    platform::GameObject& explosion = Child(wind, "Explosion");
    // With a radius of 1 the object's scale is the reach itself: a scale of 4 reaches 4. No shape
    // is drawn for this volume.
    auto& explosionVolume = SphereVolume(explosion, 1.0f);
    AddController<VYR_Jelina_WindOfFIre_Controller>(wind, assets).SetSubCollider(&explosionVolume);

    platform::GameObject& queen = Child(heroObject, "QueenOfFire");
    auto& queenModel = AddModel<VYR_Jelina_QueenOfFire_Actor>(queen, kit, "QueenOfFire", hero);
    auto& queenController = AddController<VYR_Jelina_QueenOfFire_Controller>(queen, assets);
    // The buttons are read from the two secondary abilities' models, so both must have been
    // authored by now; a changed button in their records then carries over here.
    queenController.SetInputs(solarModel.InputButtonType(), gravityModel.InputButtonType());

    // The order is part of the result: the entries stand for the slots, so a new cast ability must
    // go in at its slot's place.
    HeroAbilityList cast{platform::Ref<Actors::Abilities::VYR_Abs_HeroAbility_Actor>(&eyeModel),
                         platform::Ref<Actors::Abilities::VYR_Abs_HeroAbility_Actor>(&solarModel),
                         platform::Ref<Actors::Abilities::VYR_Abs_HeroAbility_Actor>(&wingsModel),
                         platform::Ref<Actors::Abilities::VYR_Abs_HeroAbility_Actor>(&gravityModel),
                         platform::Ref<Actors::Abilities::VYR_Abs_HeroAbility_Actor>(&lifeModel)};
    // Handed over before the passives are appended; done later, the hero would list them among her
    // cast abilities. She gets five entries, the wrapper seven.
    hero.SetHeroAbilities(cast);
    cast.emplace_back(windModel);
    cast.emplace_back(&queenModel);
    // The list is moved out here, so this has to stay its last use.
    wrapper.SetHeroAbilities(std::move(cast));
}

}  // namespace VYR::Content
