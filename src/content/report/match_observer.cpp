/*
 * Derives match events by comparing the world with what was remembered from the previous frame.
 * Observe first looks for units not found yet, then checks the monster, heroes and towers for
 * changes and appends marks, and last takes a sample if one is due. The sample counts towers from
 * the flags the tower check has just updated, so that order matters. Finish adds a closing sample
 * after the last Observe. The static helpers work from the world alone and need no observer.
 */
#include "content/report/match_observer.h"

#include <algorithm>

#include "actors/tower/VYR_Nexus_Actor.h"
#include "content/match/shared_assets.h"

namespace VYR::Content {

using Actor::Hero::VYR_Hero_Actor;
using Actors::Tower::VYR_Nexus_Actor;
using Actors::Tower::VYR_Tower_Actor;

MatchObserver::MatchObserver(std::vector<platform::Ref<VYR_Hero_Actor>> heroes,
                             double sampleSeconds)
    : _sampleSeconds(sampleSeconds) {
    for (auto& hero : heroes) {
        // The current death count is the baseline, so deaths from before the observer existed
        // produce no marks. It is read before the reference is moved away on the next line.
        const std::int32_t deaths = hero.Get() ? hero.Get()->Deaths() : 0;
        _heroes.push_back({std::move(hero), deaths});
    }
}

void MatchObserver::FindUnits(const platform::World& world, double now) {
    // The spawners create the towers in their Start, in the first frame: look until they are
    // there, once a simulated second at most (a search visits every component).
    if (!_towers.empty() && _spawner.Get()) return;
    if (now < _nextSearch) return;
    _nextSearch = now + 1.0;
    // The list is filled by the first search that finds a lane tower and is not extended
    // afterwards. The spawner has its own check, so either can be found while the search for the
    // other goes on.
    if (_towers.empty())
        for (VYR_Tower_Actor* tower : world.FindComponents<VYR_Tower_Actor>())
            // A nexus is a tower too; the report counts only the lane towers.
            if (!dynamic_cast<VYR_Nexus_Actor*>(tower))
                _towers.push_back({platform::Ref<VYR_Tower_Actor>(tower), tower->Team(), true});
    if (!_spawner.Get()) {
        const auto spawners =
            world.FindComponents<Controllers::RiverMonster::VYR_RiverMonsterSpawner_Controller>();
        if (!spawners.empty()) _spawner = spawners.front();
    }
}

void MatchObserver::WatchMonster(double now) {
    // The spawner lets go of a monster as soon as it dies (its respawn wait starts at once), so
    // the monster is followed here through its own reference.
    const Actor::RiverMonster::VYR_RiverMonster_Actor* monster = _monster.Get();
    // A reference that no longer resolves counts as dead, so a monster removed from the world
    // between two frames is still recorded as a kill.
    const bool alive = monster && monster->IsAlive();
    if (_monsterAlive && !alive) {
        ++_monsterKills;
        _marks.push_back({TimelineMark::Kind::MonsterKill, now, ::Team::NEUTRAL});
    }
    // Stored before the early return and the search for a successor, so one death is counted once,
    // however long the respawn wait lasts.
    _monsterAlive = alive;
    if (alive) return;
    const auto* spawner = _spawner.Get();
    auto* next = spawner ? spawner->MonsterActor() : nullptr;
    if (next && next->IsAlive()) {
        _monster = next;
        _monsterAlive = true;
    }
}

void MatchObserver::WatchHeroes(double now) {
    for (HeroWatch& w : _heroes) {
        const VYR_Hero_Actor* hero = w.hero.Get();
        if (!hero) continue;
        // The credit follows from the victim's team, not from who struck the last blow, so a hero
        // killed by a tower or minion also counts for the other side.
        const ::Team killers = OpposingTeam(hero->Team());
        // One mark per death, even if several happened since the last call: a remembered 2 against
        // a current 4 adds two marks with the same time and leaves 4 remembered.
        for (; w.deaths < hero->Deaths(); ++w.deaths)
            _marks.push_back({TimelineMark::Kind::HeroKill, now, killers});
    }
}

void MatchObserver::WatchTowers(double now) {
    for (TowerWatch& w : _towers) {
        if (!w.standing) continue;
        const VYR_Tower_Actor* tower = w.tower.Get();
        if (tower && tower->IsAlive()) continue;
        // The flag is never set back, so a tower yields one mark at most. The mark uses the team
        // stored when the tower was found, as the tower itself may be gone by now.
        w.standing = false;
        _marks.push_back({TimelineMark::Kind::TowerFall, now, w.team});
    }
}

void MatchObserver::Observe(const platform::World& world) {
    const double now = world.Time().Now();
    FindUnits(world, now);
    WatchMonster(now);
    WatchHeroes(now);
    WatchTowers(now);
    // The first call samples at once because the due time starts at 0. The small tolerance lets a
    // frame whose summed time lands a hair below the due time still count. The next due time runs
    // from the actual sample: with a 10 second interval, a sample at 10.02 makes the next one due
    // at 20.02.
    if (_sampleSeconds > 0.0 && now >= _nextSample - 1e-9) {
        _samples.push_back(Sample(world));
        _nextSample = now + _sampleSeconds;
    }
}

void MatchObserver::Finish(const platform::World& world) {
    if (_sampleSeconds <= 0.0) return;
    // Avoids two samples at the same time when the last frame was sampled by Observe; an empty
    // history still gets its one sample.
    if (!_samples.empty() && _samples.back().time >= world.Time().Now()) return;
    _samples.push_back(Sample(world));
}

TimelineSample MatchObserver::Sample(const platform::World& world) const {
    TimelineSample s;
    s.time = world.Time().Now();
    for (const HeroWatch& w : _heroes)
        if (const VYR_Hero_Actor* hero = w.hero.Get()) {
            const std::size_t side = TeamSlot(hero->Team());
            s.gold[side] += hero->CurrentGold();
            s.experience[side] += EarnedExperience(world, *hero);
        }
    for (const TowerWatch& w : _towers)
        if (w.standing) ++s.towers[TeamSlot(w.team)];
    return s;
}

std::array<int, 2> MatchObserver::TowersStanding(const platform::World& world) {
    std::array<int, 2> standing{};
    // Neutral towers must be left out, since TeamSlot maps everything but HELL to slot 0 and would
    // count them for HEAVEN.
    for (const VYR_Tower_Actor* tower : world.FindComponents<VYR_Tower_Actor>())
        // A nexus is a tower too; the report counts only the lane towers.
        if (tower->IsAlive() && !dynamic_cast<const VYR_Nexus_Actor*>(tower) &&
            tower->Team() != ::Team::NEUTRAL)
            ++standing[TeamSlot(tower->Team())];
    return standing;
}

std::int64_t MatchObserver::EarnedExperience(const platform::World& world,
                                             const VYR_Hero_Actor& hero) {
    std::int64_t earned = hero.Experience();
    const SharedAssets* assets = SharedAssets::Of(world);
    if (!assets || !assets->levelSystem) return earned;
    const auto& table = assets->levelSystem->experiencePerLevel;
    // A hero of level n has passed n - 1 levels, limited to the table's length. With requirements
    // 100, 200, 300, a level 3 hero with 50 progress has passed two levels and earned 50 + 100 +
    // 200 = 350.
    const auto passed = std::min<std::size_t>(
        static_cast<std::size_t>(std::max(hero.CurrentLevel() - 1, 0)), table.size());
    for (std::size_t i = 0; i < passed; ++i) earned += table[i];
    return earned;
}

}  // namespace VYR::Content
