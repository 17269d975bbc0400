// Screenshots asked for by the game: a window adds this service and writes each requested PNG
// after the frame is drawn; a headless world has none (nothing to capture).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/scene/world.h"

namespace platform {

class ScreenCapture : public WorldService {
  public:
    /// Writes the next drawn frame to `path` (PNG).
    void Request(std::string path) { pending_.push_back(std::move(path)); }
    /// The requests since the last call, oldest first.
    std::vector<std::string> Take() { return std::exchange(pending_, {}); }
    bool HasPending() const { return !pending_.empty(); }

  private:
    std::vector<std::string> pending_;
};

}  // namespace platform
