#pragma once
// Base of every behaviour attached to an object. The loop calls the hooks below;
// see App.h for their order within a frame. What a hook throws is logged with
// the object's path and the frame goes on (Failure.h, docs/errors.md).

#include <cstdint>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"

namespace Engine {

class App;
class Collider;
class Object;
class Scene;
class Transform;
struct Collision;

class Component : public HandleTarget {
public:
    Component() = default;
    ~Component() override = default;

    Object& GetObject() const { return *m_Object; }
    Transform& GetTransform() const;
    Scene& GetScene() const;
    App& GetApp() const;

    bool Enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    // Created, enabled and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const;
    bool IsCreated() const { return m_Created; }
    bool IsPendingDestroy() const { return m_PendingDestroy; }

    // Lower values are created first when several components are created together
    // (a scene load, an instantiation), so coordinators can exist before the rest.
    virtual int CreationOrder() const { return 0; }

    SequenceHandle StartSequence(Sequence sequence);
    void StopSequence(SequenceHandle handle);
    void StopAllSequences();

protected:
    // Once, when the object is first active (synchronously inside instantiation).
    virtual void OnCreate() {}
    // Every time the component becomes active and enabled, and its reverse.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Once, before the first frame or physics-step hook.
    virtual void OnStart() {}
    // The loop's passes. Most classes leave some empty: the empty ones only note
    // that, so that the scene stops calling them. An override never calls them.
    virtual void OnPhysicsStep() { m_EmptyPasses |= PhysicsStepPass; }
    virtual void OnFrame() { m_EmptyPasses |= FramePass; }
    virtual void OnLateFrame() { m_EmptyPasses |= LateFramePass; }
    // Physics notifications, delivered after the physics step.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnAppPause(bool /*paused*/) {}
    // Once, when destroyed, if OnCreate ran.
    virtual void OnDestroy() {}

private:
    friend class Object;
    friend class Scene;
    friend class ComponentRoster;
    friend struct ComponentHooks;

    // Brings the hook state in line with the object's activity and the enabled flag.
    void Refresh();

    Object* m_Object = nullptr;
    std::size_t m_SceneIndex = 0;
    bool m_Enabled = true;
    bool m_Created = false;
    bool m_EnableHookRan = false;
    bool m_Started = false;
    bool m_DestroyHookRan = false;
    bool m_PendingDestroy = false;
    bool m_AwaitingCreation = false;  // added inside a creation batch
    // The loop passes, as bits of m_EmptyPasses: those whose hook this class leaves empty.
    enum Pass : uint8_t { NoPass = 0, PhysicsStepPass = 1, FramePass = 2, LateFramePass = 4 };
    uint8_t m_EmptyPasses = 0;
};

// How engine facilities outside the object model (physics, input) call hooks;
// what a hook throws is reported and goes no further (Failure.h).
struct ComponentHooks {
    static void TriggerEnter(Component& c, Collider& other);
    static void TriggerExit(Component& c, Collider& other);
    static void CollisionEnter(Component& c, const Collision& collision);
    static void AppPause(Component& c, bool paused);
};

}  // namespace Engine
