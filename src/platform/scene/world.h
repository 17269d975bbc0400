// The world: every scene object, the loop that drives their components, and the services.
//
// One frame (Step):
//   physics steps due (each: Start pending → FixedUpdate → physics routines → services'
//   PhysicsStep in service order → deferred destroys),
//   then the frame (Start pending → Update → frame routines → LateUpdate → late routines →
//   services' Frame → deferred destroys).
// A component that comes to life inside a pass waits for the next "Start pending" before any
// FixedUpdate, Update or LateUpdate of its own.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/device/device.h"
#include "platform/device/random.h"
#include "platform/log/assert.h"
#include "platform/routines/scheduler.h"
#include "platform/scene/callback_list.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object_template.h"
#include "platform/time/clock.h"

namespace platform {

class World;

/// A system the world drives (physics, navigation, rendering ...). Lower order runs first.
class WorldService {
  public:
    virtual ~WorldService() = default;
    virtual int Order() const { return 0; }
    virtual void PhysicsStep(World&, float /*dt*/) {}
    virtual void Frame(World&, float /*dt*/) {}
    /// Called for each object just before it is destroyed.
    virtual void ObjectDestroyed(GameObject&) {}

    /// Wall-clock seconds this service's PhysicsStep and Frame took while the world's step
    /// timing was on: a measuring aid for tools, never read inside a step.
    double StepSeconds() const { return stepSeconds_; }

  private:
    friend class World;
    double stepSeconds_ = 0.0;
};

struct WorldOptions {
    std::uint64_t seed = 0;
    float fixedDeltaTime = 0.02f;
};

class World {
  public:
    explicit World(const WorldOptions& options = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// Counts the pose changes of this world's transforms (Transform::PoseChangedAt).
    std::uint64_t PoseClock() const { return poseClock_; }
    std::uint64_t NextPoseStamp() { return ++poseClock_; }

    // --- objects
    GameObject& CreateObject(std::string name = "GameObject", Transform* parent = nullptr);
    /// Builds `tmpl` into a new object at a world position and rotation under `parent`,
    /// then activates it (Awake and OnEnable of all its components run before this returns).
    GameObject& Instantiate(const ObjectTemplate& tmpl, const glm::vec3& position,
                            const glm::quat& rotation = glm::quat(1, 0, 0, 0),
                            Transform* parent = nullptr);
    /// Destroys the object and its children at the end of the current step.
    void Destroy(GameObject& object);
    void Destroy(GameObject& object, float delaySeconds);
    void Destroy(Component& component);

    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindObjectsWithTag(std::string_view tag) const;
    GameObject* Find(std::string_view name) const;
    /// Every live object, in creation order.
    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects_; }
    /// Every active, enabled component of type T, in object creation order.
    template <class T>
    std::vector<T*> FindComponents() const {
        std::vector<T*> out;
        for (const auto& o : objects_)
            if (o->ActiveInHierarchy() && !o->IsDestroyed())
                for (const auto& c : o->Components())
                    if (auto* p = dynamic_cast<T*>(c.get()); p && c->IsActiveAndEnabled())
                        out.push_back(p);
        return out;
    }

    // --- loop
    /// Advances one frame of `frameDelta` seconds, running the physics steps that fall due.
    void Step(float frameDelta);
    /// Runs `seconds` of simulated time in frames of `frameDelta`.
    void Advance(double seconds, float frameDelta = 1.0f / 60.0f);
    void RunPhysicsStep();
    void RunFrame(float frameDelta);
    /// Times every service's steps (WorldService::StepSeconds); off by default, as reading the
    /// clock costs a little on each call.
    void SetStepTiming(bool on) { stepTiming_ = on; }

    Scheduler& Routines() { return scheduler_; }
    Clock& Time() { return clock_; }
    const Clock& Time() const { return clock_; }
    Random& Rng() { return random_; }
    Device& DeviceInfo() { return device_; }
    const Device& DeviceInfo() const { return device_; }

    // --- services
    template <class S, class... Args>
    S& AddService(Args&&... args) {
        // GetService finds the first of a type: a second one would run unseen by its users.
        VYR_ASSERT(!GetService<S>(), "AddService: the world has this service already");
        auto s = std::make_unique<S>(std::forward<Args>(args)...);
        S& ref = *s;
        AddServiceImpl(typeid(S), std::move(s));
        return ref;
    }
    template <class S>
    S* GetService() const {
        for (const auto& [type, svc] : services_)
            if (type == typeid(S)) return static_cast<S*>(svc.get());
        return nullptr;
    }

    // --- scenes
    /// Scene that newly created objects join.
    int ActiveSceneId() const { return activeScene_; }
    void SetActiveSceneId(int id) { activeScene_ = id; }
    /// Destroys every object of a scene now (objects marked as kept are skipped).
    void DestroyScene(int sceneId);

    /// Hash of the clock, the random source's state, every object's name, activity and
    /// transform, and each component's HashState.
    std::uint64_t StateHash() const;

    /// Components whose Start is still due.
    void QueueStart(Component& c) { startQueue_.push_back(Ref<Component>(&c)); }
    /// A started, live component joins the passes of the callbacks it may override; it leaves
    /// them when it stops being live.
    void ListCallbacks(Component& c);
    void UnlistCallbacks(const Component& c);
    /// Components the FixedUpdate, Update and LateUpdate passes visit (for tests and tools).
    std::size_t CallbackListSize(int callback) const { return callbacks_[callback].Size(); }

  private:
    void AddServiceImpl(std::type_index type, std::unique_ptr<WorldService> service);
    void RunStarts();
    void FlushDestroyed();
    void DestroyNow(GameObject& object);
    void RunCallback(int callback, void (Component::*fn)());
    static std::uint8_t CallbackBit(int callback);
    template <class Fn>
    void ForEachService(Fn&& fn);
    template <class Call>
    void RunService(WorldService& service, Call&& call);
    void SortServices();

    WorldOptions options_;
    Clock clock_;
    Scheduler scheduler_;
    Random random_;
    Device device_;
    std::uint64_t poseClock_ = 0;  // before the objects: their teardown still counts changes
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<std::pair<std::type_index, std::unique_ptr<WorldService>>> services_;
    std::vector<Ref<Component>> startQueue_;
    CallbackList callbacks_[3];  // FixedUpdate, Update, LateUpdate
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    double physicsAccumulator_ = 0.0;
    std::uint64_t nextObjectId_ = 1;
    int activeScene_ = 0;
    bool destroying_ = false;
    bool stepTiming_ = false;
    int iterating_ = 0;              // >0 while a pass walks objects_: destruction waits
    int servicesRunning_ = 0;        // >0 while a pass walks services_: a service added waits
    bool servicesUnsorted_ = false;  // sorted once the running service pass ends
};

}  // namespace platform
