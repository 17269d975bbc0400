/*
 * Turns the state of a world after its run into a plain MatchResult, and prints such a record as
 * text or as one JSON object. CollectMatchResult reads the live heroes, the clock, the game
 * manager and the observer, and copies what it needs. The two printers work from that record
 * alone, so they need no world. The JSON printer writes its object piece by piece with fprintf and
 * uses the JSON library only to quote strings.
 */
#include "simulate_report.h"

#include <cinttypes>
#include <nlohmann/json.hpp>

#include "content/match/game_manager.h"
#include "content/report/hero_figures.h"
#include "core/types/EnumNames.h"

namespace vyr_app {
namespace {

using VYR::Actor::Hero::VYR_Hero_Actor;

// Copies the hero's figures into plain values, so the record holds no reference to the actor.
// Score, level and gold come from ReadHeroFigures, hit points and position from the actor itself.
HeroResult ReadHero(const VYR_Hero_Actor& h, bool local) {
    HeroResult r;
    r.name = h.gameObject().Name();
    r.kind = h.ActorName();
    r.team = h.Team();
    r.local = local;
    const VYR::HeroFigures figures = VYR::Content::ReadHeroFigures(h);
    r.kills = figures.kills;
    r.deaths = figures.deaths;
    r.assists = figures.assists;
    r.minionKills = figures.minionKills;
    r.level = figures.level;
    r.gold = figures.gold;
    r.hitPoints = h.HitPoint();
    r.maxHitPoints = h.MaxHitPoint();
    const glm::vec3 pos = h.Transform().Position();
    r.x = pos.x;
    r.z = pos.z;
    return r;
}

// Returns the text with its surrounding quotes and with escapes where JSON needs them, so callers
// print it with a bare %s and add no quotes. The library's dump throws if the text is not valid
// UTF-8.
std::string Quoted(const std::string& text) {
    return nlohmann::json(text).dump();
}

}  // namespace

const char* OutcomeName(MatchOutcome outcome) {
    switch (outcome) {
        case MatchOutcome::Won:
            return "won";
        case MatchOutcome::Draw:
            return "draw";
        case MatchOutcome::Unfinished:
            // Leaves the switch for the return below, which also gives a value outside the enum a
            // name.
            break;
    }
    return "unfinished";
}

double SimulatedSeconds(std::int64_t fps, long long frames) {
    // Both operands become double before the division: 90 frames at 60 fps give 1.5, where integer
    // division would give 1. The fps must not be zero.
    return static_cast<double>(frames) / static_cast<double>(fps);
}

MatchResult CollectMatchResult(const platform::World& world, const RunFacts& run,
                               const platform::Ref<VYR_Hero_Actor>& local,
                               const std::vector<platform::Ref<VYR_Hero_Actor>>& aiHeroes,
                               const VYR::Content::MatchObserver& observer) {
    MatchResult r;
    const platform::Clock& clock = world.Time();
    r.seed = run.seed;
    r.fps = run.fps;
    r.simulatedSeconds = SimulatedSeconds(run.fps, run.frames);
    // The record's frame count comes from the world's clock, while simulatedSeconds above rests on
    // the count the run reported.
    r.frames = clock.frameCount;
    r.physicsSteps = clock.physicsStepCount;
    r.objects = world.Objects().size();
    // The local hero goes in first, an order MatchResult promises. A reference that yields null is
    // skipped, so the list may be shorter than the number of heroes placed.
    if (const VYR_Hero_Actor* h = local.Get()) r.heroes.push_back(ReadHero(*h, true));
    for (const auto& ref : aiHeroes)
        if (const VYR_Hero_Actor* h = ref.Get()) r.heroes.push_back(ReadHero(*h, false));
    r.towersLeft = VYR::Content::MatchObserver::TowersStanding(world);
    r.riverMonsterKills = observer.RiverMonsterKills();
    // Stands for a match that did not end; the block below replaces it with the manager's end
    // time.
    r.matchTime = r.simulatedSeconds;
    const VYR::Content::GameManager* manager = VYR::Content::GameManager::Of(world);
    // A NEUTRAL winner is read as a draw only once the match has ended. Without an end, outcome
    // and winner keep their defaults, Unfinished and NEUTRAL, so NEUTRAL alone does not tell a
    // draw from an unfinished match.
    if (manager && manager->HasEnded()) {
        r.winner = manager->Winner();
        r.outcome = r.winner == ::Team::NEUTRAL ? MatchOutcome::Draw : MatchOutcome::Won;
        r.matchTime = manager->EndTime();
    }
    r.stateHash = world.StateHash();
    r.botRoundTrips = run.botRoundTrips;
    r.aiBot = run.aiBot;
    r.botLane = run.botLane;
    return r;
}

void PrintTextReport(std::FILE* out, const MatchResult& r) {
    std::fprintf(out,
                 "seed %" PRIu64 ": simulated %.3f s in %" PRIu64 " frames of 1/%" PRId64
                 " s and %" PRIu64 " physics steps, %zu objects\n",
                 r.seed, r.simulatedSeconds, r.frames, r.fps, r.physicsSteps, r.objects);
    // The local hero's line names the kind and gives hit points and position; an AI hero's line
    // names its scene object and gives assists and minion kills instead.
    for (const HeroResult& h : r.heroes) {
        // Printed with %s, so the characters behind data() must end in a null.
        const char* team = VYR::ToString(h.team).data();
        if (h.local)
            std::fprintf(out,
                         "local hero %s (%s): level %d, gold %d, hit points %d/%d, kills %d, "
                         "deaths %d, at (%.2f, %.2f)\n",
                         h.kind.c_str(), team, h.level, h.gold, h.hitPoints, h.maxHitPoints,
                         h.kills, h.deaths, h.x, h.z);
        else
            std::fprintf(out,
                         "AI hero %s (%s): level %d, gold %d, kills %d, deaths %d, assists %d, "
                         "minion kills %d\n",
                         h.name.c_str(), team, h.level, h.gold, h.kills, h.deaths, h.assists,
                         h.minionKills);
    }
    // The optional is empty when no lane walker played, which differs from a walker that completed
    // zero trips: that one still prints its line.
    if (r.botRoundTrips)
        std::fprintf(out, "bot: %d round trips of the %s lane\n", *r.botRoundTrips,
                     r.botLane.c_str());
    if (r.aiBot)
        std::fprintf(out,
                     "bot: %d touches on the ability bar (%d casts, %d level-ups) in the %s lane\n",
                     r.aiBot->touches, r.aiBot->casts, r.aiBot->levelUps, r.botLane.c_str());
    // One uniform line per hero, the local one included, for tables and scripts.
    for (const HeroResult& h : r.heroes)
        std::fprintf(
            out, "hero %s: %s of %s%s, K/D/A %d/%d/%d, minion kills %d, level %d, gold %d\n",
            h.name.c_str(), h.kind.c_str(), VYR::ToString(h.team).data(), h.local ? ", local" : "",
            h.kills, h.deaths, h.assists, h.minionKills, h.level, h.gold);
    std::fprintf(out, "towers left: HEAVEN %d, HELL %d\n", r.towersLeft[0], r.towersLeft[1]);
    std::fprintf(out, "river monster kills: %d\n", r.riverMonsterKills);
    switch (r.outcome) {
        case MatchOutcome::Draw:
            std::fprintf(out, "game ended: draw (both nexuses fell) at %.3f s\n", r.matchTime);
            break;
        case MatchOutcome::Won:
            std::fprintf(out, "game ended: %s wins at %.3f s\n", VYR::ToString(r.winner).data(),
                         r.matchTime);
            break;
        case MatchOutcome::Unfinished:
            std::fprintf(out, "match unfinished at %.3f s\n", r.matchTime);
            break;
    }
    // Padded to 16 hex digits, so hashes of different runs line up and compare as text.
    std::fprintf(out, "state hash %016" PRIx64 "\n", r.stateHash);
}

// The first fprintf opens the object and the last one closes it. Each part in between starts with
// its own comma, so an optional part can be left out without breaking the JSON; a new part must do
// the same.
void PrintJsonReport(std::FILE* out, const MatchResult& r) {
    std::fprintf(out,
                 "{\"seed\": %" PRIu64 ", \"simulatedSeconds\": %.6f, \"frames\": %" PRIu64
                 ", \"fps\": %" PRId64 ", \"physicsSteps\": %" PRIu64
                 ", \"objects\": %zu, \"stateHash\": \"%016" PRIx64 "\"",
                 r.seed, r.simulatedSeconds, r.frames, r.fps, r.physicsSteps, r.objects,
                 r.stateHash);
    // The key is absent when the record has no local hero. Its "name" holds the hero's kind,
    // unlike the "name" in the "heroes" list, which is the scene object.
    for (const HeroResult& h : r.heroes)
        if (h.local)
            std::fprintf(out,
                         ", \"localHero\": {\"name\": %s, \"team\": \"%s\", \"level\": %d, "
                         "\"gold\": %d, \"hitPoints\": %d, \"maxHitPoints\": %d, \"kills\": %d, "
                         "\"deaths\": %d, \"position\": [%.2f, %.2f]}",
                         Quoted(h.kind).c_str(), VYR::ToString(h.team).data(), h.level, h.gold,
                         h.hitPoints, h.maxHitPoints, h.kills, h.deaths, h.x, h.z);
    // Writes one array in either of two shapes: the AI-only list calls the scene object "object"
    // and leaves out kind and local, while the full list calls it "name" and includes both.
    const auto heroList = [&](const char* key, bool aiOnly) {
        std::fprintf(out, ", \"%s\": [", key);
        const char* separator = "";
        for (const HeroResult& h : r.heroes) {
            if (aiOnly && h.local) continue;
            std::fprintf(out, "%s{\"%s\": %s", separator, aiOnly ? "object" : "name",
                         Quoted(h.name).c_str());
            if (!aiOnly)
                std::fprintf(out, ", \"kind\": %s, \"local\": %s", Quoted(h.kind).c_str(),
                             h.local ? "true" : "false");
            std::fprintf(out,
                         ", \"team\": \"%s\", \"level\": %d, \"gold\": %d, \"kills\": %d, "
                         "\"deaths\": %d, \"assists\": %d, \"minionKills\": %d}",
                         VYR::ToString(h.team).data(), h.level, h.gold, h.kills, h.deaths,
                         h.assists, h.minionKills);
            // Set only after an element was printed, so skipping the local hero at the front of
            // the list leaves no stray comma.
            separator = ", ";
        }
        std::fprintf(out, "]");
    };
    heroList("aiHeroes", true);
    if (r.botRoundTrips) std::fprintf(out, ", \"botRoundTrips\": %d", *r.botRoundTrips);
    if (r.aiBot)
        std::fprintf(out, ", \"botTouches\": %d, \"botCastTouches\": %d, \"botLevelUps\": %d",
                     r.aiBot->touches, r.aiBot->casts, r.aiBot->levelUps);
    // Present only for a match that ended. In a draw its "winner" is the name of NEUTRAL with
    // "draw" true, whereas the "winner" at the end of the object is null.
    if (r.outcome != MatchOutcome::Unfinished)
        std::fprintf(out, ", \"gameEnded\": {\"winner\": \"%s\", \"draw\": %s, \"time\": %.3f}",
                     VYR::ToString(r.winner).data(),
                     r.outcome == MatchOutcome::Draw ? "true" : "false", r.matchTime);
    heroList("heroes", false);
    // The temporary string behind c_str() lives until the whole fprintf call is done, so the
    // pointer stays valid while it prints. Quoted supplies the quotes around a team name, which
    // lets null go out bare.
    std::fprintf(out,
                 ", \"towersLeft\": {\"HEAVEN\": %d, \"HELL\": %d}, \"riverMonsterKills\": %d, "
                 "\"outcome\": \"%s\", \"winner\": %s, \"matchTime\": %.3f}\n",
                 r.towersLeft[0], r.towersLeft[1], r.riverMonsterKills, OutcomeName(r.outcome),
                 r.outcome == MatchOutcome::Won
                     ? Quoted(std::string(VYR::ToString(r.winner))).c_str()
                     : "null",
                 r.matchTime);
}

}  // namespace vyr_app
