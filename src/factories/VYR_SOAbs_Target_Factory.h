// The unit factory shared by heroes, minions, towers and the river monster.
//
// It instantiates its object template at the world origin, fills the new actor's health and
// defences from a template and registers (new scene object → actor) in the targettable
// registry. HitPoint goes through its setter, so the unit reports OnMaxHealthChanged,
// OnHealthChanged and becomes alive (OnIsAlive(true)) while it is created.
#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "core/interfaces/ITargettable.h"
#include "core/maps/VYR_SO_Targettable_Map.h"
#include "factories/templates/SDamageableTemplate.h"
#include "factories/templates/SO_DamageableTemplate.h"
#include "platform/log/log.h"
#include "platform/scene/object_template.h"
#include "platform/scene/world.h"

namespace VYR::Factory {

/// `T`: an actor component implementing ITargettable (so IDamageable and IToken).
template <class T>
class VYR_SOAbs_Target_Factory {
    static_assert(std::is_base_of_v<Actor::ITargettable, T>,
                  "a unit factory makes ITargettable actors");

  public:
    /// `objectTemplate` must carry a T; `map` is the registry new units join.
    VYR_SOAbs_Target_Factory(platform::ObjectTemplate objectTemplate,
                             std::shared_ptr<Maps::VYR_SO_Targettable_Map> map)
        : _objectTemplate(std::move(objectTemplate)), _map(std::move(map)) {}
    virtual ~VYR_SOAbs_Target_Factory() = default;

    /// Creates a unit and sets, in order: Team, TargetDescription, MaxHitPoint, HitPoint
    /// (= MaxHitPoint), the five defences, HitPointRegeneration, HitPointRegenerationInterval,
    /// IsInvulnerable; then registers it. Null (logged) if the template makes no T.
    virtual T* InstantiateWithTemplate(platform::World& world, const SDamageableTemplate& t) {
        T* unit = InstantiateUnit(world);
        if (!unit) return nullptr;
        unit->SetTeam(t.Team);
        unit->SetTargetDescription(t.TargetDescription);
        unit->SetMaxHitPoint(t.MaxHitPoint);
        unit->SetHitPoint(t.MaxHitPoint);
        ApplyDefences(*unit, t);
        Register(*unit);
        return unit;
    }

    /// The same from the older template kind, in its order: Team, TargetDescription, the five
    /// defences, regeneration, IsInvulnerable, MaxHitPoint, HitPoint (= maxHitPoint).
    T* InstantiateWithTemplate(platform::World& world, const SO_DamageableTemplate& t) {
        T* unit = InstantiateUnit(world);
        if (!unit) return nullptr;
        unit->SetTeam(t.team);
        unit->SetTargetDescription(t.targetDescription);
        unit->SetMentalDefense(t.mentalDefense);
        unit->SetCrowdControlResistance(t.crowdControlResistance);
        unit->SetCourage(t.courage);
        unit->SetPhysicalDefense(t.physicalDefense);
        unit->SetMagicalDefense(t.magicalDefense);
        unit->SetHitPointRegeneration(t.hitPointRegeneration);
        unit->SetHitPointRegenerationInterval(t.hitPointRegenerationDelay);
        unit->SetIsInvulnerable(t.isInvulnerable);
        unit->SetMaxHitPoint(t.maxHitPoint);
        unit->SetHitPoint(t.maxHitPoint);
        Register(*unit);
        return unit;
    }

    const platform::ObjectTemplate& ObjectTemplate() const { return _objectTemplate; }
    const std::shared_ptr<Maps::VYR_SO_Targettable_Map>& Map() const { return _map; }

  protected:
    /// Instantiates the object template at the origin and returns its T; a template without a
    /// T is a content error: logged, the object destroyed, null returned.
    T* InstantiateUnit(platform::World& world) {
        platform::GameObject& object = world.Instantiate(_objectTemplate, glm::vec3(0.0f));
        if (T* unit = object.GetComponent<T>()) return unit;
        platform::Log::Error("unit factory: object template \"" + _objectTemplate.name +
                             "\" has no actor of the kind this factory makes");
        world.Destroy(object);
        return nullptr;
    }

    /// In order: the five defences, HitPointRegeneration, HitPointRegenerationInterval (from
    /// HitPointRegenerationDelay), IsInvulnerable.
    static void ApplyDefences(T& unit, const SDamageableTemplate& t) {
        unit.SetMentalDefense(t.MentalDefense);
        unit.SetCrowdControlResistance(t.CrowdControlResistance);
        unit.SetCourage(t.Courage);
        unit.SetPhysicalDefense(t.PhysicalDefense);
        unit.SetMagicalDefense(t.MagicalDefense);
        unit.SetHitPointRegeneration(t.HitPointRegeneration);
        unit.SetHitPointRegenerationInterval(t.HitPointRegenerationDelay);
        unit.SetIsInvulnerable(t.IsInvulnerable);
    }

    void Register(T& unit) {
        if (_map) _map->AddTarget(unit.gameObject(), &unit);
    }

    platform::ObjectTemplate _objectTemplate;
    std::shared_ptr<Maps::VYR_SO_Targettable_Map> _map;
};

}  // namespace VYR::Factory
