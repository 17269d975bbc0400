// The channel that opens the settings panel: the HUD's settings button raises it, as does
// Escape during a match; the panel's opener listens. One per world, kept across scene loads.
//
//   VYR::Frontend::SettingsChannel::OpenSettings(world)->Raise();
#pragma once

#include <memory>

#include "core/events/VYR_EventSO.h"
#include "platform/scene/world.h"

namespace VYR::Frontend {

class SettingsChannel : public platform::WorldService {
  public:
    /// The world's channel (made on first use).
    static const std::shared_ptr<VYR_EventSO>& OpenSettings(platform::World& world) {
        SettingsChannel* channels = world.GetService<SettingsChannel>();
        if (!channels) channels = &world.AddService<SettingsChannel>();
        return channels->_open;
    }

  private:
    std::shared_ptr<VYR_EventSO> _open = std::make_shared<VYR_EventSO>();
};

}  // namespace VYR::Frontend
