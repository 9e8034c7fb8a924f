#pragma once
// One floor of a building: a set of breakables (the slab, its pieces, the
// columns) resting on the joints among them. Once JointCountToDestroy joints
// are broken the floor collapses: every breakable of it breaks where it stands
// and its pieces fall, with whoever stood on it. A floor collapses once.

#include <cstdint>
#include <vector>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

class DestructibleObject;

class Floor : public Engine::Component {
public:
    int32_t Number = 0;  // higher is further up
    int32_t JointCountToDestroy = 5;
    bool IsBroken = false;
    // Raised when the floor collapses because of its joints.
    Engine::Event<Floor&> OnBroken;

    static void Describe(Engine::ComponentType<Floor>& type);

    // Collapses the floor without raising OnBroken.
    void Break();
    const std::vector<Engine::Handle<DestructibleObject>>& Joints() const { return _joints; }
    int32_t BrokenJointCount() const;

protected:
    void OnCreate() override;

private:
    void OnJointBroken();
    void MarkBroken();
    void Collapse();

    std::vector<Engine::Handle<DestructibleObject>> _joints;
    std::vector<Engine::Handle<DestructibleObject>> _destructibles;
    std::vector<Engine::Subscription> m_JointSubscriptions;
};
