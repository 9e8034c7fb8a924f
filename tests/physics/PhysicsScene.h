/*
 * Gives the physics tests a common fixture, so that a test body states only its scene, a number of
 * steps and the expected result. GoogleTest constructs the fixture anew for each test, and with it
 * the App, so objects and layer settings do not carry over. The builders stack up: StaticBox and
 * DynamicSphere call Make and then add components, and Ground is a StaticBox. Simulation time
 * passes only through Steps.
 */
#pragma once
// Little scenes for the physics tests: an app with its world, builders for
// colliders and bodies, stepping, and a component that records notifications.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace PhysicsTest {

using namespace Engine;

// Notifications as "enter:Other", "exit:Other" and "collide:Other".
class ContactLog : public Component {
public:
    // Names are copied into strings on arrival, so the log stays readable after the other object
    // is gone, and one list keeps the order between kinds of event.
    std::vector<std::string> Events;
    // Grows together with the "collide:" entries, in the same order.
    std::vector<Collision> Collisions;

    void OnTriggerEnter(Collider& other) override {
        Events.push_back("enter:" + other.GetObject().Name());
    }
    void OnTriggerExit(Collider& other) override {
        Events.push_back("exit:" + other.GetObject().Name());
    }
    void OnCollisionEnter(const Collision& collision) override {
        Events.push_back("collide:" + collision.Other->GetObject().Name());
        Collisions.push_back(collision);
    }
};

// Names table-driven cases by their Name member.
template <class Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    // GoogleTest wants these names unique within a suite and made of letters, digits and
    // underscores, so a Name must not hold spaces or dashes.
    return info.param.Name;
}

class PhysicsScene : public ::testing::Test {
protected:
    PhysicsWorld& World() { return PhysicsWorld::Of(m_App); }
    Scene& GetScene() { return m_App.GetScene(); }

    // The position is in world space even with a parent: a child made at (0, 0, 5) under a parent
    // at (0, 0, 5) stands at 5, not 10.
    Object& Make(const std::string& name, Vec3 position, Object* parent = nullptr) {
        Object& object = GetScene().CreateObject(name, parent);
        object.GetTransform().SetPosition(position);
        return object;
    }
    BoxCollider& AddBox(Object& object, Vec3 size, bool trigger = false) {
        auto& box = object.AddComponent<BoxCollider>();
        box.SetSize(size);
        box.SetIsTrigger(trigger);
        return box;
    }
    SphereCollider& AddSphere(Object& object, float radius, bool trigger = false) {
        auto& sphere = object.AddComponent<SphereCollider>();
        sphere.SetRadius(radius);
        sphere.SetIsTrigger(trigger);
        return sphere;
    }
    // Static because it has a collider and no Rigidbody.
    Object& StaticBox(const std::string& name, Vec3 position, Vec3 size, bool trigger = false) {
        Object& object = Make(name, position);
        AddBox(object, size, trigger);
        return object;
    }
    // Returns the body rather than the object, as callers mostly adjust the body; GetObject()
    // leads back.
    Rigidbody& DynamicSphere(const std::string& name, Vec3 position, float radius, float mass = 1) {
        Object& object = Make(name, position);
        AddSphere(object, radius);
        auto& body = object.AddComponent<Rigidbody>();
        body.Mass = mass;
        return body;
    }
    // A floor whose top is at y = 0.
    Object& Ground(const std::string& name = "Ground") {
        return StaticBox(name, {0, -0.5f, 0}, {40, 1, 40});
    }

    // Advances by exactly one FixedStep at a time, so tests count in steps; zero or less does
    // nothing.
    void Steps(int count) {
        for (int i = 0; i < count; ++i) m_App.Step(Time::FixedStep);
    }

    App m_App;
};

}  // namespace PhysicsTest
