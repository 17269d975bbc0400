// A hit volume of an ability, on a child object carrying a trigger collider: relays every
// collider entering the volume (once per entry) through TriggerDetected. Filtering the units it
// reports (registered, team, kind, alive) is the subscriber's business (AbilityHitFilter).
// Enabling a volume that already overlaps a unit reports that unit at the next physics step.
#pragma once

#include "platform/events/event.h"
#include "platform/physics/collider.h"
#include "platform/physics/trigger_listener.h"
#include "platform/scene/component.h"

namespace VYR::Controllers::Abilities {

class VYR_AbilitySubCollider_Controller : public platform::Component,
                                          public platform::ITriggerListener {
  public:
    platform::Event<platform::Collider&>& TriggerDetected() { return _triggerDetected; }

    /// Enables or disables the trigger collider on this object.
    void EnableCollider(bool state) {
        if (platform::Collider* volume = GetComponent<platform::Collider>())
            volume->SetEnabled(state);
    }
    bool IsColliderEnabled() const {
        const platform::Collider* volume = GetComponent<platform::Collider>();
        return volume && volume->IsActiveAndEnabled();
    }

    // Other volumes (ranges, hit boxes) are not units: only solid colliders are reported.
    void OnTriggerEnter(platform::Collider& other) override {
        if (!other.IsTrigger()) _triggerDetected.Raise(other);
    }

  private:
    platform::Event<platform::Collider&> _triggerDetected;
};

}  // namespace VYR::Controllers::Abilities
