/*
 * Keeps the object tree, runs hooks over its components and takes objects and components apart
 * again. Hooks may create or destroy almost anything, so queues and work lists hold handles that
 * are checked again before use. Deferred destruction collects in two queues that FlushDestroyed
 * empties through DestroyNow, which runs the remaining hooks before it frees anything. Component
 * slots stay put while a pass is running, because compaction waits until no dispatch is open.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <exception>
#include <typeinfo>

#include "engine/core/App.h"
#include "engine/core/Failure.h"

namespace Engine {

// The list is read afresh each round, since destroy hooks may change the roots.
Scene::~Scene() {
    while (!m_Roots.empty()) DestroyNow(*m_Roots.back());
}

Object& Scene::CreateObject(std::string name, Object* parent) {
    std::unique_ptr<Object> object(new Object(*this, std::move(name)));
    Object& created = *object;
    Identify(created);
    if (parent) {
        created.m_Parent = parent;
        // Activity is inherited here, so an object made under an inactive parent starts out
        // inactive in the hierarchy.
        created.m_ActiveInHierarchy = parent->m_ActiveInHierarchy;
        parent->m_Children.push_back(std::move(object));
    } else {
        m_Roots.push_back(std::move(object));
    }
    return created;
}

std::vector<Object*> Scene::Roots() const {
    std::vector<Object*> roots;
    for (const auto& root : m_Roots) roots.push_back(root.get());
    return roots;
}

Object* Scene::FindByPath(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    const std::string_view below = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    // Roots may share a name: if the rest of the path is not found under one, the search goes on
    // with the next.
    for (const auto& root : m_Roots)
        if (root->Name() == rootName)
            if (Object* found = root->Find(below)) return found;
    return nullptr;
}

void Scene::Destroy(Object& object) {
    if (object.m_PendingDestroy || object.m_Destroying) return;
    object.m_PendingDestroy = true;
    m_PendingObjects.emplace_back(object);
}

void Scene::Destroy(Component& component) {
    if (component.m_PendingDestroy) return;
    component.m_PendingDestroy = true;
    m_PendingComponents.emplace_back(component);
}

void Scene::Destroy(Object& object, double delaySeconds) {
    // The timer holds a handle, so an object destroyed before the delay ends is simply skipped.
    m_App.Timers().Schedule(delaySeconds, [this, target = Handle<Object>(object)] {
        if (target) Destroy(*target);
    });
}

void Scene::DestroyImmediate(Object& object) {
    DestroyNow(object);
}

void Scene::DestroyImmediate(Component& component) {
    DestroyNow(component);
}

// Each queue is swapped out before it is walked, because hooks may queue more. Those additions are
// handled in a further round, until both queues are empty.
void Scene::FlushDestroyed() {
    while (!m_PendingObjects.empty() || !m_PendingComponents.empty()) {
        const auto components = std::exchange(m_PendingComponents, {});
        for (const auto& handle : components)
            if (Component* c = handle.Get()) DestroyNow(*c);
        const auto objects = std::exchange(m_PendingObjects, {});
        for (const auto& handle : objects)
            if (Object* o = handle.Get()) DestroyNow(*o);
    }
    // Inside a pass, compaction would move the slots that ForEachActive is indexing.
    if (m_DispatchDepth == 0) CompactComponents();
}

void Scene::MarkPersistent(Object& object) {
    Object* root = &object;
    while (root->m_Parent) root = root->m_Parent;
    root->m_Persistent = true;
}

void Scene::DestroyNonPersistent() {
    for (Object* root : Roots())
        if (!root->m_Persistent) DestroyNow(*root);
}

// OnDisable runs only if the enable hook ran, and OnDestroy only if the component was created.
// Each flag is changed before its hook, so a nested call cannot run the hook twice. The handle is
// checked after each hook, as the hook may have destroyed the component.
void Scene::RetireComponent(Component& component) {
    const Handle<Component> self(component);
    m_App.Sequences().StopEverythingOf(component);
    if (component.m_EnableHookRan) {
        component.m_EnableHookRan = false;
        CallHook(component, "OnDisable", [&] { component.OnDisable(); });
    }
    if (self && component.m_Created && !component.m_DestroyHookRan) {
        component.m_DestroyHookRan = true;
        CallHook(component, "OnDestroy", [&] { component.OnDestroy(); });
    }
    // The hooks may have started new sequences, so they are stopped a second time.
    if (self) m_App.Sequences().StopEverythingOf(component);
}

// Retires the components of the whole subtree before any of it is freed, so hooks still find the
// tree in place. If OnDestroy adds a child with a created component, the next marking picks it up
// and another round retires it. The loop ends with a round that had nothing to retire.
void Scene::DestroyNow(Object& object) {
    if (object.m_Destroying) return;
    const Handle<Object> target(object);
    // Mark the subtree first so that hooks cannot revive or re-destroy it.
    std::vector<Handle<Object>> subtree;
    const auto mark = [&](auto&& self, Object& o) -> void {
        o.m_Destroying = true;
        subtree.emplace_back(o);
        for (const auto& child : o.m_Children) self(self, *child);
    };
    mark(mark, object);
    // Destroy hooks may create objects under the dying tree; retire until settled.
    for (bool retired = true; retired && target;) {
        retired = false;
        for (const auto& handle : subtree) {
            Object* o = handle.Get();
            if (!o) continue;
            // Walks a copy made of handles, since a hook may add or remove components of this
            // object.
            for (const auto& c : HandlesOf(o->m_Components)) {
                if (c && (c->m_EnableHookRan || (c->m_Created && !c->m_DestroyHookRan))) {
                    RetireComponent(*c);
                    retired = true;
                }
            }
        }
        if (!target) break;
        subtree.clear();
        mark(mark, *target);
    }
    // Detaching hands over ownership, and the reset frees the object with its remaining components
    // and children.
    if (target) target->DetachFromParent().reset();
}

// The hooks run while the component is still attached to its object. Ownership is then moved out
// of the list, so the component stays alive until it is unregistered and is freed on return.
void Scene::DestroyNow(Component& component) {
    const Handle<Component> self(component);
    RetireComponent(component);
    if (!self) return;
    auto& list = component.m_Object->m_Components;
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const auto& c) { return c.get() == &component; });
    if (it == list.end()) return;
    std::unique_ptr<Component> owned = std::move(*it);
    list.erase(it);
    Unregister(*owned);
}

void Scene::Register(Component& component) {
    Identify(component);
    m_Components.Add(component);
}

void Scene::Unregister(Component& component) {
    m_Components.Remove(component);
}

void Scene::CompactComponents() {
    m_Components.Compact();
}

// Starting a component may queue others, which start in a further round of the same call. One that
// is inactive or disabled at its turn leaves the queue without being started.
void Scene::RunPendingStarts() {
    while (!m_PendingStart.empty()) {
        const auto pending = std::exchange(m_PendingStart, {});
        for (const auto& handle : pending) {
            Component* c = handle.Get();
            if (!c || c->m_Started || !c->IsActiveAndEnabled()) continue;
            // Set before the hook, so a second handle to the same component in the queue is
            // skipped.
            c->m_Started = true;
            CallHook(*c, "OnStart", [c] { c->OnStart(); });
        }
    }
}

// The walk goes by slot number, not by iterator, because hooks may add components to the roster
// meanwhile.
template <class Call>
void Scene::ForEachActive(bool startedOnly, Component::Pass pass, const char* hook, Call call) {
    ++m_DispatchDepth;
    // Components added during the pass wait for the next one (and their start).
    const std::size_t count = pass ? m_Components.Visits(pass).size() : m_Components.Size();
    // With a pass, k indexes that pass's list of slots; without one, k is the slot itself.
    const auto slotAt = [&](std::size_t k) { return pass ? m_Components.Visits(pass)[k] : k; };
    // The components are spread over the heap: fetch each and then its object
    // ahead, so the misses overlap.
    constexpr std::size_t Ahead = 8;
    for (std::size_t k = 0; k < count; ++k) {
        // At k = 0 this fetches the component of entry 16 and the object of entry 8. Entry 8's own
        // component was requested eight rounds before its object is needed, except near the start.
        if (k + 2 * Ahead < count) __builtin_prefetch(m_Components.At(slotAt(k + 2 * Ahead)));
        if (k + Ahead < count)
            if (const Component* next = m_Components.At(slotAt(k + Ahead)))
                __builtin_prefetch(&next->m_Object->m_ActiveInHierarchy);
        const std::size_t i = slotAt(k);
        // Gone, or its class was seen to leave the pass empty since the list was made.
        if (m_Components.Skips(i, pass)) continue;
        Component* c = m_Components.At(i);
        if (!(c->m_Started || !startedOnly) || !c->IsActiveAndEnabled()) continue;
        // The slot tells whether the hook destroyed its component (no compaction
        // during a pass), which keeps the hot path off the handle anchors.
        const std::type_info& type = typeid(*c);
        const auto gone = [&] { return m_Components.At(i) != c; };
        CallGuarded([&] { call(*c); },
                    [&] { return gone() ? GonePlace(type, hook) : HookPlace(*c, hook); });
        if (!gone()) m_Components.Learn(i, type);
    }
    // A pass started from within a hook has a greater depth and leaves this step to the outermost
    // one.
    if (m_DispatchDepth == 1) m_Components.Share();
    --m_DispatchDepth;
}

void Scene::Dispatch(void (Component::*hook)(), Component::Pass pass, const char* name) {
    ForEachActive(true, pass, name, [hook](Component& c) { (c.*hook)(); });
}

// Reaches components whose OnStart has not run yet, and visits every slot instead of a pass's
// list.
void Scene::DispatchAppPause(bool paused) {
    ForEachActive(false, Component::NoPass, "OnAppPause",
                  [paused](Component& c) { c.OnAppPause(paused); });
}

// Storing the count lets the destructor tell a new exception from one already in flight. A batch
// opened during unwinding sees 1 at both ends and still creates its components.
Scene::CreationBatch::CreationBatch(Scene& scene)
    : m_Scene(scene), m_Exceptions(std::uncaught_exceptions()) {
    m_Scene.m_Batches.emplace_back();
}

// Takes the last batch on the stack, so batches must close in the reverse order of opening. It is
// popped before any hook runs, so components added by hooks do not join the list being walked.
Scene::CreationBatch::~CreationBatch() {
    std::vector<Handle<Component>> batch = std::move(m_Scene.m_Batches.back());
    m_Scene.m_Batches.pop_back();
    // Unwinding: no hook runs inside a destructor, and nothing of a failed build is created.
    if (std::uncaught_exceptions() > m_Exceptions) return;
    // The comparison below dereferences the handles, so dead ones have to go first.
    std::erase_if(batch, [](const auto& handle) { return !handle; });
    // Equal orders keep the order of adding: 10, 0, 10 becomes the second, the first, then the
    // third.
    std::stable_sort(batch.begin(), batch.end(), [](const auto& a, const auto& b) {
        return a->CreationOrder() < b->CreationOrder();
    });
    // All flags are cleared before the first Refresh, so a hook that reaches a later component of
    // the batch finds it no longer waiting.
    for (const auto& handle : batch)
        if (Component* c = handle.Get()) c->m_AwaitingCreation = false;
    for (const auto& handle : batch)
        if (Component* c = handle.Get()) c->Refresh();
}

}  // namespace Engine
