// Shared helpers for the physics tests: a world, collider factories and a listener that logs.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/sphere_collider.h"
#include "platform/physics/trigger_listener.h"
#include "platform/scene/world.h"

namespace physics_test {

using namespace platform;

/// Logs "<label> enter|exit <other object's name>" into a shared list; optional hook after.
class Recorder : public Component, public ITriggerListener {
  public:
    // The list is kept by pointer, so it must outlive this recorder, including the exits logged
    // while the world is torn down.
    Recorder(std::vector<std::string>& log, std::string label)
        : log_(&log), label_(std::move(label)) {}
    // Runs after the entry has been pushed, so a hook that reads the log already finds its own
    // event there. Left empty, it is skipped.
    std::function<void(Collider&, bool enter)> hook;

    void OnTriggerEnter(Collider& other) override { Record(other, true); }
    void OnTriggerExit(Collider& other) override { Record(other, false); }

  private:
    // With label "door" and an object named "ball", an enter logs "door enter ball". The name is
    // read when the callback arrives.
    void Record(Collider& other, bool enter) {
        log_->push_back(label_ + (enter ? " enter " : " exit ") + other.gameObject().Name());
        if (hook) hook(other, enter);
    }
    std::vector<std::string>* log_;
    std::string label_;
};

// GoogleTest builds a new fixture for each test, so world and log start empty. Members are
// destroyed in reverse order, which makes their declaration order matter.
class PhysicsTest : public ::testing::Test {
  protected:
    std::vector<std::string> log;  // outlives the world: its teardown still notifies
    World world;
    // Initialised from world, so it must stay declared below it.
    PhysicsWorld& physics = PhysicsWorld::Of(world);

    // Position and layer are set before the factories below attach a collider, so the collider
    // joins already in place.
    GameObject& Object(const std::string& name, const glm::vec3& at, int layer = 0) {
        GameObject& o = world.CreateObject(name);
        o.transform().SetPosition(at);
        o.SetLayer(layer);
        return o;
    }
    SphereCollider& Sphere(const std::string& name, const glm::vec3& at, float radius,
                           int layer = 0, bool trigger = false) {
        auto& c = Object(name, at, layer).AddComponent<SphereCollider>();
        c.SetRadius(radius);
        c.SetIsTrigger(trigger);
        return c;
    }
    // The size holds full edge lengths, unlike WorldShape::Box, which takes half extents. The
    // rotation is set before the collider joins, because queries see the pose from joining until
    // the next sync.
    BoxCollider& Box(const std::string& name, const glm::vec3& at, const glm::vec3& size,
                     const glm::quat& rotation = glm::quat(1, 0, 0, 0), int layer = 0) {
        GameObject& o = Object(name, at, layer);
        o.transform().SetRotation(rotation);
        auto& c = o.AddComponent<BoxCollider>();
        c.SetSize(size);
        return c;
    }
    // The height runs from tip to tip, caps included; below twice the radius the shape is a
    // sphere.
    CapsuleCollider& Capsule(const std::string& name, const glm::vec3& at, float radius,
                             float height, CapsuleCollider::Direction axis, int layer = 0) {
        auto& c = Object(name, at, layer).AddComponent<CapsuleCollider>();
        c.SetRadius(radius);
        c.SetHeight(height);
        c.SetAxis(axis);
        return c;
    }
    Recorder& Listen(GameObject& o, const std::string& label) {
        return o.AddComponent<Recorder>(log, label);
    }
    // Keeps the order the query returned, so tests can check sorting too. A radius of 0 asks which
    // colliders hold the point.
    std::vector<std::string> Overlap(const glm::vec3& c, float r, LayerMask mask = kAllLayers,
                                     TriggerQuery triggers = TriggerQuery::Include) {
        std::vector<Collider*> out;
        physics.OverlapSphere(c, r, mask, out, triggers);
        std::vector<std::string> names;
        for (Collider* col : out) names.push_back(col->gameObject().Name());
        return names;
    }
    // The swap empties the log, so the next check sees only later events. Recorders stay valid
    // because the vector object itself remains.
    std::vector<std::string> TakeLog() {
        std::vector<std::string> out;
        out.swap(log);
        return out;
    }
};

using Names = std::vector<std::string>;

}  // namespace physics_test
