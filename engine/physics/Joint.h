#pragma once
// Joints between the Rigidbody on the joint's object and ConnectedBody (none:
// the world). The anchor and axes are in the joint object's space; the pose of
// the two bodies when the joint first takes hold is its rest pose. Jointed
// bodies do not collide with each other. A joint on an object without an active
// Rigidbody, or whose connected body is set but gone, holds nothing. Removing
// or disabling the component removes the joint.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace Engine {

class Rigidbody;
struct JointEntry;
template <class T>
class ComponentType;

class Joint : public Component {
public:
    Handle<Rigidbody> ConnectedBody;
    // Metres, in the joint object's space.
    Vec3 Anchor{0};

protected:
    void OnEnable() override;
    void OnDisable() override;

    template <class T>
    static void DescribeCommon(ComponentType<T>& type);

private:
    friend class PhysicsSimulation;
    JointEntry* m_Entry = nullptr;
};

// Holds the two bodies in their rest pose.
class FixedJoint final : public Joint {
public:
    static void Describe(ComponentType<FixedJoint>& type);
};

// A ball joint for ragdoll limbs: the connected body may twist about Axis and
// swing away from it within limits. Degrees, each a half-range either side of rest.
class ConeTwistJoint final : public Joint {
public:
    // The twist axis and a second axis across it; both in the joint object's space.
    Vec3 Axis{1, 0, 0};
    Vec3 SwingAxis{0, 1, 0};
    float TwistLimit = 20.0f;
    // Swing about SwingAxis, and about the axis across both.
    float SwingLimit1 = 45.0f;
    float SwingLimit2 = 45.0f;

    static void Describe(ComponentType<ConeTwistJoint>& type);
};

}  // namespace Engine
