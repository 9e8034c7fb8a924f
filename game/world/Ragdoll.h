#pragma once
// A character's rag doll. While the animation poses the figure, one kinematic
// body on the character's root carries every limb collider, and the limbs' own
// bodies and joints are switched off: a crowd then costs one body a character.
// Letting the doll go switches the carrier off and the limbs' bodies and
// joints on, simulated from the pose they have. A let-go doll that has come to
// rest freezes where it lies (its bodies turn kinematic) so that a street of
// the dead costs no simulation; any push or new contact hands it back to the
// physics first.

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
    // if any, goes along with the first part so that landing is felt. Once only;
    // later calls only wake a frozen doll.
    void Enable(Engine::Animator* animator, Engine::NavAgent* agent, Engine::Object* feet);
    bool IsEnabled() const { return m_Enabled; }

    // Once a physics step: a let-go doll whose parts have all stayed slower
    // than RestSpeed and RestSpin for RestSeconds freezes.
    void Settle();
    bool IsFrozen() const { return m_Frozen; }
    // A frozen doll goes back to the physics, at rest; anything else is left alone.
    void Wake();

    static constexpr float RestSpeed = 0.2f;  // m/s
    static constexpr float RestSpin = 1.0f;   // rad/s
    static constexpr float RestSeconds = 0.5f;

    // Each wakes a frozen doll first.
    void AddExplosionForce(float force, Engine::Vec3 centre, float radius);
    void AddForce(Engine::Vec3 force, Engine::ForceMode mode);
    void AddTorque(Engine::Vec3 torque, Engine::ForceMode mode);

private:
    Engine::Handle<Engine::Rigidbody> m_Carrier;
    std::vector<Engine::Handle<Engine::Rigidbody>> m_Bodies;
    std::vector<Engine::Handle<Engine::Joint>> m_Joints;
    bool m_Enabled = false;
    bool m_Frozen = false;
    int m_StillSteps = 0;
};
