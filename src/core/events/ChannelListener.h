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
    const std::shared_ptr<Channel>& ListenedChannel() const { return channel_; }
    /// Changing the channel while enabled moves the registration to the new one.
    void SetListenedChannel(std::shared_ptr<Channel> channel) {
        if (channel_ == channel) return;
        if (IsActiveAndEnabled() && channel_) channel_->UnregisterListener(self());
        channel_ = std::move(channel);
        if (IsActiveAndEnabled() && channel_) channel_->RegisterListener(self());
    }

  protected:
    /// Subclasses that override OnEnable / OnDisable must call these.
    void OnEnable() override {
        if (channel_)
            channel_->RegisterListener(self());
        else
            platform::Log::Warning(gameObject().Name() + ": no event channel to listen to");
    }
    void OnDisable() override {
        if (channel_) channel_->UnregisterListener(self());
    }

  private:
    Self* self() { return static_cast<Self*>(this); }

    std::shared_ptr<Channel> channel_;
};

}  // namespace VYR::Events
