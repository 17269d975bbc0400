/*
 * Owns the scene objects and services and runs them through physics steps and frames. Step turns
 * frame time into fixed physics steps and then runs one frame; both kinds start pending
 * components, run callbacks and routines, drive the services and end by flushing destruction.
 * Destroy calls only fill queues, and FlushDestroyed empties them once no callback pass is
 * running. Objects, components and services may be added from inside callbacks, so the loops here
 * work on swapped batches, indexes or counts taken beforehand.
 */
#include "platform/scene/world.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/scene/state_hasher.h"

namespace platform {

namespace {
// Holds a Ref across the wait and resolves it again afterwards, because the object may have been
// destroyed in the meantime.
Routine DelayedDestroy(World& world, Ref<GameObject> object, float delay) {
    co_await WaitSeconds{delay};
    if (GameObject* o = object.Get()) world.Destroy(*o);
}

// Lists a parent before its children; DestroyNow relies on this when it walks the list backwards.
void CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (Transform* child : root.transform().Children()) CollectSubtree(child->gameObject(), out);
}
}  // namespace

World::World(const WorldOptions& options) : options_(options), random_(options.seed) {
    clock_.fixedDeltaTime = options.fixedDeltaTime;
}

World::~World() {
    // Queues the roots only, as DestroyNow takes their children along. The flush runs OnDestroy
    // and ObjectDestroyed while the services still exist, and routines stop before the remaining
    // objects are freed.
    for (const auto& o : objects_)
        if (!o->transform().Parent()) Destroy(*o);
    FlushDestroyed();
    scheduler_.StopAll();
    objects_.clear();
    services_.clear();
}

GameObject& World::CreateObject(std::string name, Transform* parent) {
    auto obj = std::make_unique<GameObject>(*this, std::move(name), nextObjectId_++);
    GameObject& ref = *obj;
    ref.sceneId_ = parent ? parent->gameObject().SceneId() : activeScene_;
    objects_.push_back(std::move(obj));
    if (parent) ref.transform().SetParent(parent, false);
    // A root gets no refresh from SetParent, so it becomes active here. There are no components
    // yet, so nothing is woken.
    ref.RefreshActiveInHierarchy();
    return ref;
}

GameObject& World::Instantiate(const ObjectTemplate& tmpl, const glm::vec3& position,
                               const glm::quat& rotation, Transform* parent) {
    GameObject& obj = CreateObject(tmpl.name.empty() ? "GameObject" : tmpl.name, parent);
    // Switched off before the build, or Attach would wake each component as it is added, before
    // its fields are set. Switching on again wakes them only if the parent is active too.
    obj.SetActive(false);
    obj.transform().SetPositionAndRotation(position, rotation);
    if (tmpl.build) tmpl.build(obj);
    if (tmpl.activeOnInstantiate) obj.SetActive(true);
    return obj;
}

// pendingDestroy_ is not set until the flush, so until then the object keeps running and lookups
// still find it. It may be queued twice, or together with its parent; the flush skips what is
// already marked.
void World::Destroy(GameObject& object) {
    if (object.pendingDestroy_) return;
    destroyQueue_.push_back(Ref<GameObject>(&object));
}

void World::Destroy(GameObject& object, float delaySeconds) {
    if (delaySeconds <= 0.0f) return Destroy(object);
    scheduler_.Start(Segment::Frame, DelayedDestroy(*this, Ref<GameObject>(&object), delaySeconds));
}

void World::Destroy(Component& component) {
    componentDestroyQueue_.push_back(Ref<Component>(&component));
}

GameObject* World::FindWithTag(std::string_view tag) const {
    for (const auto& o : objects_)
        if (o->ActiveInHierarchy() && !o->IsDestroyed() && o->Tag() == tag) return o.get();
    return nullptr;
}

std::vector<GameObject*> World::FindObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_)
        if (o->ActiveInHierarchy() && !o->IsDestroyed() && o->Tag() == tag) out.push_back(o.get());
    return out;
}

GameObject* World::Find(std::string_view name) const {
    for (const auto& o : objects_)
        if (o->ActiveInHierarchy() && !o->IsDestroyed() && o->Name() == name) return o.get();
    return nullptr;
}

// The index is 0 for FixedUpdate, 1 for Update and 2 for LateUpdate, the same order as callbacks_;
// other values are out of range.
std::uint8_t World::CallbackBit(int callback) {
    constexpr std::uint8_t bits[3] = {Component::kFixedUpdateBit, Component::kUpdateBit,
                                      Component::kLateUpdateBit};
    return bits[callback];
}

void World::ListCallbacks(Component& c) {
    for (int i = 0; i < 3; ++i)
        if (!(c.plainCallbacks_ & CallbackBit(i))) callbacks_[i].Add(c);
}

void World::UnlistCallbacks(const Component& c) {
    for (CallbackList& list : callbacks_) list.Remove(c);
}

void World::RunCallback(int callback, void (Component::*fn)()) {
    // Destruction is deferred while a pass runs, so every listed component stays valid. A
    // component that came to life during this step (added, its object activated, enabled for
    // the first time) is listed only by its Start in the next pass's RunStarts, so Start always
    // precedes its first FixedUpdate, Update and LateUpdate.
    CallbackList& list = callbacks_[callback];
    const std::uint8_t bit = CallbackBit(callback);
    // While this is above zero FlushDestroyed returns at once, even when a callback calls
    // DestroyScene.
    ++iterating_;
    list.ForEach([&](Component& c) {
        const GameObject& o = *c.owner_;
        // Tested for each component at its turn, because an earlier callback in the same pass may
        // have deactivated it or its object.
        if (!o.activeInHierarchy_ || o.pendingDestroy_ || !c.live_ || !c.started_ || c.destroyed_)
            return;
        (c.*fn)();
        if (c.plainCallbacks_ & bit) list.Remove(c);  // the empty version ran: never again
    });
    --iterating_;
}

void World::RunStarts() {
    // Start may queue further components: they go into the emptied queue rather than the batch
    // being walked, and the outer loop runs them before any callback pass.
    while (!startQueue_.empty()) {
        std::vector<Ref<Component>> batch;
        batch.swap(startQueue_);
        for (const Ref<Component>& r : batch)
            if (Component* c = r.Get()) c->RunStart();
    }
}

void World::Step(float frameDelta) {
    physicsAccumulator_ += frameDelta;
    const double step = clock_.fixedDeltaTime;
    // Leftover time carries over: with steps of 0.02 and frames of 1/60, the first frame runs no
    // step and the next five run one each. The small margin keeps rounding from pushing a due step
    // into the next frame. The step length must be above zero for the loop to end.
    while (physicsAccumulator_ >= step - 1e-9) {
        physicsAccumulator_ -= step;
        RunPhysicsStep();
    }
    RunFrame(frameDelta);
}

void World::Advance(double seconds, float frameDelta) {
    // Rounds to whole frames: 1 second over the float 1/60 comes out just under 60, which
    // truncation would turn into 59. Asking for 0.01 seconds still runs one full frame.
    const auto frames = static_cast<long long>(std::llround(seconds / frameDelta));
    for (long long i = 0; i < frames; ++i) Step(frameDelta);
}

void World::RunPhysicsStep() {
    clock_.inPhysicsStep = true;
    // Time moves on before the callbacks, so the first step already sees one fixedDeltaTime.
    clock_.fixedTime += clock_.fixedDeltaTime;
    ++clock_.physicsStepCount;
    RunStarts();
    RunCallback(0, &Component::FixedUpdate);
    scheduler_.Tick(Segment::Physics, clock_.fixedTime);
    ForEachService([&](WorldService& s) {
        RunService(s, [&] { s.PhysicsStep(*this, clock_.fixedDeltaTime); });
    });
    FlushDestroyed();
    clock_.inPhysicsStep = false;
}

void World::RunFrame(float frameDelta) {
    clock_.deltaTime = frameDelta;
    clock_.time += frameDelta;
    ++clock_.frameCount;
    // Runs again after the physics steps, so components they brought to life start before this
    // frame's Update.
    RunStarts();
    RunCallback(1, &Component::Update);
    scheduler_.Tick(Segment::Frame, clock_.time);
    RunCallback(2, &Component::LateUpdate);
    scheduler_.Tick(Segment::Late, clock_.time);
    ForEachService([&](WorldService& s) { RunService(s, [&] { s.Frame(*this, frameDelta); }); });
    FlushDestroyed();
}

void World::DestroyNow(GameObject& root) {
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree);
    // The whole subtree is marked before any callback runs, so none of it can be activated again
    // and Attach asserts on it.
    for (GameObject* o : subtree) o->pendingDestroy_ = true;
    if (root.activeInHierarchy_) root.ApplyActiveInHierarchy(false);
    // Backwards, so children are torn down before their parents.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        GameObject& o = **it;
        // By index: a component's OnDestroy may (wrongly) add one to its own object.
        for (std::size_t i = 0; i < o.components_.size(); ++i) {
            Component* c = o.components_[i].get();
            if (c->destroyed_) continue;
            UnlistCallbacks(*c);
            c->destroyed_ = true;
            scheduler_.StopOwnedBy(c);
            // A component that never woke gets no OnDestroy. Its refs expire only afterwards, so
            // they still resolve during the callback.
            if (c->awoken_) c->OnDestroy();
            c->ExpireRefs();
        }
        ForEachService([&](WorldService& s) { s.ObjectDestroyed(o); });
        o.ExpireRefs();
    }
    // Takes the root out of a surviving parent's child list. The memory is released later, in the
    // sweep of FlushDestroyed.
    root.transform().SetParent(nullptr, false);
}

void World::FlushDestroyed() {
    // A nested call, for instance from OnDestroy, leaves its work in the queues; the outer loop
    // repeats until both are empty.
    if (destroying_ || iterating_ > 0) return;
    destroying_ = true;
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        std::vector<Ref<Component>> comps;
        comps.swap(componentDestroyQueue_);
        for (const Ref<Component>& r : comps) {
            Component* c = r.Get();
            if (!c || c->destroyed_) continue;
            c->Deactivate();
            c->destroyed_ = true;
            scheduler_.StopOwnedBy(c);
            if (c->awoken_) c->OnDestroy();
            c->ExpireRefs();
            // Must come last: Detach erases the owning pointer, so the component is gone
            // afterwards.
            c->owner_->Detach(*c);
        }
        std::vector<Ref<GameObject>> batch;
        batch.swap(destroyQueue_);
        for (const Ref<GameObject>& r : batch)
            if (GameObject* o = r.Get(); o && !o->pendingDestroy_) DestroyNow(*o);
        std::erase_if(objects_,
                      [](const std::unique_ptr<GameObject>& o) { return !o->IsAliveObject(); });
    }
    destroying_ = false;
}

void World::DestroyScene(int sceneId) {
    for (const auto& o : objects_)
        if (o->SceneId() == sceneId && !o->transform().Parent()) Destroy(*o);
    FlushDestroyed();
}

template <class Fn>
void World::ForEachService(Fn&& fn) {
    // By index over a snapshot of the count: a service may add another while it runs.
    const std::size_t n = services_.size();
    ++servicesRunning_;
    // A service added during the pass is not called in it. Passes can nest, so only the outermost
    // one sorts.
    for (std::size_t i = 0; i < n; ++i) fn(*services_[i].second);
    if (--servicesRunning_ == 0 && servicesUnsorted_) SortServices();
}

template <class Call>
void World::RunService(WorldService& service, Call&& call) {
    if (!stepTiming_) return call();
    const auto start = std::chrono::steady_clock::now();
    call();
    service.stepSeconds_ +=
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void World::SortServices() {
    // Stable, so services of equal order run in the order they were added.
    std::stable_sort(services_.begin(), services_.end(), [](const auto& a, const auto& b) {
        return a.second->Order() < b.second->Order();
    });
    servicesUnsorted_ = false;
}

void World::AddServiceImpl(std::type_index type, std::unique_ptr<WorldService> service) {
    services_.emplace_back(type, std::move(service));
    if (servicesRunning_ > 0)
        servicesUnsorted_ = true;  // sorting now would move services under the running pass
    else
        SortServices();
}

std::uint64_t World::StateHash() const {
    StateHasher h;
    // The clock and the random source first: two runs whose units still agree but whose next
    // draws or timers differ have already diverged.
    h.Add(clock_.frameCount);
    h.Add(clock_.physicsStepCount);
    h.Add(clock_.time);
    h.Add(clock_.fixedTime);
    for (std::uint64_t word : random_.State()) h.Add(word);
    // The hash depends on order: objects in creation order, components in the order they were
    // added. Runs to be compared must create them alike.
    for (const auto& o : objects_) {
        h.Add(std::string_view(o->Name()));
        h.Add(o->ActiveInHierarchy());
        h.Add(o->transform().Position());
        h.Add(o->transform().Rotation());
        for (const auto& c : o->Components()) c->HashState(h);
    }
    return h.Value();
}

}  // namespace platform
