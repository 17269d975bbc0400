/*
 * Plays a hero through stick pushes and touches on the ability bar, as a person would. The
 * decision component gets the bot as its actuator; its wishes are stored as a destination, targets
 * and a queue of requested abilities. Each physics step turns them into input: Steer pushes the
 * stick, then TouchBar moves the current touch on by one step. Only one touch exists at a time,
 * and it takes three steps: press, drag, release. Units and buttons are held by reference and
 * looked up again on use, since they may vanish in between.
 */
#include "content/bots/ai_bot.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "actors/abilities/generic/VYR_Generic_Recall_Actor.h"
#include "ai/VYR_Abs_CharacterAI_Controller.h"
#include "content/heroes/hero_catalogue.h"
#include "content/match/shared_assets.h"
#include "core/rules/TargetGeometry.h"
#include "core/utilities/StateHashing.h"
#include "hud/abilitybar/AbilityAimStick.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/navigation/navigation.h"
#include "platform/replay/input_tape_deck.h"
#include "platform/scene/screen.h"
#include "platform/scene/state_hasher.h"
#include "platform/scene/world.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"

namespace VYR::Content {

using Actors::Abilities::VYR_Abs_HeroAbility_Actor;

namespace {
// How close to a path corner counts as there.
constexpr float kCornerReach = 0.3f;

// Drops the height, so distances and directions are measured on the ground plane.
glm::vec2 Ground(const glm::vec3& p) {
    return {p.x, p.z};
}

// Gives nothing for an object that can't be touched: one without a rectangle, inactive, or of no
// size.
std::optional<glm::vec2> ScreenCentre(const platform::GameObject& object) {
    const auto* rect = object.GetComponent<platform::ui::RectTransform>();
    if (!rect || !object.ActiveInHierarchy()) return std::nullopt;
    const platform::ui::Rect r = rect->ScreenRect();
    if (r.Width() <= 0.0f || r.Height() <= 0.0f) return std::nullopt;
    return r.Center();
}
}  // namespace

// Looks the components up once; the methods test each reference before use, so a missing one turns
// off only what needs it.
void AIBot::Awake() {
    _hero = GetComponent<Actor::Hero::VYR_Hero_Actor>();
    _wrapper = GetComponent<Controllers::Abilities::VYR_HeroAbilitiesWrapper_Controller>();
    _decider = GetComponent<Controllers::Attack::VYR_Hero_TargetDecider_Controller>();
}

// A living sighted unit comes before the lane target. When it dies the lane target counts again
// without another call, and with neither alive the result is null.
Actor::ITargettable* AIBot::Target() const {
    if (Actor::ITargettable* sighted = _sighted.Get(); sighted && sighted->IsAlive())
        return sighted;
    Actor::ITargettable* goal = _laneTarget.Get();
    return goal && goal->IsAlive() ? goal : nullptr;
}

// Reads the old target before storing the tower. While a sighted unit lives, Target() stays the
// same and no chase starts.
void AIBot::TakeLaneTarget(Actor::ITargettable* tower) {
    const Actor::ITargettable* before = Target();
    _laneTarget = platform::Ref<Actor::ITargettable>(tower);
    ChaseOnChange(before);
}

// Starts a chase only if the target really changed and no living unit is being chased. A chase
// already running keeps its unit even when the target is now another one.
void AIBot::ChaseOnChange(const Actor::ITargettable* before) {
    Actor::ITargettable* now = Target();
    if (!now || now == before) return;
    if (const Actor::ITargettable* chased = _chased.Get(); chased && chased->IsAlive()) return;
    _chased = platform::Ref<Actor::ITargettable>(now);
}

// Besides giving the place to walk to, this ends the chase. The walk goes to the chased unit, but
// reach is measured to the current target, which may be a different unit.
std::optional<glm::vec3> AIBot::ChaseDestination() {
    const Actor::Hero::VYR_Hero_Actor* hero = _hero.Get();
    const Actor::ITargettable* chased = _chased.Get();
    const Actor::ITargettable* target = Target();
    // As the chaser: it ends when the chased unit dies or the current target is within reach.
    if (!hero || !chased || !chased->IsAlive() || !target ||
        Actor::DistanceFromTarget(hero->Transform(), target) <= hero->AutoAttackRange()) {
        // Its end clears the agent's path, whatever a decision had asked for.
        if (_chased) _moving = false;
        // Forgetting the unit lets the next change of target start a new chase.
        _chased = {};
        return std::nullopt;
    }
    // Read afresh on each call, so the walk follows a unit that moves.
    return chased->Transform().Position();
}

// Only stores the wish. While a chase runs, Steer goes after the chased unit instead, and the end
// of the chase clears this move.
void AIBot::MoveTo(const glm::vec3& destination) {
    _destination = destination;
    _moving = true;
}

// Centres the stick at once instead of waiting for the next physics step; the chased unit is left
// as it is.
void AIBot::Stop() {
    _moving = false;
    PushStick(glm::vec2(0.0f));
}

// Matches by the ability object itself. A null ability finds no button, not even one that has no
// model.
Hud::VYR_AbilityButton* AIBot::ButtonOf(const VYR_Abs_HeroAbility_Actor* ability) const {
    for (const auto& ref : bar.buttons)
        if (Hud::VYR_AbilityButton* b = ref.Get();
            b && ability && b->AbilityActorModel() == ability)
            return b;
    return nullptr;
}

// Only queues the touch. Its button is looked up when its turn comes, so the bar may change in the
// meantime.
void AIBot::Request(VYR_Abs_HeroAbility_Actor* ability) {
    // A recall channel breaks when the hero moves: a player lets go of the stick first.
    // Any ability may be requested; only the recall's kind needs the stick let go.
    if (dynamic_cast<const Actors::Abilities::VYR_Generic_Recall_Actor*>(ability)) Stop();
    Touch touch;
    touch.aimAt = AbilityRef(ability);
    _pending.push_back(std::move(touch));
}

namespace {
// A null ability would equal an emptied reference in the list, so null has to be ruled out before
// the call, as IsAimed does.
bool Holds(const HeroAbilityList& list, const VYR_Abs_HeroAbility_Actor* ability) {
    return std::any_of(list.begin(), list.end(),
                       [ability](const auto& ref) { return ref.Get() == ability; });
}
}  // namespace

bool AIBot::IsAutoAttack(const VYR_Abs_HeroAbility_Actor* ability) const {
    const auto* wrapper = _wrapper.Get();
    return wrapper && Holds(wrapper->HeroAutoAttacks(), ability);
}

bool AIBot::IsAimed(const VYR_Abs_HeroAbility_Actor* ability) const {
    // The spells need no aim: a plain tap. The attack is aimed too: a slash flies along the aim.
    const auto* wrapper = _wrapper.Get();
    return wrapper && ability && !Holds(wrapper->GenericAbility(), ability);
}

// The present sighted unit is passed along to the decider. Without a decider the sighting is
// cleared and the lane target takes over.
void AIBot::Retarget(Targetting::TargetPriority priority) {
    auto* decider = _decider.Get();
    const Actor::ITargettable* before = Target();
    _sighted = platform::Ref<Actor::ITargettable>(
        decider ? decider->PreferredTarget(priority, _sighted.Get()) : nullptr);
    ChaseOnChange(before);
}

// Gives the drag as an offset in pixels from the touch point. Zero means a plain tap: no hero or
// target, a target at the hero's own spot, or no drag that ends clear of the cancel area.
glm::vec2 AIBot::AimDrag(glm::vec2 at) const {
    const Actor::Hero::VYR_Hero_Actor* hero = _hero.Get();
    const Actor::ITargettable* target = Target();
    if (!hero || !target) return glm::vec2(0.0f);
    const glm::vec2 toward = Ground(target->Transform().Position()) - hero->Position();
    const float length = glm::length(toward);
    // Guards the division by length below.
    if (length < 1e-4f) return glm::vec2(0.0f);
    // The aim stick is mirrored for HEAVEN as the movement stick is.
    const glm::vec2 stick = BotStick::Toward(hero->Team(), toward / length);
    // A share of the screen height, so the drag grows with the resolution.
    const float radius = Hud::AbilityAimStick::kDefaultRadiusShare *
                         static_cast<float>(platform::ScreenSizeOf(world()).y);
    // Lifting the finger over the cancel area would cancel the cast: shorten the drag (the aim
    // is its direction only) until it ends clear of it.
    const platform::GameObject* cancel =
        bar.cancelArea ? &bar.cancelArea.Get()->gameObject() : nullptr;
    const auto* cancelRect = cancel ? cancel->GetComponent<platform::ui::RectTransform>() : nullptr;
    // Takes the longest drag that fits: with a radius of 100 pixels it tries 100, then 60, then
    // 30.
    for (const float share : {1.0f, 0.6f, 0.3f}) {
        const glm::vec2 drag = stick * radius * share;
        if (!cancelRect || !cancelRect->ScreenRect().Contains(at + drag)) return drag;
    }
    return glm::vec2(0.0f);
}

// Makes one step of the touch per call and needs _touch to be set. The steps fall in separate
// physics steps, so the bar sees a press, a drag and a release one after another.
void AIBot::AdvanceTouch() {
    auto* events = world().GetService<platform::ui::EventSystem>();
    if (!events) return _touch.reset();
    Touch& t = *_touch;
    // Through the device entry, as a finger's touches come: a recording tapes them.
    const auto feed = [this](platform::TapeEventKind kind, glm::vec2 at) {
        platform::FeedDeviceInput(world(), {kind, {}, at, kTouchId});
    };
    // The switch sees the count before it is raised. From the press on, step is above 0, which
    // tells OnDisable that the finger is down.
    switch (t.step++) {
        case 0: {
            platform::GameObject* on = t.on.Get();
            const std::optional<glm::vec2> at = on ? ScreenCentre(*on) : std::nullopt;
            // The button can't be touched now; nothing has been pressed yet, so the touch is
            // dropped without a release.
            if (!at) return _touch.reset();
            // Fixed at the press, so the drag and release stay consistent even if the button
            // moves.
            t.at = *at;
            if (t.aimed) t.drag = AimDrag(t.at);
            ++_touches;
            // Touches on level-up buttons carry no ability, and auto-attacks are left out, so
            // neither counts as a cast.
            if (t.aimAt && !IsAutoAttack(t.aimAt.Get())) ++_castTouches;
            feed(platform::TapeEventKind::PointerDown, t.at);
            return;
        }
        case 1:
            // A plain tap sends no move but still spends this step, so the release comes one step
            // later.
            if (t.drag != glm::vec2(0.0f))
                feed(platform::TapeEventKind::PointerMove, t.at + t.drag);
            return;
        default:
            // Lifts where the drag ended. The reset destroys what t refers to, so t must not be
            // used after it.
            feed(platform::TapeEventKind::PointerUp, t.at + t.drag);
            _touch.reset();
    }
}

// Takes the first table, in order, whose ability is below its authored level and whose level-up
// button is showing. It starts one touch, so several points are spent one touch after another.
void AIBot::SpendPoint() {
    const Actor::Hero::VYR_Hero_Actor* hero = _hero.Get();
    const auto* wrapper = _wrapper.Get();
    if (!hero || !wrapper || hero->AbilityPoints() <= 0) return;
    for (const Actor::AI::AIAbilityLevelTable& table : levels) {
        const VYR_Abs_HeroAbility_Actor* model =
            Actor::AI::BelowAuthoredLevel(table, *wrapper, hero->CurrentLevel());
        if (!model) continue;
        const Hud::VYR_AbilityButton* button = ButtonOf(model);
        const platform::ui::Button* levelUp =
            button ? button->GetParts().levelUpButton.Get() : nullptr;
        // A hidden button only rules out this ability; the search goes on with the next table.
        if (!levelUp || !levelUp->gameObject().ActiveInHierarchy()) continue;
        Touch touch;
        touch.on = platform::Ref<platform::GameObject>(&levelUp->gameObject());
        _touch = std::move(touch);
        ++_levelUps;
        return;
    }
}

// Requested abilities come before ability points, which are spent only when no touch is under way.
// A touch started here makes its press in the same step.
void AIBot::TouchBar() {
    if (!_touch && !_pending.empty()) {
        Touch next = std::move(_pending.front());
        _pending.pop_front();
        // A request whose ability has no button is dropped. Only one request is taken per call, so
        // the next one waits for the next physics step.
        if (Hud::VYR_AbilityButton* button = ButtonOf(next.aimAt.Get())) {
            next.on = platform::Ref<platform::GameObject>(&button->gameObject());
            next.aimed = IsAimed(next.aimAt.Get());
            _touch = std::move(next);
        }
    }
    if (!_touch) SpendPoint();
    if (_touch) AdvanceTouch();
}

void AIBot::FixedUpdate() {
    // Both in the physics step, where a replay puts the taped input back.
    Steer();
    TouchBar();
}

// Every path pushes the stick exactly once, centred whenever there is nowhere to go, so an old
// push does not linger.
void AIBot::Steer() {
    Actor::Hero::VYR_Hero_Actor* hero = _hero.Get();
    if (!hero || !hero->IsAlive()) return PushStick(glm::vec2(0.0f));
    // Must run before _moving is tested, because ending the chase clears that flag.
    const std::optional<glm::vec3> chase = ChaseDestination();
    if (!chase && !_moving) return PushStick(glm::vec2(0.0f));
    const glm::vec3 destination = chase ? *chase : _destination;
    const glm::vec3 at = hero->Transform().Position();
    // Half a unit inside attack range, as the AI hero's agent stops.
    const float stop = std::max(hero->AutoAttackRange() - 0.5f, kCornerReach);
    // Arriving leaves _moving set, so the hero walks again if it ends up outside this distance.
    if (glm::distance(Ground(at), Ground(destination)) <= stop) return PushStick(glm::vec2(0.0f));
    // The straight way is the fallback when there is no navigation, mesh or path.
    glm::vec2 corner = Ground(destination);
    if (const auto* nav = world().GetService<platform::Navigation>(); nav && nav->Mesh())
        if (const auto path = nav->Mesh()->FindPath(at, destination))
            for (const glm::vec3& c : path->corners)
                if (glm::distance(Ground(c), Ground(at)) > kCornerReach) {
                    // The first corner beyond the reach is taken, which skips the hero's own
                    // position and corners it has just come to.
                    corner = Ground(c);
                    break;
                }
    const glm::vec2 toward = corner - Ground(at);
    const float length = glm::length(toward);
    // A zero vector stands in when the hero is already on the spot, where the division would not
    // be defined.
    const glm::vec2 direction = length > 1e-4f ? toward / length : glm::vec2(0.0f);
    PushStick(BotStick::Toward(hero->Team(), direction));
}

void AIBot::OnDisable() {
    PushStick(glm::vec2(0.0f));
    // A touch still at step 0 has pressed nothing, so only a finger that is down is cancelled.
    if (_touch && _touch->step > 0)
        platform::FeedDeviceInput(world(),
                                  {platform::TapeEventKind::PointerCancel, {}, {}, kTouchId});
    _touch.reset();
    _pending.clear();
}

void AIBot::PushStick(glm::vec2 stick) {
    _stick.Push(world(), stick);
}

// The queue enters by its length only, not by which abilities wait in it.
void AIBot::HashState(platform::StateHasher& hasher) const {
    hasher.Add(_touches);
    hasher.Add(_levelUps);
    hasher.Add(static_cast<std::int64_t>(_pending.size()));
    hasher.Add(_moving ? 1 : 0);
    HashUnit(hasher, _sighted.Get());
    HashUnit(hasher, _chased.Get());
}

// Orders flow one way: the hero's kit adds the decision component, which then reaches the bot
// through _actuator.
AIBot& AddAIBot(platform::GameObject& object, ::Heroes kind, const Hud::AbilityBarObjects& bar,
                Tower::TowerLane lane, const HeroAIAssets& assets,
                Actor::AI::AIAbilityLevels levels) {
    auto& bot = object.AddComponent<AIBot>();
    bot.lane = lane;
    bot.bar = bar;
    bot.levels = std::move(levels);
    auto& decision = CatalogueEntry(kind).kit->addDecision(object);
    decision._laneMapsByTeam = assets.laneMaps;
    decision._actuator = platform::Ref<Actor::AI::IHeroAIActuator>(&bot);
    return bot;
}

// Needs the shared assets to be in the world already, since they are used without a test. The
// event system is added only if there is none.
AIBot& AddAIBotWithBar(platform::World& world, platform::GameObject& object, ::Heroes kind,
                       Tower::TowerLane lane) {
    // The bar is touched through the UI event system, as a finger touches it in the window.
    if (!world.GetService<platform::ui::EventSystem>())
        world.AddService<platform::ui::EventSystem>(world);
    const SharedAssets& assets = *SharedAssets::Of(world);
    Hud::AbilityBarObjects bar = Hud::BuildAbilityBar(world, assets.loadingData);
    const HeroAIAssets ai = HeroAIAssets::Of(assets);
    return AddAIBot(object, kind, bar, lane, ai, ai.LevelsOf(kind));
}

}  // namespace VYR::Content
