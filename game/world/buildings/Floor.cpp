/*
 * Gathers the breakables beneath it and counts the broken ones among those marked with FloorJoint.
 * A floor that fails by its joints marks itself, tells its listeners and then collapses; Break
 * leaves out the telling. Both routes set IsBroken first, so the floor gives way once.
 */
#include "game/world/buildings/Floor.h"

#include <algorithm>

#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/Trace.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/FloorJoint.h"
#include "game/world/props/DestructibleObject.h"

void Floor::Describe(Engine::ComponentType<Floor>& type) {
    type.Field("Number", &Floor::Number)
        .Field("JointCountToDestroy", &Floor::JointCountToDestroy)
        .Field("IsBroken", &Floor::IsBroken);
}

void Floor::OnCreate() {
    for (DestructibleObject* destructible :
         GetObject().GetComponentsInChildren<DestructibleObject>()) {
        _destructibles.emplace_back(destructible);
        // Joints end up in both lists, so a collapse also breaks the joints still standing; other
        // breakables are not listened to.
        if (!destructible->GetObject().GetComponent<FloorJoint>()) continue;
        _joints.emplace_back(destructible);
        m_JointSubscriptions.push_back(
            destructible->OnBroken.Subscribe([this](DestructibleObject&) { OnJointBroken(); }));
    }
}

int32_t Floor::BrokenJointCount() const {
    return static_cast<int32_t>(std::ranges::count_if(
        _joints, [](const auto& joint) { return !joint || joint->IsBroken; }));
}

void Floor::OnJointBroken() {
    // With the default of 5, four broken joints return here and the fifth brings the floor down. A
    // joint that no longer exists counts as broken.
    if (IsBroken || BrokenJointCount() < JointCountToDestroy) return;
    MarkBroken();
    // Raised before Collapse, so a listening Building breaks the floors above ahead of this
    // floor's own breakables.
    OnBroken.Raise(*this);
    Collapse();
}

void Floor::Break() {
    if (IsBroken) return;
    MarkBroken();
    Collapse();
}

void Floor::MarkBroken() {
    IsBroken = true;
    // Told as it gives way, before the floors above that go with it.
    const Building* building = GetObject().GetComponentInParent<Building>();
    GetApp().GetTrace().Write(
        "FloorCollapsed",
        {{"building", building ? building->GetObject().Name() : ""}, {"floor", Number}});
}

void Floor::Collapse() {
    // Where they stand, unpushed: the pieces they let go of simply fall.
    for (const auto& destructible : _destructibles)
        if (destructible) destructible->Break(Engine::Vec3(0), Engine::Vec3(0));
}
