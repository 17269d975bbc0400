// Base of every behaviour attached to a scene object.
//
// Lifecycle, in order: Awake (once, when the object is first active), OnEnable (each time the
// component becomes active and enabled), Start (once, before its first FixedUpdate, Update or
// LateUpdate, even when it comes to life in the middle of a pass),
// FixedUpdate / Update / LateUpdate, OnDisable, OnDestroy.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/events/event.h"
#include "platform/refs/ref.h"
#include "platform/routines/scheduler.h"

namespace platform {

class GameObject;
class Transform;
class World;
class StateHasher;

class Component : public Referenceable {
  public:
    Component();
    ~Component() override;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    World& world() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return live_; }

    /// Identity number taken at creation (unique within the process, increasing).
    std::int64_t InstanceId() const { return instanceId_; }

    template <class T>
    T* GetComponent() const;

    /// Starts a routine owned by this component: deactivating or destroying the object stops it.
    RoutineHandle StartRoutine(Segment segment, Routine routine, std::string_view tag = {},
                               std::int64_t layer = -1);
    /// Calls `fn` after `delaySeconds` on the frame segment (as a routine owned by this component).
    RoutineHandle Invoke(std::function<void()> fn, float delaySeconds);

    /// Subscribes for as long as this component stays enabled (released on OnDisable).
    template <class... Args, class Fn>
    void Listen(const Event<Args...>& event, Fn&& fn) {
        enabledSubscriptions_.Add(event.Subscribe(std::forward<Fn>(fn)));
    }

    /// Adds this component's simulation state to the world's state hash.
    virtual void HashState(StateHasher&) const {}

  protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The empty versions note that they ran: the world then stops calling them on this component
    // (so an override never calls them).
    virtual void FixedUpdate() { plainCallbacks_ |= kFixedUpdateBit; }
    virtual void Update() { plainCallbacks_ |= kUpdateBit; }
    virtual void LateUpdate() { plainCallbacks_ |= kLateUpdateBit; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

  private:
    friend class GameObject;
    friend class World;
    void Activate();    // object active + component enabled
    void Deactivate();  // leaving the live state
    void RunStart();

    static constexpr std::uint8_t kFixedUpdateBit = 1, kUpdateBit = 2, kLateUpdateBit = 4;

    GameObject* owner_ = nullptr;
    std::int64_t instanceId_;
    SubscriptionBag enabledSubscriptions_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;
    bool destroyed_ = false;
    std::uint8_t plainCallbacks_ = 0;  // callbacks this component does not override
};

}  // namespace platform

#include "platform/scene/game_object.h"
