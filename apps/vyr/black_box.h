// The crash black box: every match keeps its input tape in memory anyway, so when the process
// goes down (a failed assertion, a crash) the match so far is written as a replay file into the
// user's state folder ($XDG_STATE_HOME/vyr/crashes, or ~/.local/state/vyr/crashes) and its path
// printed. Any crash a player meets can then be replayed exactly.
//
//   BlackBox::Watch(deck, {"simulate", options, {}});   // while the match runs
//   BlackBox::Watch(nullptr, {});                        // once it is over
#pragma once

#include <filesystem>

#include "content/match/replay_file.h"
#include "platform/replay/input_tape_deck.h"

namespace vyr_app {

class BlackBox {
  public:
    /// Installs the fatal handler and the signal hooks (once per process).
    static void Install();
    /// The recording deck of the running match and the replay's header (recorder, options);
    /// null stops watching.
    static void Watch(const platform::InputTapeDeck* deck, VYR::Content::ReplayFile header);
    /// Where crash replays are written.
    static std::filesystem::path Folder();
};

}  // namespace vyr_app
