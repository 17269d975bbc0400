#include "platform/scene/component.h"

#include <atomic>

#include "platform/scene/world.h"

namespace platform {

namespace {
// Ids increase in creation order; they group routines, they are never hashed. Shared by the
// worlds of every thread (vyr simulate --matches), so taken atomically; a world only needs
// them to increase within itself.
std::int64_t NextInstanceId() {
    static std::atomic<std::int64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

Routine DelayedCall(std::function<void()> fn, float delay) {
    co_await WaitSeconds{delay};
    fn();
}
}  // namespace

Component::Component() : instanceId_(NextInstanceId()) {}

Component::~Component() = default;

Transform& Component::transform() const {
    return owner_->transform();
}

World& Component::world() const {
    return owner_->world();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!owner_ || !owner_->ActiveInHierarchy() || destroyed_) return;
    if (enabled)
        Activate();
    else
        Deactivate();
}

void Component::Activate() {
    if (live_ || destroyed_) return;
    live_ = true;
    if (started_)
        world().ListCallbacks(*this);
    else
        world().QueueStart(*this);
    OnEnable();
}

void Component::Deactivate() {
    if (!live_) return;
    live_ = false;
    world().UnlistCallbacks(*this);
    OnDisable();
    enabledSubscriptions_.Clear();
}

void Component::RunStart() {
    if (started_ || !live_ || destroyed_) return;
    started_ = true;
    world().ListCallbacks(*this);
    Start();
}

RoutineHandle Component::StartRoutine(Segment segment, Routine routine, std::string_view tag,
                                      std::int64_t layer) {
    return world().Routines().Start(segment, std::move(routine), RoutineOptions{tag, layer, this});
}

RoutineHandle Component::Invoke(std::function<void()> fn, float delaySeconds) {
    return StartRoutine(Segment::Frame, DelayedCall(std::move(fn), delaySeconds));
}

}  // namespace platform
