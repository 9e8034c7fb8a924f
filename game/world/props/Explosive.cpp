/*
 * Applies a blast to everything near it and carries it on to other explosives within the same
 * call. The public Explode walks the level's objects once and hands the collected props to the
 * private overload, which the whole chain then shares. Zombies and hostages come from the level's
 * own lists instead of that walk. The _isSleeping flag ends the recursion when explosives reach
 * each other. A collision enters by the same public call once the arming time, layer and speed
 * tests pass.
 */
#include "game/world/props/Explosive.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Trace.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "game/levels/Level.h"
#include "game/services/VibrationManager.h"
#include "game/world/WorldLinks.h"
#include "game/world/props/DestructibleObject.h"
#include "game/world/props/MoneyBubble.h"
#include "game/world/props/OilStain.h"
#include "game/world/props/PropSupport.h"
#include "game/world/props/RoadBarricade.h"

using Brisklet::Layer;

namespace Props {

// The props of the running level a blast may reach, found in one walk.
struct LevelProps {
    // Plain pointers, good only during the blast that gathered them: objects destroyed along the
    // way last until the end of the frame, not beyond it.
    std::vector<Explosive*> Explosives;
    std::vector<OilStain*> OilStains;
    std::vector<DestructibleObject*> Destructibles;
    std::vector<RoadBarricadeBlock*> Blocks;
    std::vector<MoneyBubble*> Bubbles;

    void Collect(const Engine::Object& object) {
        // An inactive object hides its whole subtree from the walk, so pieces that a breakable
        // shows in mid-blast are not in the lists.
        if (!object.ActiveInHierarchy()) return;
        bool character = false;
        for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
            Engine::Component& c = object.ComponentAt(i);
            // By exact type: a failed cast per kind on each of the crowd's many
            // components would cost more than the rest of the blast.
            const std::type_info& type = typeid(c);
            // Tested before Enabled, so a disabled Zombie or Hostage still marks its object as a
            // character and stops the descent. Props on that same object are still collected.
            character = character || type == typeid(Zombie) || type == typeid(Hostage);
            if (!c.Enabled()) continue;
            // A class derived from one of these kinds would not match and needs a test of its own.
            if (type == typeid(Explosive)) Explosives.push_back(static_cast<Explosive*>(&c));
            if (type == typeid(OilStain)) OilStains.push_back(static_cast<OilStain*>(&c));
            if (type == typeid(DestructibleObject))
                Destructibles.push_back(static_cast<DestructibleObject*>(&c));
            if (type == typeid(RoadBarricadeBlock))
                Blocks.push_back(static_cast<RoadBarricadeBlock*>(&c));
            if (type == typeid(MoneyBubble)) Bubbles.push_back(static_cast<MoneyBubble*>(&c));
        }
        // Nothing a blast sets off lives inside a character's many parts.
        if (character) return;
        for (std::size_t i = 0; i < object.ChildCount(); ++i) Collect(object.Child(i));
    }
};

}  // namespace Props

namespace {

// Unit length; straight up when the two points meet.
Engine::Vec3 Away(Engine::Vec3 from, Engine::Vec3 to) {
    // From (0, 0, 0) to (3, 0, 4) the length is 5 and the result (0.6, 0, 0.8). Equal points would
    // divide by zero, hence the fixed answer.
    const Engine::Vec3 d = to - from;
    const float length = glm::length(d);
    return length > 0 ? d / length : Engine::Vec3(0, 1, 0);
}

}  // namespace

void Explosive::Describe(Engine::ComponentType<Explosive>& type) {
    type.Field("ExplosiveParticle", &Explosive::ExplosiveParticle)
        .Field("Damage", &Explosive::Damage)
        .Field("Radius", &Explosive::Radius)
        .Field("ExplosiveForce", &Explosive::ExplosiveForce)
        .Field("VelocityThreshold3", &Explosive::VelocityThreshold3)
        .Field("EffectedRigidbodies", &Explosive::EffectedRigidbodies)
        .EnumField("EffectiveLayers2", &Explosive::EffectiveLayers2,
                   {{"Default", Layer::Default},
                    {"Ground", Layer::Ground},
                    {"Obstacle", Layer::Obstacle},
                    {"Destructible", Layer::Destructible},
                    {"Hostage", Layer::Hostage},
                    {"Zombie", Layer::Zombie},
                    {"Explosive", Layer::Explosive},
                    {"BulletAction", Layer::BulletAction},
                    {"OilStain", Layer::OilStain},
                    {"Chest", Layer::Chest},
                    {"NonNavMesh", Layer::NonNavMesh},
                    {"GunUnlock", Layer::GunUnlock},
                    {"Car", Layer::Car},
                    {"RoadBarricade", Layer::RoadBarricade},
                    {"MoneyBubble", Layer::MoneyBubble},
                    {"Truck", Layer::Truck},
                    {"TruckBrokenWheel", Layer::TruckBrokenWheel},
                    {"LightZombie", Layer::LightZombie},
                    {"TruckBox", Layer::TruckBox},
                    {"GhostTruck", Layer::GhostTruck}});
}

void Explosive::OnCreate() {
    m_Body = GetObject().GetComponent<Engine::Rigidbody>();
    // Game time at creation, from which OnCollisionEnter measures the arming delay.
    m_CreationTime = GetApp().GetTime().GameTime();
}

void Explosive::Explode() {
    // Spares a spent explosive the walk through the level. With no level root the lists stay empty
    // and the blast still runs.
    if (_isSleeping) return;
    Props::LevelProps props;
    if (const Engine::Object* root = World::LevelRoot()) props.Collect(*root);
    Explode(props);
}

void Explosive::Explode(const Props::LevelProps& props) {
    // Set first: an explosive the chain reaches again is already spent.
    if (_isSleeping) return;
    _isSleeping = true;
    const Engine::Vec3 centre = GetTransform().Position();
    Props::SpawnEffect(*this, ExplosiveParticle, centre, GetTransform().Rotation());
    const Brisklet::Level* level = World::CurrentLevel();
    // Characters are hurt before the chain starts. Without a level both counts are zero. A
    // character near two explosives takes damage from each blast.
    const int zombies = level ? DamageCharacters(level->Zombies, centre) : 0;
    const int hostages = level ? DamageCharacters(level->Hostages, centre) : 0;
    // Written before the props go off, so the entries of a chain appear in the order its
    // explosives were reached, each with its own counts only.
    GetApp().GetTrace().Write(
        "ExplosiveExploded",
        {{"object", GetObject().Name()}, {"zombies", zombies}, {"hostages", hostages}});
    SetOffProps(centre, props);
    PushBodies(centre);
    Brisklet::VibrationManager::Instance(GetApp()).VibrateBombExplode();
    GetScene().Destroy(GetObject());
}

bool Explosive::IsInReach(Engine::Vec3 centre, const Engine::Component& other) const {
    // Measured to the other object's origin, not its surface, with the edge included. At a Radius
    // of 2, an origin 2 away is reached, but a large object whose origin is 2.5 away is not, even
    // if its side is closer.
    return glm::distance(centre, other.GetTransform().Position()) <= Radius;
}

template <class Character>
int Explosive::DamageCharacters(const std::vector<Engine::Handle<Character>>& characters,
                                Engine::Vec3 centre) const {
    int hurt = 0;
    // A copy: a death may change the level's lists.
    const std::vector<Engine::Handle<Character>> reached = characters;
    for (const auto& handle : reached) {
        Character* character = handle.Get();
        if (!character || !IsInReach(centre, *character)) continue;
        // Counted before the damage, so those this blast kills are included. The dead are not
        // counted but still receive the blast.
        if (character->IsAlive()) ++hurt;
        character->ExplosionDamage(Damage, ExplosiveForce, Radius, centre);
    }
    return hurt;
}

// Several blasts of a chain can reach the same prop, since the lists are never trimmed.
// Explosives, breakables and bubbles ignore the repeat through their own flags.
void Explosive::SetOffProps(Engine::Vec3 centre, const Props::LevelProps& props) {
    // Depth first: each one reached runs its whole blast before the next.
    for (Explosive* other : props.Explosives)
        if (other != this && IsInReach(centre, *other)) other->Explode(props);
    for (OilStain* stain : props.OilStains)
        if (IsInReach(centre, *stain)) stain->Fire();
    for (DestructibleObject* destructible : props.Destructibles) {
        // A breakable is struck at its own position, pointing away from the blast: one 1.5 along z
        // from the centre gets the direction (0, 0, 1).
        const Engine::Vec3 at = destructible->GetTransform().Position();
        if (IsInReach(centre, *destructible)) destructible->Break(at, Away(centre, at));
    }
    for (RoadBarricadeBlock* block : props.Blocks) {
        const Engine::Vec3 at = block->GetTransform().Position();
        if (IsInReach(centre, *block)) block->ExplosionDamage(at, Away(centre, at));
    }
    for (MoneyBubble* bubble : props.Bubbles)
        if (IsInReach(centre, *bubble)) bubble->Break();
}

// Pushes just the bodies listed on this explosive; characters get the force through
// ExplosionDamage instead.
void Explosive::PushBodies(Engine::Vec3 centre) const {
    for (const auto& handle : EffectedRigidbodies)
        if (Engine::Rigidbody* body = handle.Get())
            body->AddExplosionForce(ExplosiveForce, centre, Radius);
}

bool Explosive::IsEffectiveLayer(int layer) const {
    // The raw layer number is cast without a range check; a value that matches no listed layer is
    // simply not found.
    return std::ranges::find(EffectiveLayers2, static_cast<Layer>(layer)) != EffectiveLayers2.end();
}

void Explosive::OnCollisionEnter(const Engine::Collision& collision) {
    const Engine::Rigidbody* body = m_Body.Get();
    const Engine::Collider* other = collision.Other.Get();
    // An explosive with no body of its own cannot be set off by a knock, though a direct call to
    // Explode still works.
    if (_isSleeping || !body || !other) return;
    // Created at 10.0 seconds, it ignores a contact at 10.9 and accepts one at 11.0.
    if (GetApp().GetTime().GameTime() - m_CreationTime < ArmingSeconds) return;
    if (!IsEffectiveLayer(other->GetObject().Layer())) return;
    // Either speed must exceed the threshold, not just equal it. At the default of 0.05, a barrel
    // at rest goes off when a body meets it at 0.2. Against scenery without a body only the
    // barrel's own speed counts.
    const bool moving = glm::length(body->Velocity()) > VelocityThreshold3;
    const bool struck =
        collision.OtherBody && glm::length(collision.RelativeVelocity) > VelocityThreshold3;
    if (moving || struck) Explode();
}
