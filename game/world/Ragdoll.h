#pragma once
// A character's rag doll. While the animation poses the figure, one kinematic
// body on the character's root carries every limb collider, and the limbs' own
// bodies and joints are switched off: a crowd then costs one body a character.
// Letting the doll go switches the carrier off and the limbs' bodies and
// joints on, simulated from the pose they have.

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {
class Animator;
class Joint;
class NavAgent;
class Object;
}  // namespace Engine

class Ragdoll {
public:
    // The carrier is root's own body; the parts are the bodies below it
    // (inactive objects included).
    void Collect(Engine::Object& root);
    // The carrier on root, and only the body and joints on each part added.
    void SetCarrier(Engine::Object& root);
    void Add(Engine::Object& part);
    // A part that is gone (a limb shot away) never joins the doll.
    void Remove(const Engine::Object& part);

    // Hands the parts to the physics and switches the animation and the agent
    // off, so that nothing moves the figure but the physics. The feet trigger,
    // if any, goes along with the first part so that landing is felt. Once only.
    void Enable(Engine::Animator* animator, Engine::NavAgent* agent, Engine::Object* feet);
    bool IsEnabled() const { return m_Enabled; }
    // Each physics step once let go: a doll with some part awake for SettleSeconds
    // on end is put to sleep where it lies, since one in a pile, its head held by
    // a joint among the other dead, may twitch for ever. It wakes when pushed or
    // struck, and the count starts again.
    void Settle(float deltaTime);
    static constexpr float SettleSeconds = 3.0f;

    // The body of the doll's part nearest `point`, for a hit whose collider moved
    // with `hit` (the carrier while the figure was alive); `hit` itself when it
    // is no carrier; none when the doll has no part left.
    Engine::Rigidbody* PartAt(Engine::Vec3 point, Engine::Rigidbody* hit) const;

    void AddExplosionForce(float force, Engine::Vec3 centre, float radius) const;
    void AddForce(Engine::Vec3 force, Engine::ForceMode mode) const;
    void AddTorque(Engine::Vec3 torque, Engine::ForceMode mode) const;

private:
    Engine::Handle<Engine::Rigidbody> m_Carrier;
    std::vector<Engine::Handle<Engine::Rigidbody>> m_Bodies;
    std::vector<Engine::Handle<Engine::Joint>> m_Joints;
    bool m_Enabled = false;
    float m_AwakeFor = 0;
};
