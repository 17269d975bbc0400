/*
 * Assembles the river monster from shared assets: actor and body first, then presentation, combat
 * controllers, AI, views, and last the slam on a child object. Presentation has to come before the
 * views because it returns the animator that the death, combat state, stun and slam views all
 * refer to. The camp data is optional: without it the death view keeps its own durations and the
 * slam uses the defaults of its settings struct.
 */
#include "content/monster/monster_template.h"

#include "actors/monster/VYR_RiverMonster_Actor.h"
#include "content/match/shared_assets.h"
#include "content/presentation/monster_presentation.h"
#include "content/presentation/world_ui.h"
#include "core/constants/VYR_PhysicsLayers.h"
#include "hud/icons/UnitPortraits.h"
#include "jungle/VYR_CongoCombatAI_Controller.h"
#include "jungle/VYR_CongoCombatState_View.h"
#include "jungle/VYR_Congo_FistCrush_Controller.h"
#include "jungle/VYR_Congo_FistCrush_View.h"
#include "jungle/VYR_CrowdControl_Controller.h"
#include "jungle/VYR_CrowdControl_View.h"
#include "jungle/VYR_RiverMonsterDeath_View.h"
#include "jungle/VYR_RiverMonster_Announcer_View.h"
#include "jungle/VYR_RiverMonster_Controllers.h"
#include "jungle/VYR_RiverMonster_Death_Controller.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/sprite_renderer.h"

namespace VYR::Content {

namespace {

using Actor::RiverMonster::VYR_RiverMonster_Actor;
using platform::GameObject;

constexpr float kBodyRadius = 1.3f;
// Shared by the capsule, the unit's world UI and the stun ring, so changing it moves all three
// together.
constexpr float kBodyHeight = 3.6f;

// Stand-in sounds: names and lengths until real clips exist.
const platform::AudioClip kGrowl{"congo_growl", 1.4f};
const platform::AudioClip kChainBreak{"congo_chain_break", 0.6f};
const platform::AudioClip kSlamGrowl{"congo_slam_growl", 0.9f};
const platform::AudioClip kImpact{"congo_fist_impact", 0.8f};

// The order of these calls is the order in which the components hear the monster's events. The
// death controller stays first so that a death is handled before the combat state reacts to it.
void AddCombat(GameObject& o, const RiverMonsterParts& parts) {
    o.AddComponent<Controllers::Death::VYR_RiverMonster_Death_Controller>().SetDeathEvent(
        parts.deathEvent);
    o.AddComponent<Controllers::Attack::RiverMonster::VYR_RiverMonsterCombatState_Controller>();
    o.AddComponent<Controllers::Regeneration::VYR_CongoHealthRegeneration_Controller>();
    o.AddComponent<Controllers::Attack::RiverMonster::VYR_RiverMonsterMeleeAttack_Controller>()
        .SetDamageDealerController(parts.meleeDealer);
}

// Expects the animator and both audio sources to exist on the monster already, since the views
// only store references to them. The stun ring is the one object created here.
void AddViews(GameObject& o, const RiverMonsterParts& parts, platform::Animator& animator,
              platform::AudioSource& voice, platform::AudioSource& sfx) {
    namespace V = Views::RiverMonster;
    auto& death = o.AddComponent<V::VYR_RiverMonsterDeath_View>();
    death._animator = platform::Ref<platform::Animator>(&animator);
    // Without a camp both durations are left as the view itself initialises them.
    if (parts.camp) {
        death._deathAnimationDuration = parts.camp->DeathAnimationDuration;
        death._goUndergroundDuration = parts.camp->GoUndergroundDuration;
    }
    o.AddComponent<V::VYR_RiverMonster_Announcer_View>()._announcementData = parts.announcerData;
    auto& chains = o.AddComponent<V::VYR_CongoCombatState_View>();
    chains._animator = platform::Ref<platform::Animator>(&animator);
    chains._voiceAudioSource = platform::Ref<platform::AudioSource>(&voice);
    chains._sfxAudioSource = platform::Ref<platform::AudioSource>(&sfx);
    chains._growl = kGrowl;
    chains._chainBreak = kChainBreak;

    // The stun: its timer, and the frozen pose with a star ring over the head while it lasts.
    o.AddComponent<Controllers::CrowdControl::VYR_CrowdControl_Controller>();
    GameObject& stunText = o.world().CreateObject("StunText", &o.transform());
    // The ring floats 0.8 above the top of the body: 3.6 + 0.8 = 4.4 units over the monster's
    // origin. As a child it follows the monster.
    stunText.transform().SetLocalPosition({0.0f, kBodyHeight + 0.8f, 0.0f});
    stunText.AddComponent<platform::SpriteRenderer>("ring", glm::vec4(1.0f, 0.9f, 0.2f, 1.0f),
                                                    glm::vec2(1.6f));
    // Hidden from the start, so a newly made monster does not look stunned; the view receives the
    // reference through which it can show the ring.
    stunText.SetActive(false);
    auto& stun = o.AddComponent<V::VYR_CrowdControl_View>();
    stun._animator = platform::Ref<platform::Animator>(&animator);
    stun._stunText = platform::Ref<GameObject>(&stunText);
}

/// The ability's object, in front of the monster: the model, the hit volume (authored disabled,
/// sensing everything but walls), the controller, the burst and the view.
void AddFistCrush(GameObject& monster, const RiverMonsterParts& parts, platform::Animator& animator,
                  platform::AudioSource& voice) {
    // A copy rather than a reference, because without a camp the value comes from a temporary. In
    // that case the name, targeting priorities and damages are empty, while the timings and the
    // radius keep their defaults.
    const FistCrushSettings settings = parts.camp ? parts.camp->FistCrush : FistCrushSettings{};
    GameObject& o = monster.world().CreateObject("FistCrush", &monster.transform());
    // Moving the whole child forward also moves the hit volume, whose centre is not shifted
    // separately.
    o.transform().SetLocalPosition({0.0f, 0.0f, settings.HitForwardOffset});

    auto& ability = o.AddComponent<Actors::Abilities::VYR_Congo_FistCrush_Actor>();
    ability.SetAbilityName(settings.AbilityName);
    ability.SetAbilityDescription(settings.AbilityDescription);
    ability.SetIcon(settings.Icon);
    ability.SetCooldown(settings.Cooldown);
    // The range reaches the far edge of the hit volume, measured straight ahead from the monster:
    // an offset of 2 and a radius of 4 give 6.
    ability.SetAbilityRange(settings.HitForwardOffset + settings.HitRadius);
    ability.SetDefaultTargetingPriority(settings.DefaultTargetingPriority);
    ability.SetAbilityDamages(settings.AbilityDamages);

    auto& volume = o.AddComponent<platform::SphereCollider>();
    volume.SetIsTrigger(true);
    volume.SetRadius(settings.HitRadius);
    // Clears the wall layer's bit from the full mask and leaves the other layers sensed.
    volume.SetTriggerMask(platform::kAllLayers & ~platform::LayerBit(VYR_PhysicsLayers::Wall));
    volume.SetEnabled(false);

    auto& controller = o.AddComponent<Controllers::Abilities::VYR_Congo_FistCrush_Controller>();
    controller._delayBeforeDamage = settings.DelayBeforeDamage;
    controller._hitVolume = platform::Ref<platform::Collider>(&volume);
    controller.TargetMap = parts.targetMap;

    // Sized by the hit radius, so the visible burst follows the authored volume.
    platform::ParticleEmitter& burst = AddFistCrushPresentation(o, settings.HitRadius);
    auto& spell = o.AddComponent<platform::AudioSource>();
    auto& view = o.AddComponent<Views::abilities::VYR_Congo_FistCrush_View>();
    view.Particles = {platform::Ref<platform::ParticleEmitter>(&burst)};
    view.RenderAnimator = platform::Ref<platform::Animator>(&animator);
    view.SoundEffects = {kSlamGrowl, kImpact};
    // The monster's own voice source, the same one the combat state view uses; the spell source
    // sits on this child, at the slam's centre.
    view.UserAudioSource = platform::Ref<platform::AudioSource>(&voice);
    view.SpellAudioSource = platform::Ref<platform::AudioSource>(&spell);
    view.ImpactAudioDelay = settings.ImpactAudioDelay;
    view.ParticleSpawnDelay = settings.ParticleSpawnDelay;
}

}  // namespace

platform::ObjectTemplate RiverMonsterObjectTemplate(RiverMonsterParts parts) {
    // The template owns its copy of the parts, so the shared assets live at least as long as it
    // does, and each monster built from it uses the same ones.
    return {kRiverMonsterTemplateName, [parts = std::move(parts)](GameObject& o) {
                auto& monster = o.AddComponent<VYR_RiverMonster_Actor>();
                monster.SetActorName("Congo");
                monster.SetIcon(Hud::Icons::kRiverMonsterPortrait);
                auto& body = o.AddComponent<platform::CapsuleCollider>();
                body.SetRadius(kBodyRadius);
                body.SetHeight(kBodyHeight);
                // Half the height, 1.8, lifts the capsule so that it stands on the object's origin
                // instead of being centred on it.
                body.SetCenter({0.0f, kBodyHeight * 0.5f, 0.0f});
                platform::Animator& animator = AddRiverMonsterPresentation(o);
                // Its panel only where units are presented (the window), as minions' are.
                if (const SharedAssets* assets = SharedAssets::Of(o.world());
                    assets && assets->presentUnits)
                    PresentMonsterWorldUi(o, monster, kBodyHeight);
                // Both sources are made before the views that refer to them. The voice also goes
                // to the slam, the effects source only to the combat state view.
                auto& voice = o.AddComponent<platform::AudioSource>();
                auto& sfx = o.AddComponent<platform::AudioSource>();
                AddCombat(o, parts);
                // Added between the combat controllers and the views, so it hears events after the
                // former and before the latter.
                o.AddComponent<Controllers::Attack::RiverMonster::VYR_CongoCombatAI_Controller>();
                AddViews(o, parts, animator, voice, sfx);
                AddFistCrush(o, parts, animator, voice);
            }};
}

}  // namespace VYR::Content
