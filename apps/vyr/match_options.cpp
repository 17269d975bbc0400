#include "match_options.h"

#include <string>
#include <vector>

#include "core/types/EnumNames.h"

namespace vyr_app {

namespace {

/// One of E's enumerators by name (any letter case); `skip` is not offered.
template <class E>
std::optional<E> EnumOption(const Options& options, const std::string& name,
                            std::optional<E> skip = std::nullopt) {
    std::vector<std::string> choices;
    for (const auto& [value, text] : VYR::EnumNames<E>::entries)
        if (value != skip) choices.emplace_back(text);
    const std::optional<std::string> chosen = options.Choice(name, choices);
    if (!chosen) return std::nullopt;
    return VYR::ParseEnum<E>(*chosen);
}

}  // namespace

void AddMatchOptions(Options& options) {
    options.Value("--hero NAME", "the local player's hero: Adae or Jelina", "Adae")
        .Value("--team TEAM", "the local player's team: HEAVEN or HELL", "HEAVEN")
        .Value("--seed S", "seed of the world's random source", "1")
        .Value("--data DIR", "folder of the game's data files", VYR_DATA_DIR);
}

std::optional<MatchChoice> ReadMatchOptions(const Options& options) {
    const auto hero = EnumOption<::Heroes>(options, "--hero");
    const auto team = EnumOption<::Team>(options, "--team", ::Team::NEUTRAL);
    const auto seed = options.Integer("--seed", 0, INT64_MAX);
    if (!hero || !team || !seed) return std::nullopt;
    MatchChoice choice;
    choice.match.dataRoot = options.Has("--data") ? std::filesystem::path(options.Get("--data"))
                                                  : VYR::Content::ResolveDataRoot(VYR_DATA_DIR);
    choice.match.hero = *hero;
    choice.match.team = *team;
    choice.seed = static_cast<std::uint64_t>(*seed);
    return choice;
}

}  // namespace vyr_app
