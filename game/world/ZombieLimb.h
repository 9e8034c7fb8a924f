#pragma once
// One part of a zombie's body that bullets hit. It has health of its own and
// caps what one bullet through it does to the zombie. When its health runs out
// it comes off: the part vanishes from the body and its loose piece drops into
// the level. Armour on it absorbs the first bullet and falls off.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/world/ZombieLimbType.h"

namespace Engine {
class MeshRenderer;
class Object;
class Rigidbody;
template <class T>
class ComponentType;
}  // namespace Engine

class Zombie;

class ZombieLimb : public Engine::Component {
public:
    // The part as it shows on the body; hidden once it is off.
    Engine::Handle<Engine::MeshRenderer> SkinnedMesh;
    // The loose piece: switched off while attached, dropped into the level when it comes off.
    Engine::Handle<Engine::Object> Mesh;
    // Worn armour; its colliders stay off while it is worn.
    Engine::Handle<Engine::Object> Armor;
    bool IsSeparable = false;
    ZombieLimbType LimbType = ZombieLimbType::Head;
    bool IsSeparated = false;
    int32_t MaxHealth = 50;

    static void Describe(Engine::ComponentType<ZombieLimb>& type);

    int32_t CurrentHealth() const { return _currentHealth; }
    Zombie* Owner() const { return m_Zombie.Get(); }
    bool IsArmorOn() const { return Armor && !_isArmorSeperated; }

    void BulletDamage(int32_t damage, Engine::Rigidbody* body, Engine::Vec3 force,
                      Engine::Vec3 point, Engine::Vec3 forward);
    // Takes the limb off, pushing the loose piece, or without a push.
    void Separate(Engine::Vec3 force, Engine::Vec3 point);
    void Separate();
    // True when armour came off now.
    bool SeperateArmor(Engine::Vec3 force, Engine::Vec3 point);
    bool SeperateArmor();

    // The push a bullet gives a piece: its force with the vertical part replaced
    // by half its length.
    static Engine::Vec3 PushOf(Engine::Vec3 force);

protected:
    void OnCreate() override;

private:
    bool DropArmor(const Engine::Vec3* force, Engine::Vec3 point);
    // Shows the loose piece under the level root; returns its body, if any, made dynamic.
    Engine::Rigidbody* DropPiece();
    void Tip(Engine::Rigidbody& piece) const;
    void Trace(const char* event) const;

    int32_t _currentHealth = 0;
    Engine::Handle<Zombie> m_Zombie;
    bool _isArmorSeperated = false;
};
