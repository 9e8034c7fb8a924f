#pragma once
// Placement of an object: local position, rotation and scale relative to its
// parent; world values are derived through the parent chain.

#include <cstdint>

#include "engine/core/Math.h"

namespace Engine {

class Object;
class Scene;

enum class Space { Self, World };

class Transform {
public:
    // `scene` is the owner's, for the change tallies.
    Transform(Object& owner, Scene& scene) : m_Object(owner), m_Scene(scene) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Object& GetObject() const { return m_Object; }

    Vec3 LocalPosition() const { return m_LocalPosition; }
    // Setting the value a transform already has is no change.
    void SetLocalPosition(Vec3 position) {
        if (position == m_LocalPosition) return;
        m_LocalPosition = position;
        NoteChange();
    }
    Quat LocalRotation() const { return m_LocalRotation; }
    void SetLocalRotation(Quat rotation) {
        rotation = glm::normalize(rotation);
        if (rotation == m_LocalRotation) return;
        m_LocalRotation = rotation;
        NoteChange();
    }
    Vec3 LocalScale() const { return m_LocalScale; }
    void SetLocalScale(Vec3 scale) {
        if (scale == m_LocalScale) return;
        m_LocalScale = scale;
        NoteChange();
    }
    // Degrees, each in [0, 360); any value may be written.
    Vec3 LocalEulerAngles() const { return QuatToEuler(m_LocalRotation); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(EulerToQuat(degrees)); }

    Vec3 Position() const;
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    Vec3 EulerAngles() const { return QuatToEuler(Rotation()); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(EulerToQuat(degrees)); }
    void SetPositionAndRotation(Vec3 position, Quat rotation);

    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }

    Mat4 LocalMatrix() const;
    Mat4 LocalToWorld() const;
    // The world placement in one walk up the parents: the linear part of
    // LocalToWorld (rotation and scale), its translation and Rotation().
    struct WorldFrame {
        glm::mat3 Linear{1};
        Vec3 Position{0};
        Quat Rotation = IdentityRotation;
    };
    // Kept from one call to the next while neither this transform nor a parent
    // changed, so deep limbs and their siblings share the walk.
    const WorldFrame& World() const;
    // The same, from the parent's world frame: what World() works out at this level.
    WorldFrame WorldUnder(const WorldFrame& parent) const;
    Mat4 WorldToLocal() const { return glm::inverse(LocalToWorld()); }
    Vec3 TransformPoint(Vec3 local) const { return Vec3(LocalToWorld() * Vec4(local, 1)); }
    // From the kept world frame, without a matrix walk up the parents.
    Vec3 InverseTransformPoint(Vec3 world) const {
        const WorldFrame& frame = World();
        return glm::inverse(frame.Linear) * (world - frame.Position);
    }
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }

    // Turns by Euler degrees about the object's own axes, or the world's.
    void Rotate(Vec3 degrees, Space space = Space::Self);
    // Faces a world point, up leaning to world up.
    void LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }

    // Counts the change in the scene's tallies (Scene::TransformChangeCount), so
    // that a facility mirroring placements can tell cheaply that nothing it
    // watches moved, and in this transform's own count.
    void NoteChange();
    // The same for a new parent, which is also counted on its own.
    void NoteReparent() {
        ++m_ParentChanges;
        NoteChange();
    }
    // A facility that mirrors this placement (the physics world) says so, and
    // that it stopped.
    void AddWatcher() const { ++m_Watchers; }
    void RemoveWatcher() const { --m_Watchers; }
    // Changes of the local values or of the parent so far: equal counts mean an
    // unchanged placement relative to the parent.
    uint32_t ChangeCount() const { return m_ChangeCount; }
    // New parents so far.
    uint32_t ParentChangeCount() const { return m_ParentChanges; }

private:
    const Transform* ParentTransform() const;

    // What a watcher reads of a changed transform, and what an animation writes,
    // together at the start.
    uint32_t m_ChangeCount = 0;
    uint32_t m_ParentChanges = 0;
    mutable uint32_t m_Watchers = 0;
    Vec3 m_LocalPosition{0};
    Quat m_LocalRotation = IdentityRotation;
    Vec3 m_LocalScale{1};
    Object& m_Object;
    Scene& m_Scene;
    // The last world frame worked out, valid while this transform's change count
    // and the stamp of the parent's frame it came from still hold. Stamps are
    // unique, so a new parent never matches.
    struct WorldCache {
        WorldFrame Frame;
        uint64_t Stamp = 0;  // 0: never worked out
        uint64_t ParentStamp = 0;
        uint32_t ChangeCount = 0;
    };
    mutable WorldCache m_World;
};

}  // namespace Engine
