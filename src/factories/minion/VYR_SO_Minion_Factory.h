// The minion factory: turns a minion kind and a team into a configured minion standing at a
// spawn point. One asset shared by every wave spawner; `count` numbers the minions it has made
// (across spawners and matches: it is never reset) and names them "<TEAM><TYPE><count>", for
// example "HEAVENMELEE12".
//
// A minion is first created at the spawn island (away from play), parented under the spawner's
// container, filled from its data template, registered, then given its lane and team and
// teleported to the spawn point through its navigation agent. Only MELEE and CASTER can be made.
#pragma once

#include <cstdint>
#include <memory>

#include "actors/minion/EMinionType.h"
#include "actors/minion/VYR_Minion_Actor.h"
#include "core/types/TowerLane.h"
#include "factories/VYR_SOAbs_Target_Factory.h"
#include "factories/minion/VYR_SO_MinionDataTemplate.h"

namespace VYR::Factory::Minion {

class VYR_SO_Minion_Factory : public VYR_SOAbs_Target_Factory<Actor::Minion::VYR_Minion_Actor> {
  public:
    using Minion = Actor::Minion::VYR_Minion_Actor;
    using EMinionType = Actor::Minion::EMinionType;

    struct Settings {
        platform::ObjectTemplate meleeObjectTemplate;
        platform::ObjectTemplate casterObjectTemplate;
        std::shared_ptr<const VYR_SO_MinionDataTemplate> _casterMinionTemplate;
        std::shared_ptr<const VYR_SO_MinionDataTemplate> _meleeMinionTemplate;
        /// Ground point (x, z) away from play where a new minion is first created.
        glm::vec2 _minionSpawnIslandCoordinates{0.0f};
    };

    VYR_SO_Minion_Factory(Settings settings, std::shared_ptr<Maps::VYR_SO_Targettable_Map> map);

    /// Creates one minion of `type` for `team` on `lane` at `spawnPoint` (world position),
    /// parented under `container`. `time` is the caller's clock reading (unused). Null, with an
    /// error logged, for a type without templates (CANON, SUPER).
    Minion* InstantiateMinion(platform::World& world, const glm::vec3& spawnPoint,
                              platform::Transform* container, VYR::Tower::TowerLane lane, float time,
                              EMinionType type, ::Team team);

    /// Creates the current object template at the island under the container and sets, in
    /// order: Team, TargetDescription, the five defences, regeneration and its interval,
    /// IsInvulnerable, MaxHitPoint, HitPoint (= MaxHitPoint, which makes it alive); then
    /// registers it.
    Minion* InstantiateWithTemplate(platform::World& world, const SDamageableTemplate& t) override;

    /// Copies the attack numbers (AutoAttackRange converted to float; TrueDamage untouched).
    static void InitiateDamageDealer(Minion& minionActor,
                                     const SDamageDealerTemplate& damageDealer);

    /// Minions made through this asset so far.
    std::int32_t count = 0;

  private:
    Settings _settings;
    platform::Transform* _container = nullptr;
};

}  // namespace VYR::Factory::Minion
