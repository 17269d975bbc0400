// Watches a running match from outside, reading only: what the world does not keep after the
// fact (how often the river monster died, when heroes and towers fell) and, when asked for, a
// sampled history of both teams' gold, experience and standing towers.
//
// Observe runs after every frame; it subscribes to nothing and writes nothing into the world, so
// a watched match reaches the same state hash as an unwatched one. Heroes are the ones the match
// placed (given at construction); towers and the monster spawner are looked up once they exist.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "actors/hero/VYR_Hero_Actor.h"
#include "actors/monster/VYR_RiverMonster_Actor.h"
#include "actors/tower/VYR_Tower_Actor.h"
#include "core/types/Enums.h"
#include "jungle/VYR_RiverMonsterSpawner_Controller.h"
#include "platform/refs/ref.h"
#include "platform/scene/world.h"

namespace VYR::Content {

/// Index of a side in the per-team arrays: HEAVEN 0, HELL 1.
constexpr std::size_t TeamSlot(::Team team) {
    return team == ::Team::HELL ? 1 : 0;
}
constexpr std::array<::Team, 2> kSides{::Team::HEAVEN, ::Team::HELL};

struct TimelineSample {
    double time = 0.0;                         ///< simulated seconds
    std::array<std::int64_t, 2> gold{};        ///< held by the side's heroes
    std::array<std::int64_t, 2> experience{};  ///< earned in total by the side's heroes
    std::array<int, 2> towers{};               ///< standing lane towers (the nexus not counted)
};

struct TimelineMark {
    enum class Kind { HeroKill, MonsterKill, TowerFall };
    Kind kind = Kind::HeroKill;
    double time = 0.0;
    /// HeroKill: the side credited (the victim's opponent); TowerFall: the side that lost the
    /// tower; MonsterKill: NEUTRAL.
    ::Team team = ::Team::NEUTRAL;
};

class MatchObserver {
  public:
    /// `heroes`: every hero of the match. `sampleSeconds` > 0 records a TimelineSample that often
    /// (and at the first and last observation); 0 records none.
    MatchObserver(std::vector<platform::Ref<Actor::Hero::VYR_Hero_Actor>> heroes,
                  double sampleSeconds = 0.0);

    /// Call after each World::Step.
    void Observe(const platform::World& world);
    /// Records a last sample at the world's time (the end of the run), unless one was just taken.
    void Finish(const platform::World& world);

    int RiverMonsterKills() const { return _monsterKills; }
    const std::vector<TimelineSample>& Samples() const { return _samples; }
    const std::vector<TimelineMark>& Marks() const { return _marks; }

    /// Standing lane towers of each side (the nexus not counted), read from the world now.
    static std::array<int, 2> TowersStanding(const platform::World& world);
    /// Experience a hero has earned in the whole match: the requirements of the levels it has
    /// passed plus its progress towards the next.
    static std::int64_t EarnedExperience(const platform::World& world,
                                         const Actor::Hero::VYR_Hero_Actor& hero);

  private:
    void FindUnits(const platform::World& world, double now);
    void WatchMonster(double now);
    void WatchHeroes(double now);
    void WatchTowers(double now);
    TimelineSample Sample(const platform::World& world) const;

    struct HeroWatch {
        platform::Ref<Actor::Hero::VYR_Hero_Actor> hero;
        std::int32_t deaths = 0;
    };
    struct TowerWatch {
        platform::Ref<Actors::Tower::VYR_Tower_Actor> tower;
        ::Team team = ::Team::NEUTRAL;
        bool standing = true;
    };

    std::vector<HeroWatch> _heroes;
    std::vector<TowerWatch> _towers;
    platform::Ref<Controllers::RiverMonster::VYR_RiverMonsterSpawner_Controller> _spawner;
    platform::Ref<Actor::RiverMonster::VYR_RiverMonster_Actor> _monster;
    bool _monsterAlive = false;
    int _monsterKills = 0;
    double _sampleSeconds = 0.0;
    double _nextSample = 0.0;
    double _nextSearch = 0.0;
    std::vector<TimelineSample> _samples;
    std::vector<TimelineMark> _marks;
};

}  // namespace VYR::Content
