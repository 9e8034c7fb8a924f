/*
 * Decides what a bullet does to one limb: worn armour takes the whole hit and drops, otherwise the
 * limb loses health, may come off, and hands a capped amount on to the owning Zombie. Removal with
 * or without a push ends in DropPiece, which hides the worn part, sets IsSeparated and moves the
 * loose piece to the level root. Nothing here puts a limb or its armour back on.
 */
#include "game/world/ZombieLimb.h"

#include <algorithm>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/Trace.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/services/VibrationManager.h"
#include "game/world/AuthoredValues.h"
#include "game/world/WorldLinks.h"
#include "game/world/Zombie.h"

namespace {

void SetCollidersEnabled(const Engine::Object& root, bool enabled, bool includeInactive) {
    for (Engine::Collider* collider :
         root.GetComponentsInChildren<Engine::Collider>(includeInactive))
        collider->SetEnabled(enabled);
}

// Radians per second a piece let go without a push turns over by.
constexpr float TipSpin = 4;

void PushAt(Engine::Rigidbody& body, Engine::Vec3 force, Engine::Vec3 point) {
    body.AddForceAtPosition(ZombieLimb::PushOf(force), point, Engine::ForceMode::VelocityChange);
}

}  // namespace

void ZombieLimb::Describe(Engine::ComponentType<ZombieLimb>& type) {
    type.Field("SkinnedMesh", &ZombieLimb::SkinnedMesh)
        .Field("Mesh", &ZombieLimb::Mesh)
        .Field("Armor", &ZombieLimb::Armor)
        .Field("IsSeparable", &ZombieLimb::IsSeparable)
        .EnumField("LimbType", &ZombieLimb::LimbType,
                   {{"Head", ZombieLimbType::Head},
                    {"Arm", ZombieLimbType::Arm},
                    {"Leg", ZombieLimbType::Leg},
                    {"Torso", ZombieLimbType::Torso}})
        .Field("MaxHealth", &ZombieLimb::MaxHealth);
}

// A force of (3, -4, 0) has length 5 and becomes (3, 2.5, 0), so even a shot aimed downwards lifts
// the piece.
Engine::Vec3 ZombieLimb::PushOf(Engine::Vec3 force) {
    return {force.x, glm::length(force) * 0.5f, force.z};
}

void ZombieLimb::OnCreate() {
    RequireNotNegative(GetObject(), "ZombieLimb", "MaxHealth", MaxHealth, ZombieLimb().MaxHealth);
    _currentHealth = MaxHealth;
    m_Zombie = GetObject().GetComponentInParent<Zombie>(true);
    // Worn armour rides along with the limb and stops no bullet of its own.
    if (Armor) {
        SetCollidersEnabled(*Armor, false, true);
        if (auto* body = Armor->GetComponent<Engine::Rigidbody>()) body->SetEnabled(false);
    }
}

void ZombieLimb::BulletDamage(int32_t damage, Engine::Rigidbody* body, Engine::Vec3 force,
                              Engine::Vec3 point, Engine::Vec3 forward) {
    if (IsSeparated) return;
    if (IsArmorOn()) {
        SeperateArmor(force, point);
        return;
    }
    // Kept in 64 bits so the subtraction cannot overflow. 20 health less 50 damage gives a raw of
    // -30, stored as 0. A limb that is not separable stays on at 0 and goes on passing damage to
    // the zombie.
    const int64_t raw = static_cast<int64_t>(_currentHealth) - damage;
    _currentHealth = static_cast<int32_t>(std::max<int64_t>(raw, 0));
    Zombie* zombie = m_Zombie.Get();
    if (IsSeparable && raw <= 0 && zombie && zombie->IsLimbSeparationEnabled) {
        Separate(force, point);
        if (LimbType == ZombieLimbType::Head) zombie->HeadlessDeath();
    }
    // The cap is MaxHealth, not what the limb had left: with MaxHealth 50, a bullet of 80 passes
    // on 50 even if the limb was down to 10. The hit that takes the limb off is passed on too.
    if (zombie)
        zombie->BulletDamage(*this, std::min(damage, MaxHealth), body, force, point, forward);
}

// The colliders go off before DropPiece switches the loose piece on. Inactive objects are skipped,
// so a piece still inactive under the limb keeps its colliders for the fall. A piece without a
// rigid body gets neither push nor vibration.
void ZombieLimb::Separate(Engine::Vec3 force, Engine::Vec3 point) {
    // Later bullets pass through where the limb was.
    SetCollidersEnabled(GetObject(), false, false);
    if (auto* own = GetObject().GetComponent<Engine::Rigidbody>()) own->SetEnabled(false);
    if (Engine::Rigidbody* piece = DropPiece()) {
        PushAt(*piece, force, point);
        Brisklet::VibrationManager::Instance(GetApp()).VibrateSeperateLimb();
    }
}

// Armour goes first, so it falls as an object of its own. Nothing is called on the zombie here,
// not even for a head.
void ZombieLimb::Separate() {
    SeperateArmor();
    Engine::Rigidbody* piece = DropPiece();
    if (!piece || !Mesh) return;
    Tip(*piece);
    // The limbs' colliders stay with the rag doll; the piece, dropped where it
    // overlaps them, must not fight them (nor cost a pair with each).
    Engine::PhysicsWorld& physics = Engine::PhysicsWorld::Of(GetApp());
    const Zombie* zombie = m_Zombie.Get();
    const Engine::Object& body = zombie ? zombie->GetObject() : GetObject();
    const auto pieceColliders = Mesh->GetComponentsInChildren<Engine::Collider>();
    for (const ZombieLimb* limb : body.GetComponentsInChildren<ZombieLimb>(true))
        for (const Engine::Collider* limbCollider :
             limb->GetObject().GetComponents<Engine::Collider>())
            for (const Engine::Collider* pieceCollider : pieceColliders)
                physics.IgnoreCollision(*limbCollider, *pieceCollider);
}

void ZombieLimb::Tip(Engine::Rigidbody& piece) const {
    // A piece let go without a push is turned towards lying on its long side,
    // the more the more upright it is, so it never lands on its end and stands
    // there. One that stands straight goes over backwards, away from whatever
    // the zombie was at.
    const Engine::Vec3 vertical(0, 1, 0);
    const Engine::Vec3 up = Mesh->GetTransform().Up();
    Engine::Vec3 axis = glm::cross(vertical, up);
    // The length of the cross product is the sine of the tilt, so a square below 0.04 means a
    // piece within about 11.5 degrees of straight up or down, where the axis gives no dependable
    // direction.
    if (glm::dot(axis, axis) < 0.04f) {
        const Zombie* zombie = m_Zombie.Get();
        Engine::Vec3 away = -(zombie ? zombie->GetTransform() : GetTransform()).Forward();
        away.y = 0;
        if (glm::dot(away, away) < 1e-6f) away = Engine::Vec3(0, 0, -1);
        axis = glm::cross(vertical, away);
    }
    // up.y sets both strength and sense: a piece leaning 60 degrees gets 0.5 * 4 = 2 radians per
    // second, one lying flat gets none, and one upside down turns the other way, again towards
    // lying down.
    piece.AddTorque(glm::normalize(axis) * (TipSpin * up.y), Engine::ForceMode::VelocityChange);
}

Engine::Rigidbody* ZombieLimb::DropPiece() {
    if (SkinnedMesh) SkinnedMesh->SetEnabled(false);
    IsSeparated = true;
    Trace("LimbSeparated");
    if (!Mesh) return nullptr;
    Mesh->SetActive(true);
    Mesh->SetParent(World::LevelRoot(), true);
    auto* body = Mesh->GetComponent<Engine::Rigidbody>();
    if (body) body->Kinematic = false;
    return body;
}

bool ZombieLimb::SeperateArmor(Engine::Vec3 force, Engine::Vec3 point) {
    return DropArmor(&force, point);
}

bool ZombieLimb::SeperateArmor() {
    return DropArmor(nullptr, {});
}

// A null force drops the armour without a push. The flag makes this happen once: a second call
// finds IsArmorOn false and returns false.
bool ZombieLimb::DropArmor(const Engine::Vec3* force, Engine::Vec3 point) {
    if (!IsArmorOn()) return false;
    _isArmorSeperated = true;
    SetCollidersEnabled(*Armor, true, false);
    Armor->SetParent(World::LevelRoot(), true);
    Trace("ArmorDropped");
    if (auto* body = Armor->GetComponent<Engine::Rigidbody>()) {
        body->SetEnabled(true);
        body->Kinematic = false;
        if (force) PushAt(*body, *force, point);
        Brisklet::VibrationManager::Instance(GetApp()).VibrateSeperateArmor();
    }
    return true;
}

void ZombieLimb::Trace(const char* event) const {
    const Zombie* zombie = m_Zombie.Get();
    GetApp().GetTrace().Write(event, {{"zombie", zombie ? zombie->GetObject().Name() : ""},
                                      {"limb", GetObject().Name()}});
}
