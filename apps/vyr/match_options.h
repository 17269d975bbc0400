// The options `vyr play` and `vyr simulate` share: the world's seed, the data folder and who the
// local player is (hero and team, in any letter case).
#pragma once

#include <cstdint>
#include <optional>

#include "content/match/match_session.h"
#include "options.h"

namespace vyr_app {

struct MatchChoice {
    VYR::Content::MatchOptions match;
    std::uint64_t seed = 1;
};

/// Declares --seed, --hero, --team and --data.
void AddMatchOptions(Options& options);
/// Reads them after Parse; prints an error naming the option and returns nullopt on a bad value.
std::optional<MatchChoice> ReadMatchOptions(const Options& options);

}  // namespace vyr_app
