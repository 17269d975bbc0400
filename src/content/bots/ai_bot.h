// A bot that plays the local hero like an AI hero, through the player's input path only.
//
// The hero kind's own decision component runs on the local hero with this bot as its actuator,
// so the decisions (walk the lane, fight, cast, flee and recall) are the AI heroes' very own;
// the bot only turns them into what a player's hands produce:
//   MoveTo / Stop   the gamepad stick ("<Gamepad>/leftStick", bound to "movement"), steered
//                   along a navmesh path, halting half a unit inside attack range (as the AI
//                   hero's agent does)
//   Request         a touch on the ability bar button bound to that ability: down on the button,
//                   a drag towards the target (the aim stick; none for the spells), up; one
//                   touch at a time, one step per physics step. A button that is hidden (a
//                   sub-ability not offered) or missing swallows the request, as it would a
//                   finger's.
//   Retarget        looks: the enemy the hero's target decider would choose now becomes the
//                   bot's target, which it walks to and aims at. Only the attack press of a
//                   decision in range gives it to the hero, so the bot swings when an AI hero
//                   does (pressing attack to pick a target would add a swing to every decision)
//   lane target     kept by the bot as its goal: a player cannot set the hero's target
//   chase           a change of target sends an AI hero after the new one until it is in range
//                   of its current target, and a chase running is kept (the chaser's rule for AI
//                   heroes); the bot walks the same way, where a player's own chase would end at
//                   the first touch of the stick
// It also spends ability points on the bar's level-up buttons, in the order of the authored AI
// levels, so it grows like the AI heroes.
#pragma once

#include <cstdint>
#include <deque>
#include <glm/vec2.hpp>
#include <optional>
#include <vector>

#include "actors/hero/VYR_Hero_Actor.h"
#include "ai/AIAbilityLeveling.h"
#include "ai/IHeroAIActuator.h"
#include "content/bots/bot_stick.h"
#include "content/heroes/hero_ai_kit.h"
#include "hud/abilitybar/AbilityBarLayout.h"
#include "platform/refs/ref.h"
#include "platform/scene/component.h"
#include "targeting/hero/VYR_Hero_TargetDecider_Controller.h"

namespace VYR::Content {

class AIBot final : public platform::Component, public Actor::AI::IHeroAIActuator {
  public:
    static constexpr int kTouchId = 7;

    /// The lane the hero plays.
    Tower::TowerLane lane = Tower::TowerLane::Mid;
    /// The bar the bot touches (its buttons and cancel area).
    Hud::AbilityBarObjects bar;
    /// The levels the bot raises its abilities to, per hero level (empty: it spends no points).
    Actor::AI::AIAbilityLevels levels;

    /// Touches made on the bar, and how many of them went to a cast slot, a sub-ability or a
    /// spell (not the attack button).
    int Touches() const { return _touches; }
    int CastTouches() const { return _castTouches; }
    int LevelUps() const { return _levelUps; }

    // --- IHeroAIActuator
    Actor::ITargettable* Target() const override;
    void TakeLaneTarget(Actor::ITargettable* tower) override;
    void MoveTo(const glm::vec3& destination) override;
    void Stop() override;
    void Request(Actors::Abilities::VYR_Abs_HeroAbility_Actor* ability) override;
    void Retarget(Targetting::TargetPriority priority) override;
    Tower::TowerLane Lane() const override { return lane; }

    void HashState(platform::StateHasher& hasher) const override;

  protected:
    void Awake() override;
    void FixedUpdate() override;
    void OnDisable() override;

  private:
    using AbilityRef = platform::Ref<Actors::Abilities::VYR_Abs_HeroAbility_Actor>;
    struct Touch {
        platform::Ref<platform::GameObject> on;  ///< what the finger goes down on
        AbilityRef aimAt;                        ///< the ability requested (none: a level-up)
        bool aimed = false;                      ///< drags towards the target
        glm::vec2 at{0.0f};                      ///< screen pixels
        glm::vec2 drag{0.0f};                    ///< from `at`, pixels
        int step = 0;                            ///< 0 down, 1 drag, 2 up
    };

    void Steer();
    /// After the bot's target may have changed: a new one starts a chase unless one runs.
    void ChaseOnChange(const Actor::ITargettable* before);
    /// Where the running chase leads, if one runs (it ends once the target is in range).
    std::optional<glm::vec3> ChaseDestination();
    void PushStick(glm::vec2 stick);
    Hud::VYR_AbilityButton* ButtonOf(
        const Actors::Abilities::VYR_Abs_HeroAbility_Actor* ability) const;
    glm::vec2 AimDrag(glm::vec2 at) const;
    bool IsAimed(const Actors::Abilities::VYR_Abs_HeroAbility_Actor* ability) const;
    bool IsAutoAttack(const Actors::Abilities::VYR_Abs_HeroAbility_Actor* ability) const;
    void TouchBar();
    void AdvanceTouch();
    void SpendPoint();

    platform::Ref<Actor::Hero::VYR_Hero_Actor> _hero;
    platform::Ref<Controllers::Abilities::VYR_HeroAbilitiesWrapper_Controller> _wrapper;
    platform::Ref<Controllers::Attack::VYR_Hero_TargetDecider_Controller> _decider;
    platform::Ref<Actor::ITargettable> _laneTarget;
    platform::Ref<Actor::ITargettable> _sighted;  ///< what the last look chose
    platform::Ref<Actor::ITargettable> _chased;   ///< the running chase's unit, if any
    std::deque<Touch> _pending;
    std::optional<Touch> _touch;
    glm::vec3 _destination{0.0f};
    bool _moving = false;
    BotStick _stick;
    int _touches = 0;
    int _castTouches = 0;
    int _levelUps = 0;
};

/// Puts the bot and the decision component of `kind` on the local hero `object`; `bar` must be
/// bound to that hero. Call before the hero's first frame.
AIBot& AddAIBot(platform::GameObject& object, ::Heroes kind, const Hud::AbilityBarObjects& bar,
                Tower::TowerLane lane, const HeroAIAssets& assets,
                Actor::AI::AIAbilityLevels levels);

/// The same for a headless match: builds the ability bar (and the UI event system the bot
/// touches it through) for the already announced local hero, with the authored AI levels.
AIBot& AddAIBotWithBar(platform::World& world, platform::GameObject& object, ::Heroes kind,
                       Tower::TowerLane lane);

}  // namespace VYR::Content
