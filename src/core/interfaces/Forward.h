// Forward declarations of the capability interfaces and of the ability types they mention.
// The ability types are completed by the ability model; core only names them.
#pragma once

namespace VYR::Actor {
class IToken;
class ITargettable;
class IDamageable;
class IKillable;
class IAttacker;
class IFighter;
class IHeroFighter;
class ICombatState;
class IScorer;
}  // namespace VYR::Actor

class INavigationUser;
class IPlayerControllable;
class IMovable;
class ILevelGainer;
class IExperienceGainer;
class IGoldUser;
class IAbilityRessourceUser;
class IAbilityUser;
class IHeroAI;
class ILaneNPC;
class ICrowdControllable;

/// An ability of a hero, through the ability model's interface.
class IHeroAbility;

namespace VYR::Actors::Abilities {
/// Base component of every hero ability model.
class VYR_Abs_HeroAbility_Actor;
}  // namespace VYR::Actors::Abilities
