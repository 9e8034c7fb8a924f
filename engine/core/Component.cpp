/*
 * Turns changes in a component's enabled flag and its object's activity into lifecycle hook calls.
 * SetEnabled and Refresh compare the wanted state with flags recording which hooks ran, and call
 * what is due. Sequence calls go to the application's runner, reached through object and scene, so
 * the component must be attached first.
 */
#include "engine/core/Component.h"

#include "engine/core/App.h"
#include "engine/core/Failure.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace Engine {

Transform& Component::GetTransform() const {
    return m_Object->GetTransform();
}
Scene& Component::GetScene() const {
    return m_Object->GetScene();
}
App& Component::GetApp() const {
    return GetScene().GetApp();
}

// False until creation has begun, even on an active object, and false for good once
// m_DestroyHookRan is set.
bool Component::IsActiveAndEnabled() const {
    return m_Created && m_Enabled && !m_DestroyHookRan && m_Object->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (m_Enabled == enabled) return;
    m_Enabled = enabled;
    Refresh();
}

void Component::Refresh() {
    // Not attached yet (the flag was set before AddComponent): nothing to run.
    if (!m_Object || m_AwaitingCreation || m_DestroyHookRan) return;
    const Object& object = *m_Object;
    // Disabling the component alone does not come through here, so its sequences keep running.
    if (!object.ActiveInHierarchy() || object.m_Destroying) {
        // Sequences stop with their object's deactivation.
        GetApp().Sequences().StopAll(*this);
        if (m_EnableHookRan) {
            m_EnableHookRan = false;
            CallHook(*this, "OnDisable", [this] { OnDisable(); });
        }
        return;
    }
    // Creation ignores m_Enabled: a disabled component on an active object still gets OnCreate,
    // but no OnEnable.
    if (!m_Created) {
        m_Created = true;
        const Handle<Component> self(this);
        CallHook(*this, "OnCreate", [this] { OnCreate(); });
        // The hook may have changed activity or destroyed us; settle again.
        if (self) Refresh();
        return;
    }
    if (m_Enabled && !m_EnableHookRan) {
        // Set before the hook, so that a nested Refresh sees it: if OnEnable calls
        // SetEnabled(false), OnDisable runs at once, inside OnEnable.
        m_EnableHookRan = true;
        if (!m_Started) GetScene().QueueStart(*this);
        CallHook(*this, "OnEnable", [this] { OnEnable(); });
    } else if (!m_Enabled && m_EnableHookRan) {
        m_EnableHookRan = false;
        CallHook(*this, "OnDisable", [this] { OnDisable(); });
    }
}

SequenceHandle Component::StartSequence(Sequence sequence) {
    // An empty handle means that nothing was started.
    if (m_DestroyHookRan || m_Object->m_Destroying) return {};
    return GetApp().Sequences().Start(*this, std::move(sequence));
}

void Component::StopSequence(SequenceHandle handle) {
    GetApp().Sequences().Stop(handle);
}

void Component::StopAllSequences() {
    GetApp().Sequences().StopAll(*this);
}

void ComponentHooks::TriggerEnter(Component& c, Collider& other) {
    CallHook(c, "OnTriggerEnter", [&] { c.OnTriggerEnter(other); });
}
void ComponentHooks::TriggerExit(Component& c, Collider& other) {
    CallHook(c, "OnTriggerExit", [&] { c.OnTriggerExit(other); });
}
void ComponentHooks::CollisionEnter(Component& c, const Collision& collision) {
    CallHook(c, "OnCollisionEnter", [&] { c.OnCollisionEnter(collision); });
}
void ComponentHooks::AppPause(Component& c, bool paused) {
    CallHook(c, "OnAppPause", [&] { c.OnAppPause(paused); });
}

}  // namespace Engine
