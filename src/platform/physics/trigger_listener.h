// Receiver of trigger volume notifications.
#pragma once

namespace platform {

class Collider;

/// Implemented by components that want to hear about trigger contacts. A volume's contacts go
/// to the enabled listeners on the volume's object (with the collider that entered or left)
/// and on the other collider's object (with the volume). Notifications arrive during the
/// physics step, or at once when a collider inside a volume is disabled or destroyed.
class ITriggerListener {
  public:
    virtual ~ITriggerListener() = default;
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
};

}  // namespace platform
