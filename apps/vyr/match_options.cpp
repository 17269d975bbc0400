/*
 * Declares the options that describe a match and turns their text into a MatchChoice.
 * AddMatchOptions has to run before the options are parsed and ReadMatchOptions after. Enum
 * options and hero names are matched against the names in EnumNames, so a new enumerator there is
 * accepted without a change to the matching.
 */
#include "match_options.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/types/EnumNames.h"
#include "errors.h"
#include "factories/hero/SO_LoadingData.h"

namespace vyr_app {

namespace {

/// One of E's enumerators by name (any letter case); `skip` is not offered.
template <class E>
std::optional<E> EnumOption(const Options& options, const std::string& name,
                            std::optional<E> skip = std::nullopt) {
    std::vector<std::string> choices;
    for (const auto& [value, text] : VYR::EnumNames<E>::entries)
        if (value != skip) choices.emplace_back(text);
    // Choice returns the spelling from the list, not the user's, so ParseEnum gets an exact
    // enumerator name.
    const std::optional<std::string> chosen = options.Choice(name, choices);
    if (!chosen) return std::nullopt;
    return VYR::ParseEnum<E>(*chosen);
}

/// The comma-separated hero names of --allies, in any letter case ("none" for a match without
/// allies; "" too, which replays recorded before empty values were refused keep).
std::optional<std::vector<std::string>> AllyList(const Options& options) {
    std::vector<std::string> allies;
    const std::string text = options.Get("--allies");
    // An empty list is a valid answer and differs from nullopt, which means a bad value.
    if (text.empty() || FindChoice(text, {"none"})) return allies;
    std::vector<std::string> heroNames;
    for (const auto& [hero, name] : VYR::EnumNames<::Heroes>::entries) heroNames.emplace_back(name);
    std::size_t start = 0;
    // The test is <= so that a trailing comma is noticed: after "Adae," start is 5, equal to the
    // size, and the empty name is refused. For "Adae" start also becomes 5, past the size of 4,
    // and the loop ends.
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string name = text.substr(start, comma - start);
        const std::optional<std::string> hero = FindChoice(name, heroNames);
        if (!hero) {
            WriteError("vyr ", options.Command(),
                       ": --allies expects hero names (Adae, "
                       "Jelina) separated by commas, or none; got '",
                       name, "'\n");
            return std::nullopt;
        }
        allies.push_back(*hero);
        start = comma + 1;
    }
    return allies;
}

}  // namespace

void AddMatchOptions(Options& options) {
    options.Value("--hero NAME", "the local player's hero: Adae or Jelina", "Adae")
        .Value("--team TEAM", "the local player's team: HEAVEN or HELL", "HEAVEN")
        .Value("--seed S", "seed of the world's random source", "1")
        .Value("--data DIR", "folder of the game's data files", VYR_DATA_DIR)
        .Value("--allies LIST",
               "AI heroes placed once on each team, comma-separated (Adae,Jelina), or none; with "
               "allies the "
               "enemy also gets an AI copy of your hero",
               "Adae,Jelina")
        .Value("--adae-lane LANE", "the AI Adae's lane: Top, Mid or Bot", "Mid")
        .Value("--jelina-lane LANE", "the AI Jelina's lane: Top, Mid or Bot", "Mid");
}

std::optional<MatchChoice> ReadMatchOptions(const Options& options) {
    const auto hero = EnumOption<::Heroes>(options, "--hero");
    // NEUTRAL is neither offered nor accepted, as a player needs a side.
    const auto team = EnumOption<::Team>(options, "--team", ::Team::NEUTRAL);
    const auto seed = options.Integer("--seed", 0, INT64_MAX);
    const auto allies = AllyList(options);
    const auto adaeLane = EnumOption<AILane>(options, "--adae-lane");
    const auto jelinaLane = EnumOption<AILane>(options, "--jelina-lane");
    // Tested only after everything is read, so each bad option has printed its own error.
    if (!hero || !team || !seed || !allies || !adaeLane || !jelinaLane) return std::nullopt;
    MatchChoice choice;
    // Has is true only for a folder given by the user, which is taken as it is; otherwise
    // ResolveDataRoot decides, starting from the built-in folder.
    choice.match.dataRoot = options.Has("--data") ? std::filesystem::path(options.Get("--data"))
                                                  : VYR::Content::ResolveDataRoot(VYR_DATA_DIR);
    choice.match.hero = *hero;
    choice.match.team = *team;
    choice.match.allies = *allies;
    choice.match.adaeLane = *adaeLane;
    choice.match.jelinaLane = *jelinaLane;
    // The range starts at 0, so the cast keeps the value.
    choice.seed = static_cast<std::uint64_t>(*seed);
    return choice;
}

}  // namespace vyr_app
