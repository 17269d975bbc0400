/*
 * Gives each ability object below a hero its view component and fills that view's fields with
 * emitters, clips, audio sources, body parts and pose clones; the views themselves do the showing
 * and playing. AddHeroAbilityViews puts one audio source on the hero and passes it on as the
 * shared voice, then runs a generic pass and one pass per kit. Every pass walks the hero's tree by
 * ability type, so a kit the hero lacks adds nothing. The ability objects and the figure have to
 * exist first, because shield and hand flames are looked up by name once, during the call.
 */
#include "content/presentation/hero_ability_views.h"

#include <functional>
#include <vector>

#include "actors/hero/VYR_Hero_Actor.h"
#include "content/presentation/ability_effects.h"
#include "content/presentation/hero_figure.h"
#include "content/presentation/hero_poses.h"
#include "core/constants/VYR_AnimationsConstants.h"
#include "hud/abilityviews/VYR_Adae_C1_View.h"
#include "hud/abilityviews/VYR_Adae_C2_Attack_View.h"
#include "hud/abilityviews/VYR_Adae_C2_Defense_View.h"
#include "hud/abilityviews/VYR_Adae_C2_View.h"
#include "hud/abilityviews/VYR_Adae_C3_View.h"
#include "hud/abilityviews/VYR_Adae_C3_Wrap_View.h"
#include "hud/abilityviews/VYR_Generic_Recall_View.h"
#include "hud/abilityviews/VYR_Generic_SpeedBoost_View.h"
#include "hud/abilityviews/VYR_Jelina_C2_WingsOfTheWind_View.h"
#include "hud/abilityviews/VYR_Jelina_EyeOfPaon_View.h"
#include "hud/abilityviews/VYR_Jelina_FireOfLife_View.h"
#include "hud/abilityviews/VYR_Jelina_GravityEye_View.h"
#include "hud/abilityviews/VYR_Jelina_SolarBurst_View.h"
#include "hud/abilityviews/VYR_Jelina_WindOfFire_View.h"
#include "platform/scene/world.h"

namespace VYR::Content {

namespace {

using namespace Views::Abilities;
using namespace Actors::Abilities;
using namespace Actors::Abilities::Jelina;
using platform::AudioClip;
using platform::AudioSource;
using platform::GameObject;
using platform::ParticleEmitter;
using platform::Ref;

const AudioClip kDash{"dash", 0.5f};
const AudioClip kImpact{"impact", 0.5f};
const AudioClip kShield{"shield", 0.8f};
const AudioClip kWarp{"warp", 0.6f};
const AudioClip kWhoosh{"whoosh", 0.6f};
const AudioClip kBurn{"burn", 0.8f};
const AudioClip kFireLoop{"fire_loop", 3.5f};
const AudioClip kRecallHum{"recall_hum", 8.0f};

/// Calls `fn` with every `T` on `object` and below it, inactive objects included.
template <class T>
void EachBelow(GameObject& object, const std::function<void(T&)>& fn) {
    // The components are gathered before any callback runs, because callbacks add components to
    // this same object.
    std::vector<T*> here;
    object.GetComponents(here);
    for (T* t : here) fn(*t);
    // Children are read after the callbacks, so a callback may hang new objects below the object
    // it is given. Adding siblings to it instead would change a list that the caller's loop is
    // still walking.
    for (platform::Transform* child : object.transform().Children())
        EachBelow<T>(child->gameObject(), fn);
}

// The view goes on the ability's own object. Its fields are filled by the caller after
// AddComponent returns, so a view's constructor cannot count on them.
template <class View, class Model>
View& ViewOn(Model& model) {
    return model.gameObject().template AddComponent<View>();
}

// Reuses the object's source if there is one, so repeated calls on an object share it. An empty
// clip leaves the source's present clip alone.
AudioSource& SourceOn(GameObject& o, const AudioClip& clip = {}) {
    auto* source = o.GetComponent<AudioSource>();
    if (!source) source = &o.AddComponent<AudioSource>();
    if (clip) source->SetClip(clip);
    return *source;
}

Ref<ParticleEmitter> Effect(GameObject& on, const char* name, AbilityEffect effect,
                            const glm::vec3& local = glm::vec3(0.0f)) {
    return Ref<ParticleEmitter>(&AddAbilityEffect(on, name, effect, local));
}

// Null when the figure is not built yet or has no part of that name, for example "Shield" on the
// robed caster. Callers store the result as it is, so the view's reference is then empty.
GameObject* Part(GameObject& hero, const char* name) {
    if (platform::Transform* figure = hero.transform().Find(kHeroFigure))
        if (platform::Transform* part = figure->Find(name)) return &part->gameObject();
    return nullptr;
}

void AddGenericViews(GameObject& hero, AudioSource& voice) {
    EachBelow<VYR_Generic_Recall_Actor>(hero, [&](VYR_Generic_Recall_Actor& recall) {
        auto& view = ViewOn<VYR_Generic_Recall_View>(recall);
        view._audioClips = {kRecallHum};
        view._audioSource = Ref<AudioSource>(&voice);
        view._particles = {Effect(recall.gameObject(), "RecallLight", AbilityEffect::Recall)};
    });
    EachBelow<VYR_Generic_SpeedBoost_Actor>(hero, [](VYR_Generic_SpeedBoost_Actor& boost) {
        ViewOn<VYR_Generic_SpeedBoost_View>(boost);
    });
}

void AddAdaeViews(GameObject& hero, ::Heroes kind, ::Team team, AudioSource& voice) {
    EachBelow<VYR_Adae_C1_Actor>(hero, [&](VYR_Adae_C1_Actor& dash) {
        auto& view = ViewOn<VYR_Adae_C1_View>(dash);
        GameObject& o = dash.gameObject();
        SourceOn(o);
        view._audioClips = {kDash, kImpact};
        // The order counts: entry 0 is the dust, entry 1 the arrival burst, and the next statement
        // picks the burst by its index.
        view._particles = {Effect(o, "DashDust", AbilityEffect::DashDust, {0.0f, 0.3f, 0.0f}),
                           Effect(o, "DashArrival", AbilityEffect::DashArrival, {0, 1.0f, 1.0f})};
        // The view's sound comes from the arrival burst's object, so this has to follow the
        // filling of _particles.
        view._audioSource = Ref<AudioSource>(&SourceOn(view._particles[1]->gameObject()));
        view._dashParticleOffset = {0.0f, 0.3f, 0.0f};
    });
    EachBelow<VYR_Adae_C2_Actor>(hero, [&](VYR_Adae_C2_Actor& stance) {
        auto& view = ViewOn<VYR_Adae_C2_View>(stance);
        view._particles = {Effect(stance.gameObject(), "ShieldDisc", AbilityEffect::StanceShield)};
        // Switched on explicitly; the other effects here keep whatever active state
        // AddAbilityEffect gave them.
        view._particles[0]->gameObject().SetActive(true);
        view._shieldBone = Ref<GameObject>(Part(hero, "Shield"));
        view._shieldParticleOffset = {0.15f, 0.0f, -0.1f};
        view._audioSource = Ref<AudioSource>(&voice);
    });
    EachBelow<VYR_Adae_C2_Attack_Actor>(hero, [&](VYR_Adae_C2_Attack_Actor& attack) {
        auto& view = ViewOn<VYR_Adae_C2_Attack_View>(attack);
        view._particles = {
            Effect(attack.gameObject(), "Thrust", AbilityEffect::StanceThrust, {0, 1.2f, 1.0f})};
        // This clip is set on the source of the effect's object, not handed over through the
        // view's _audioClips.
        SourceOn(view._particles[0]->gameObject(), kImpact);
    });
    EachBelow<VYR_Adae_C2_Defense_Actor>(hero, [&](VYR_Adae_C2_Defense_Actor& defense) {
        auto& view = ViewOn<VYR_Adae_C2_Defense_View>(defense);
        view._particles = {
            Effect(defense.gameObject(), "Guard", AbilityEffect::StanceGuard, {0, 1.0f, 0})};
        view._shieldBone = Ref<GameObject>(Part(hero, "Shield"));
    });
    // Capturing by reference is enough, since this is called only while AddAdaeViews runs; the
    // template it returns holds its own copies of team and pose.
    const auto clone = [&](const FigurePose& pose, const char* name) {
        return HeroPoseClone(kind, team, pose, name);
    };
    EachBelow<VYR_Adae_C3_Actor>(hero, [&](VYR_Adae_C3_Actor& stance) {
        auto& view = ViewOn<VYR_Adae_C3_View>(stance);
        view._audioClips = {kShield};
        view._audioSource = Ref<AudioSource>(&voice);
        view._particles = {
            Effect(stance.gameObject(), "WarpAura", AbilityEffect::WarpAura, {0, 1.0f, 0})};
        // The pose always comes from the SpearBearer book, while the clone's body follows `kind`.
        // The two fit together only for a hero whose catalogue figure is SpearBearer.
        view._adaePoseClone = clone(
            HeroStillPose(HeroFigureKey::SpearBearer, VYR_AnimationsConstants::Trigger_Ability3),
            "AdaePoseClone");
        view._adaeBlinkPoseClone = clone(AdaeBlinkPose(), "AdaeBlinkPose");
    });
    EachBelow<VYR_Adae_C3_Wrap_Actor>(hero, [&](VYR_Adae_C3_Wrap_Actor& warp) {
        auto& view = ViewOn<VYR_Adae_C3_Wrap_View>(warp);
        view._audioClips = {kWarp};
        view._audioSource = Ref<AudioSource>(&SourceOn(warp.gameObject()));
        // The flashes are moved to the ends of each jump: objects of their own, in the world.
        GameObject& flashes = hero.world().CreateObject("WarpFlashes");
        // Entry 0 is the arrival and entry 1 the departure. Both hang under one object without a
        // parent, so the hero's own movement does not drag them along.
        view._particles = {Effect(flashes, "WarpArrival", AbilityEffect::WarpFlash),
                           Effect(flashes, "WarpDeparture", AbilityEffect::WarpFlash)};
        view._adaeBlinkPoseClone = clone(AdaeBlinkPose(), "AdaeBlinkPose");
    });
}

// `voice` goes unused because the sources made here sit on the ability objects; the parameter
// matches the other passes.
void AddJelinaViews(GameObject& hero, [[maybe_unused]] AudioSource& voice) {
    EachBelow<VYR_Jelina_EyeOfPaon_Actor>(
        hero, [](VYR_Jelina_EyeOfPaon_Actor& eye) { ViewOn<VYR_Jelina_EyeOfPaon_View>(eye); });
    EachBelow<VYR_Jelina_GravityEye_Actor>(hero, [](VYR_Jelina_GravityEye_Actor& gravity) {
        ViewOn<VYR_Jelina_GravityEye_View>(gravity);
    });
    EachBelow<VYR_Jelina_C2_WingsOfTheWind_Actor>(
        hero, [](VYR_Jelina_C2_WingsOfTheWind_Actor& wings) {
            auto& view = ViewOn<VYR_Jelina_C2_WingsOfTheWind_View>(wings);
            SourceOn(wings.gameObject());
            view._audioClips = {kWhoosh};
            view._particles = {
                Effect(wings.gameObject(), "Gust", AbilityEffect::WindGust, {0, 1.0f, 0.5f})};
        });
    EachBelow<VYR_Jelina_FireOfLife_Actor>(hero, [&](VYR_Jelina_FireOfLife_Actor& life) {
        auto& view = ViewOn<VYR_Jelina_FireOfLife_View>(life);
        // AddRobedCaster builds both hand flames switched off, and the view gets references to
        // those same figure parts, not to copies.
        view._rightHandFlame = Ref<GameObject>(Part(hero, "HandFlameRight"));
        view._leftHandFlame = Ref<GameObject>(Part(hero, "HandFlameLeft"));
    });
    EachBelow<VYR_Jelina_SolarBurst_Actor>(hero, [&](VYR_Jelina_SolarBurst_Actor& burst) {
        auto& view = ViewOn<VYR_Jelina_SolarBurst_View>(burst);
        view._audioClips = {kBurn, kFireLoop};
        // A source on the burst's own object keeps its two clips off the hero's voice, which the
        // recall view also uses.
        view._audioSource = Ref<AudioSource>(&SourceOn(burst.gameObject()));
    });
    EachBelow<VYR_Jelina_WindOfFire_Actor>(hero, [](VYR_Jelina_WindOfFire_Actor& wind) {
        auto& view = ViewOn<VYR_Jelina_WindOfFire_View>(wind);
        // The template the burns are copied from, kept out of sight.
        GameObject& templates = wind.world().CreateObject("BurnTemplate", &wind.transform());
        // Switched off before the emitter is added, so the emitter is never active in the
        // hierarchy here. Turning off the parent also leaves the burn's own active flag alone.
        templates.SetActive(false);
        view._particles = {Effect(templates, "Burn", AbilityEffect::Burn, {0, 1.0f, 0})};
    });
}

}  // namespace

void AddHeroAbilityViews(GameObject& hero, ::Heroes kind, ::Team team) {
    // The recall view stands for the whole set, so a repeated call is noticed only if the hero has
    // a recall ability. Inactive objects are searched too, or views on a switched-off ability
    // would be added twice.
    if (hero.GetComponentInChildren<VYR_Generic_Recall_View>(true)) return;  // done already
    AudioSource& voice = SourceOn(hero);
    AddGenericViews(hero, voice);
    // Each kit's views find their abilities below the hero: a hero gets those of its own kit.
    AddJelinaViews(hero, voice);
    // `kind` and `team` serve only the pose clones; which views are added depends on the abilities
    // found.
    AddAdaeViews(hero, kind, team, voice);
}

}  // namespace VYR::Content
