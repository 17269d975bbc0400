/*
 * Makes a minion in a fixed sequence run by InstantiateMinion: pick the templates by type, build
 * the unit, add payouts and attack, then set lane, team, name and position. The chosen object
 * template and the container reach InstantiateWithTemplate through members, not arguments, so that
 * method works with whatever was set last. Calls on one factory share these members and the
 * counter, so they must not overlap.
 */
#include "factories/minion/VYR_SO_Minion_Factory.h"

#include <string>

#include "core/types/EnumNames.h"
#include "factories/templates/ApplyDamageDealerTemplate.h"
#include "platform/navigation/nav_agent.h"

namespace VYR::Factory::Minion {

// The base is built before _settings, so the melee template is read while settings is still whole.
// It stays the current object template until InstantiateMinion picks another.
VYR_SO_Minion_Factory::VYR_SO_Minion_Factory(Settings settings,
                                             std::shared_ptr<Maps::VYR_SO_Targettable_Map> map)
    : VYR_SOAbs_Target_Factory(settings.meleeObjectTemplate, std::move(map)),
      _settings(std::move(settings)) {}

VYR_SO_Minion_Factory::Minion* VYR_SO_Minion_Factory::InstantiateMinion(
    platform::World& world, const glm::vec3& spawnPoint, platform::Transform* container,
    VYR::Tower::TowerLane lane, float /*time*/, EMinionType type, ::Team team) {
    _container = container;
    // Raised before the checks, so a call that returns null also uses up a number.
    ++count;
    const VYR_SO_MinionDataTemplate* data = nullptr;
    switch (type) {
        case EMinionType::MELEE:
            _objectTemplate = _settings.meleeObjectTemplate;
            data = _settings._meleeMinionTemplate.get();
            break;
        case EMinionType::CASTER:
            _objectTemplate = _settings.casterObjectTemplate;
            data = _settings._casterMinionTemplate.get();
            break;
        default:
            break;
    }
    // For a type outside the two cases, _objectTemplate may still hold the previous choice; the
    // null data pointer is what stops the call.
    if (!data || !_objectTemplate) {
        platform::Log::Error("minion factory: no template for minion type \"" +
                             std::string(ToString(type)) + "\": no minion created");
        return nullptr;
    }
    Minion* minion = InstantiateWithTemplate(world, data->DamageableTemplate);
    if (!minion) return nullptr;
    minion->SetGoldOnDeath(data->DefaultGoldValue);
    minion->SetExperienceOnDeath(data->DefaultExperienceValue);
    InitiateDamageDealer(*minion, data->DamageDealerTemplate);
    minion->SetLane(lane);
    // Replaces the team that InstantiateWithTemplate took from the data template, so the caller's
    // side is the one that stays.
    minion->SetTeam(team);
    minion->gameObject().SetName(std::string(ToString(team)) + std::string(ToString(type)) +
                                 std::to_string(count));
    if (auto* agent = minion->ComponentMap().NavAgent.Get())
        agent->Warp(spawnPoint);
    else
        minion->transform().SetPosition(spawnPoint);
    return minion;
}

VYR_SO_Minion_Factory::Minion* VYR_SO_Minion_Factory::InstantiateWithTemplate(
    platform::World& world, const SDamageableTemplate& t) {
    const glm::vec2 island = _settings._minionSpawnIslandCoordinates;
    // The island's second coordinate becomes z, with height 0. glm::quat takes w first, so these
    // four values mean no rotation.
    platform::GameObject& object =
        world.Instantiate(_objectTemplate, glm::vec3(island.x, 0.0f, island.y),
                          glm::quat(1.0f, 0.0f, 0.0f, 0.0f), _container);
    Minion* unit = object.GetComponent<Minion>();
    if (!unit) {
        platform::Log::Error("minion factory: object template \"" + _objectTemplate.name +
                             "\" has no minion model");
        // The object is already in the world by now, so it is destroyed to keep a failed call from
        // leaving it behind at the island.
        world.Destroy(object);
        return nullptr;
    }
    unit->SetTeam(t.Team);
    unit->SetTargetDescription(t.TargetDescription);
    ApplyDefences(*unit, t);
    unit->SetMaxHitPoint(t.MaxHitPoint);
    unit->SetHitPoint(t.MaxHitPoint);
    // Registration comes after the setters, so the unit already has its team, defences and health
    // when it is registered.
    Register(*unit);
    return unit;
}

void VYR_SO_Minion_Factory::InitiateDamageDealer(Minion& m, const SDamageDealerTemplate& d) {
    ApplyDamageDealerTemplate(m, d);
}

}  // namespace VYR::Factory::Minion
