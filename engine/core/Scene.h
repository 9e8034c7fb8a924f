#pragma once
// The tree of live objects and the passes the loop runs over their components.
//
// Destruction is deferred: Destroy marks an object (and so its subtree) and the
// loop removes it at the next flush, after the current physics step or at the
// end of the frame; until then it keeps working and can be found. Destroying
// what is already pending is harmless. DestroyImmediate runs the destroy hooks
// of the whole subtree inside the call.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ComponentRoster.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace Engine {

class App;

class Scene {
public:
    explicit Scene(App& app) : m_App(app) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    App& GetApp() const { return m_App; }

    // A new active object with identity placement, at the root or under `parent`.
    Object& CreateObject(std::string name, Object* parent = nullptr);
    std::vector<Object*> Roots() const;
    // The object at a path from the scene: a root's name, then the names down
    // from it ("Canvas/MainMenu/StartButton"); nullptr when nothing is there.
    Object* FindByPath(std::string_view path) const;
    // Live components, in creation order.
    std::size_t ComponentCount() const { return m_Components.Live(); }

    void Destroy(Object& object);
    void Destroy(Component& component);
    // Deferred destruction after `delaySeconds` of scaled game time.
    void Destroy(Object& object, double delaySeconds);
    void DestroyImmediate(Object& object);
    void DestroyImmediate(Component& component);
    void FlushDestroyed();

    // Persistent roots survive scene changes. Marks the object's root.
    void MarkPersistent(Object& object);
    // Destroys every root that is not persistent, at once (a scene change).
    void DestroyNonPersistent();

    // Components added while a batch is open are created together when it
    // closes, ordered by CreationOrder, so a whole tree exists before any of its
    // creation hooks runs. Batches nest; each creates only its own components.
    // A batch closed by an exception creates nothing: whoever was building
    // throws the half-built tree away.
    class CreationBatch {
    public:
        explicit CreationBatch(Scene& scene);
        ~CreationBatch();
        CreationBatch(const CreationBatch&) = delete;
        CreationBatch& operator=(const CreationBatch&) = delete;

    private:
        Scene& m_Scene;
        int m_Exceptions;  // in flight when it opened
    };

    // Loop passes.
    void RunPendingStarts();
    void DispatchPhysicsStep() {
        Dispatch(&Component::OnPhysicsStep, Component::PhysicsStepPass, "OnPhysicsStep");
    }
    void DispatchFrame() { Dispatch(&Component::OnFrame, Component::FramePass, "OnFrame"); }
    void DispatchLateFrame() {
        Dispatch(&Component::OnLateFrame, Component::LateFramePass, "OnLateFrame");
    }
    void DispatchAppPause(bool paused);

    // Placement changes of this scene's transforms (and re-parenting) so far, and
    // those of transforms some facility watches (Transform::AddWatcher).
    uint64_t TransformChangeCount() const { return m_TransformChanges; }
    uint64_t WatchedTransformChangeCount() const { return m_WatchedTransformChanges; }
    void NoteTransformChange(bool watched) {
        ++m_TransformChanges;
        if (watched) ++m_WatchedTransformChanges;
    }
    // Layer changes of this scene's objects so far.
    uint64_t LayerChangeCount() const { return m_LayerChanges; }
    void NoteLayerChange() { ++m_LayerChanges; }

private:
    friend class Object;
    friend class Component;

    void Register(Component& component);
    void Unregister(Component& component);
    void QueueStart(Component& component) { m_PendingStart.emplace_back(component); }
    // Calls `call` on every active, enabled component (started ones only if asked)
    // of those a pass visits; what it throws is reported as a failure of `hook`.
    template <class Call>
    void ForEachActive(bool startedOnly, Component::Pass pass, const char* hook, Call call);
    void Dispatch(void (Component::*hook)(), Component::Pass pass, const char* name);
    // Gives a new object or component its id within this app.
    void Identify(HandleTarget& target) { target.m_Id = {++m_LastId}; }
    void DestroyNow(Object& object);
    void DestroyNow(Component& component);
    // Disable and destroy hooks of one component, and its sequences stopped.
    void RetireComponent(Component& component);
    void CompactComponents();

    App& m_App;
    std::vector<std::unique_ptr<Object>> m_Roots;
    ComponentRoster m_Components;
    std::vector<Handle<Component>> m_PendingStart;
    std::vector<Handle<Object>> m_PendingObjects;
    std::vector<Handle<Component>> m_PendingComponents;
    std::vector<std::vector<Handle<Component>>> m_Batches;  // innermost last
    int m_DispatchDepth = 0;
    uint64_t m_LastId = 0;
    uint64_t m_TransformChanges = 0;
    uint64_t m_WatchedTransformChanges = 0;
    uint64_t m_LayerChanges = 0;
};

}  // namespace Engine
