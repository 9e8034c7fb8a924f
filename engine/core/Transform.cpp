/*
 * Derives world placements from local ones and turns world values back into local ones. World()
 * keeps a frame per transform and reworks it when the local values, the parent or the parent's
 * frame changed. The world setters convert through the parent and end in the local setters, which
 * note the change that makes kept frames stale.
 */
#include "engine/core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace Engine {

void Transform::NoteChange() {
    ++m_ChangeCount;
    m_Scene.NoteTransformChange(m_Watchers > 0);
}

const Transform* Transform::ParentTransform() const {
    const Object* parent = m_Object.Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

Mat4 Transform::LocalMatrix() const {
    const Mat4 translation = glm::translate(Mat4(1), m_LocalPosition);
    return glm::scale(translation * glm::mat4_cast(m_LocalRotation), m_LocalScale);
}

Mat4 Transform::LocalToWorld() const {
    const WorldFrame world = World();
    Mat4 m(world.Linear);
    m[3] = Vec4(world.Position, 1);
    return m;
}

namespace {

uint64_t g_LastWorldStamp = 0;

}  // namespace

// A 3 x 3 product per level instead of a 4 x 4 one, the rotation alongside:
// physics and game code read world placements of deep limbs every step.
const Transform::WorldFrame& Transform::World() const {
    static const WorldFrame Root{};
    const Transform* parent = ParentTransform();
    // The parent comes first: this call may give it a new stamp, which the next line must read. If
    // a parent with stamp 5 moves, it gets a higher one, say 9; a child that stored 5 no longer
    // matches and is reworked.
    const WorldFrame& above = parent ? parent->World() : Root;
    const uint64_t parentStamp = parent ? parent->m_World.Stamp : 0;
    if (m_World.Stamp == 0 || m_World.ParentStamp != parentStamp ||
        m_World.ChangeCount != m_ChangeCount) {
        m_World.Frame = WorldUnder(above);
        m_World.Stamp = ++g_LastWorldStamp;
        m_World.ParentStamp = parentStamp;
        m_World.ChangeCount = m_ChangeCount;
    }
    return m_World.Frame;
}

Transform::WorldFrame Transform::WorldUnder(const WorldFrame& parent) const {
    // Scaling the columns gives rotation times scale, so a point is scaled first, then turned.
    // Under an unrotated parent at (10, 0, 0) with scale 2, local (1, 0, 0) lands at (12, 0, 0).
    glm::mat3 linear = glm::mat3_cast(m_LocalRotation);
    linear[0] *= m_LocalScale.x;
    linear[1] *= m_LocalScale.y;
    linear[2] *= m_LocalScale.z;
    return {parent.Linear * linear, parent.Linear * m_LocalPosition + parent.Position,
            parent.Rotation * m_LocalRotation};
}

Vec3 Transform::Position() const {
    // The parent's frame is enough here, so this transform's own kept frame is not reworked.
    const Transform* parent = ParentTransform();
    if (!parent) return m_LocalPosition;
    const WorldFrame& above = parent->World();
    return above.Linear * m_LocalPosition + above.Position;
}

void Transform::SetPosition(Vec3 position) {
    const Transform* parent = ParentTransform();
    // Undoes the parent's frame: with a parent at x = 10 and scale 2, world x = 12 becomes local
    // (12 - 10) / 2 = 1.
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

Quat Transform::Rotation() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->World().Rotation * m_LocalRotation : m_LocalRotation;
}

void Transform::SetRotation(Quat rotation) {
    const Transform* parent = ParentTransform();
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::Rotate(Vec3 degrees, Space space) {
    const Quat turn = EulerToQuat(degrees);
    if (space == Space::Self) {
        SetLocalRotation(m_LocalRotation * turn);
    } else {
        // Multiplying on the left turns about the world's axes; on the right, as above, about the
        // object's own.
        SetRotation(turn * Rotation());
    }
}

}  // namespace Engine
