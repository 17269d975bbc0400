/*
 * Builds the river monster from primitive shapes and dresses its slam attack.
 * AddRiverMonsterPresentation creates the body, animator, head, arms, chains and markers, and adds
 * a RiverMonsterLook that switches chains and markers by polling the model.
 * AddFistCrushPresentation adds the slam's ground area and its burst, and registers the area with
 * the look it finds among the parents. For that to work the monster must be dressed first and the
 * fist crush object must already sit under it.
 */
#include "content/presentation/monster_presentation.h"

#include <vector>

#include "actors/monster/VYR_RiverMonster_Actor.h"
#include "content/match/shared_assets.h"
#include "content/minimap/minimap_markers.h"
#include "content/presentation/figure_animation.h"
#include "content/presentation/palette.h"
#include "content/presentation/unit_presentation.h"
#include "core/constants/VYR_AnimationsConstants.h"
#include "jungle/VYR_CongoCombatState_View.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/world.h"

namespace VYR::Content {

namespace {

using Actor::RiverMonster::VYR_RiverMonster_Actor;
using platform::GameObject;
using platform::MeshRenderer;
using platform::PrimitiveShape;

constexpr float kBodyHeight = 3.2f;
constexpr float kBodyRadius = 1.3f;
constexpr glm::vec4 kSkin{0.52f, 0.30f, 0.66f, 1.0f};
constexpr glm::vec4 kChain{0.62f, 0.64f, 0.68f, 1.0f};

// The position is relative to the parent, so a part moves with whatever it is attached to.
GameObject& Part(GameObject& parent, const char* name, glm::vec3 local) {
    GameObject& o = parent.world().CreateObject(name, &parent.transform());
    o.transform().SetLocalPosition(local);
    return o;
}

/// Shows what the model says: chains until they break, the markers of a living unit until its
/// death. Polled after each frame: it never changes the model.
class RiverMonsterLook : public platform::Component {
  public:
    platform::Ref<GameObject> chains;
    /// Shown while the monster lives (the ground ring, the minimap icon, the slam's area).
    std::vector<platform::Ref<GameObject>> whileAlive;

  protected:
    void LateUpdate() override {
        const auto* monster = GetComponent<VYR_RiverMonster_Actor>();
        if (!monster) return;
        // This goes one way only: broken chains are hidden and never shown again from here.
        if (GameObject* c = chains.Get(); c && monster->AreChainsBroken && c->ActiveSelf())
            c->SetActive(false);
        // Works in both directions, so the parts come back if the monster lives again. Parts that
        // no longer exist are skipped, and SetActive is called only when the state differs.
        for (const auto& part : whileAlive)
            if (GameObject* p = part.Get(); p && p->ActiveSelf() != monster->IsAlive())
                p->SetActive(monster->IsAlive());
    }
};

void AddPoses(platform::Animator& a) {
    using C = VYR_AnimationsConstants;
    a.AddPoseOnTrigger(Views::RiverMonster::VYR_CongoCombatState_View::ReadyToAttackTrigger,
                       platform::Pose::Cast, 1.5f);
    a.AddPoseOnTrigger(C::Trigger_Ability1, platform::Pose::Swing, 1.1f);
    a.AddPoseOnTrigger(C::Trigger_Dead, platform::Pose::Slump, 1.5f, platform::PoseEnd::Hold);
}

// The monster's arms against its body: the slam raises both overhead and brings them down as
// the fist lands (about 1 s in, with the impact sound; the burst follows), the rear-up before a
// fight spreads them, death lets them hang.
FigurePoseBook MonsterBook() {
    using C = VYR_AnimationsConstants;
    using G = FigureGroup;
    FigurePoseBook b;
    // Worked out from the body size: the shoulders lie at x -1.65 and 1.65, y 2.24 and z 0.52. The
    // arm parts are centred at y 1.44, so each hangs 0.8 below its pivot and swings about the
    // shoulder. Change the two together.
    b.pivots = {glm::vec3(0.0f, 1.2f, 0.0f), glm::vec3(0.0f, kBodyHeight, 0.4f),
                glm::vec3(-(kBodyRadius + 0.35f), kBodyHeight * 0.7f, kBodyRadius * 0.4f),
                glm::vec3(kBodyRadius + 0.35f, kBodyHeight * 0.7f, kBodyRadius * 0.4f)};
    b.runArmSwing = 12.0f;
    // Has no duration; it names the respawn trigger as its end, like the heroes' death clips.
    FigureClip dead;
    dead.trigger = std::string(C::Trigger_Dead);
    dead.endTrigger = std::string(C::Trigger_Respawn);
    dead.pose[G::ArmLeft].degrees = {-25.0f, 0.0f, 0.0f};
    dead.pose[G::ArmRight].degrees = {-25.0f, 0.0f, 0.0f};
    dead.pose[G::Head].degrees = {35.0f, 0.0f, 0.0f};
    FigureClip slam;
    slam.trigger = std::string(C::Trigger_Ability1);
    slam.seconds = 1.7f;
    slam.hasWindup = true;
    // 0.55 of the 1.7 seconds is about 0.94 s, which agrees with the landing time given above.
    slam.strikeAt = 0.55f;
    // Both arms get the same numbers, so the fists stay level. Between wind-up and strike they
    // turn from -165 to -70 degrees and drop from 0.4 above to 0.5 below their usual place, while
    // the head goes from tipped back to bowed.
    for (G arm : {G::ArmLeft, G::ArmRight}) {
        slam.windup[arm].degrees = {-165.0f, 0.0f, 0.0f};
        slam.windup[arm].offset = {0.0f, 0.4f, 0.0f};
        slam.pose[arm].degrees = {-70.0f, 0.0f, 0.0f};
        slam.pose[arm].offset = {0.0f, -0.5f, 0.5f};
    }
    slam.windup[G::Head].degrees = {-20.0f, 0.0f, 0.0f};
    slam.pose[G::Head].degrees = {25.0f, 0.0f, 0.0f};
    FigureClip rear;
    rear.trigger =
        std::string(Views::RiverMonster::VYR_CongoCombatState_View::ReadyToAttackTrigger);
    rear.seconds = 1.5f;
    // The opposite signs about z mirror the arms, so they open to both sides and not the same way.
    rear.pose[G::ArmLeft].degrees = {-40.0f, 0.0f, -60.0f};
    rear.pose[G::ArmRight].degrees = {-40.0f, 0.0f, 60.0f};
    rear.pose[G::Head].degrees = {-25.0f, 0.0f, 0.0f};
    b.clips = {dead, slam, rear};
    return b;
}

/// Poses the head and arms, in presented matches only: the parts' transforms are part of the
/// world's state, and a headless match must not move them.
void AnimateMonster(GameObject& monster, platform::Animator& animator) {
    const SharedAssets* assets = SharedAssets::Of(monster.world());
    // A world with no shared assets is treated like a headless one and gets no animation.
    if (!assets || !assets->presentUnits) return;
    // Every monster shares this one book. The animation keeps a bare pointer to it, so the book
    // must outlive them, which a static does.
    static const FigurePoseBook book = MonsterBook();
    auto& animation = monster.AddComponent<FigureAnimation>();
    animation.book = &book;
    animation.animator = platform::Ref<platform::Animator>(&animator);
    // These names must match the ones AddRiverMonsterPresentation gives its parts; a name that is
    // not found is skipped and that part stays still. The first entry spells out std::pair so that
    // the type of the list can be deduced.
    for (const auto& [name, group] : {std::pair{"Head", FigureGroup::Head},
                                      {"ArmLeft", FigureGroup::ArmLeft},
                                      {"ArmRight", FigureGroup::ArmRight}})
        if (platform::Transform* part = monster.transform().Find(name))
            animation.AddPart(*part, group);
}

// Both links hang under one object, so hiding that object removes them together.
GameObject& Chains(GameObject& monster) {
    GameObject& chains = Part(monster, "Chains", {0.0f, 0.0f, 0.0f});
    for (int side : {-1, 1}) {
        // The links sit at 1.365 to either side, just outside the body radius of 1.3. The sign of
        // `side` also mirrors the 35 degree tilt, so their tops lean towards each other.
        GameObject& link = Part(chains, side < 0 ? "ChainLeft" : "ChainRight",
                                {side * kBodyRadius * 1.05f, kBodyHeight * 0.35f, -0.4f});
        link.transform().SetLocalRotation(
            glm::angleAxis(glm::radians(side * 35.0f), glm::vec3(0, 0, 1)));
        link.AddComponent<MeshRenderer>(PrimitiveShape::Box, kChain,
                                        glm::vec3(0.18f, kBodyHeight * 0.8f, 0.18f));
    }
    return chains;
}

}  // namespace

// Returns the animator it adds, so the caller can connect it to the code that fires the triggers.
platform::Animator& AddRiverMonsterPresentation(GameObject& monster) {
    auto& body = monster.AddComponent<MeshRenderer>(
        PrimitiveShape::Capsule, kSkin,
        glm::vec3(2.0f * kBodyRadius, kBodyHeight * 0.5f, 2.0f * kBodyRadius * 0.85f));
    // Raises the mesh by half the body height, 1.6, so that the object's origin stays at the feet.
    body.center = glm::vec3(0.0f, kBodyHeight * 0.5f, 0.0f);
    auto& animator = monster.AddComponent<platform::Animator>();
    AddPoses(animator);

    Part(monster, "Head", {0.0f, kBodyHeight + 0.35f, kBodyRadius * 0.35f})
        .AddComponent<MeshRenderer>(PrimitiveShape::Sphere, kSkin * glm::vec4(0.8f, 0.8f, 0.8f, 1),
                                    glm::vec3(1.2f));
    for (int side : {-1, 1})
        Part(monster, side < 0 ? "ArmLeft" : "ArmRight",
             {side * (kBodyRadius + 0.35f), kBodyHeight * 0.45f, kBodyRadius * 0.5f})
            .AddComponent<MeshRenderer>(PrimitiveShape::Capsule, Palette::kRiverMonster,
                                        glm::vec3(0.7f, 1.2f, 0.7f));

    // Must come after the head and arms are created, because it finds them by name.
    AnimateMonster(monster, animator);

    auto& look = monster.AddComponent<RiverMonsterLook>();
    look.chains = platform::Ref<GameObject>(&Chains(monster));
    // Lifted slightly so that it does not flicker against the ground. The slam area uses 0.06, so
    // the ring lies above it where they overlap.
    GameObject& ring = Part(monster, "GroundRing", {0.0f, 0.08f, 0.0f});
    look.whileAlive.push_back(platform::Ref<GameObject>(&ring));
    ring.AddComponent<platform::SpriteRenderer>("ring", Palette::kRiverMonster,
                                                glm::vec2(kBodyRadius * 3.2f))
        .billboard = false;
    look.whileAlive.push_back(platform::Ref<GameObject>(
        &AddMinimapMarker(monster, {MinimapMarkerKind::RiverMonster, ::Team::NEUTRAL})));
    return animator;
}

// `radius` sizes everything that shows the reach of the hit. The emitter returned is the flash;
// the spray and dust are children of its object.
platform::ParticleEmitter& AddFistCrushPresentation(GameObject& fistCrush, float radius) {
    GameObject& area = Part(fistCrush, "SlamArea", {0.0f, 0.06f, 0.0f});
    // The sprite size is a full width, hence twice the radius. Billboarding is off so that the
    // ring does not turn to the camera.
    area.AddComponent<platform::SpriteRenderer>(
            "ring", Palette::kRiverMonster * glm::vec4(1, 1, 1, 0.35f), glm::vec2(radius * 2.0f))
        .billboard = false;
    // Without a RiverMonsterLook above it, the area is not registered and stays visible whether or
    // not the monster lives.
    if (auto* look = fistCrush.GetComponentInParent<RiverMonsterLook>())
        look->whileAlive.push_back(platform::Ref<GameObject>(&area));

    // Three parts played together: a flash over the whole hit area at the moment of impact,
    // water thrown out towards its edge, and a slower cloud of mud.
    platform::ParticleSettings flash;
    flash.looping = false;
    flash.duration = 0.05f;
    // At 200 a second for 0.05 s about ten particles would be due; the limit of one below leaves a
    // single flash. The high rate makes it appear almost at once.
    flash.rateOverTime = 200.0f;
    flash.maxParticles = 1;
    flash.lifetime = 0.45f;
    flash.startSpeedMin = flash.startSpeedMax = 0.0f;
    flash.startSize = radius * 1.6f;
    flash.endSize = radius * 2.2f;
    flash.startColor = {1.0f, 0.95f, 0.85f, 0.75f};
    flash.endColor = {1.0f, 0.80f, 0.55f, 0.0f};
    GameObject& burst = Part(fistCrush, "SlamBurst", {0.0f, 0.3f, 0.0f});
    auto& emitter = burst.AddComponent<platform::ParticleEmitter>(flash);

    platform::ParticleSettings spray;
    spray.looping = false;
    spray.duration = 0.12f;
    // 900 a second for 0.12 s makes about 108 drops, just under the limit of 110. Raise the limit
    // along with the rate or the duration, or the spray is cut short.
    spray.rateOverTime = 900.0f;
    spray.lifetime = 0.8f;
    // Thrown low, fast enough to reach the edge of the hit area in their lifetime.
    spray.startSpeedMin = radius * 1.5f;
    // For a radius of 5 the speeds are 7.5 to 10, so in 0.8 s a drop thrown almost flat covers 6
    // to 8 units.
    spray.startSpeedMax = radius * 2.0f;
    spray.direction = {0.0f, 1.0f, 0.0f};
    spray.spreadDegrees = 82.0f;
    spray.gravity = {0.0f, -20.0f, 0.0f};
    spray.startSize = 0.8f;
    spray.endSize = 0.3f;
    spray.startColor = {0.92f, 0.98f, 1.0f, 1.0f};
    spray.endColor = {0.60f, 0.80f, 1.0f, 0.0f};
    spray.maxParticles = 110;
    Part(burst, "SlamSpray", {0.0f, 0.0f, 0.0f}).AddComponent<platform::ParticleEmitter>(spray);

    // Starts as a copy, so it keeps the spray's single run and upward direction; a change to
    // either of those reaches the dust as well.
    platform::ParticleSettings dust = spray;
    dust.duration = 0.3f;
    // 150 a second for 0.3 s gives about 45 puffs, below the limit of 60.
    dust.rateOverTime = 150.0f;
    dust.lifetime = 1.3f;
    dust.startSpeedMin = 0.5f;
    dust.startSpeedMax = 2.0f;
    dust.spreadDegrees = 60.0f;
    // A small upward pull, so the cloud drifts up while the spray falls.
    dust.gravity = {0.0f, 0.5f, 0.0f};
    // Puffs start spread over 0.7 of the hit radius, because at these low speeds they would not
    // get far from the centre.
    dust.shapeRadius = radius * 0.7f;
    dust.startSize = 1.2f;
    dust.endSize = 2.0f;
    dust.startColor = {0.50f, 0.40f, 0.30f, 0.85f};
    dust.endColor = {0.50f, 0.40f, 0.30f, 0.0f};
    dust.maxParticles = 60;
    Part(burst, "SlamDust", {0.0f, 0.0f, 0.0f}).AddComponent<platform::ParticleEmitter>(dust);
    return emitter;
}

}  // namespace VYR::Content
