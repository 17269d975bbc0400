// Base of the components that listen to an event-channel data asset: registered while enabled,
// unregistered when disabled (and so before being destroyed).
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/log/log.h"
#include "platform/scene/component.h"

namespace VYR::Events {

/// `Channel` offers RegisterListener(Self*) and UnregisterListener(const Self*).
template <class Channel, class Self>
class ChannelListener : public platform::Component {
  public:
    /// The channel listened to (authored; shared data asset, may be null).
    const std::shared_ptr<Channel>& ListenedChannel() const { return _channel; }
    /// Changing the channel while enabled moves the registration to the new one.
    void SetListenedChannel(std::shared_ptr<Channel> channel) {
        if (_channel == channel) return;
        if (IsActiveAndEnabled() && _channel) _channel->UnregisterListener(self());
        _channel = std::move(channel);
        if (IsActiveAndEnabled() && _channel) _channel->RegisterListener(self());
    }

  protected:
    /// Subclasses that override OnEnable / OnDisable must call these.
    void OnEnable() override {
        if (_channel)
            _channel->RegisterListener(self());
        else
            platform::Log::Warning(gameObject().Name() + ": no event channel to listen to");
    }
    void OnDisable() override {
        if (_channel) _channel->UnregisterListener(self());
    }

  private:
    Self* self() { return static_cast<Self*>(this); }

    std::shared_ptr<Channel> _channel;
};

}  // namespace VYR::Events
