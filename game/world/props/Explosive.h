#pragma once
// A barrel or a gas tank. It explodes once, when shot, blasted, set alight or
// knocked hard enough (from its first second on): it hurts every zombie and
// hostage within Radius, sets off the explosives, oil stains, breakables,
// barricade blocks and money bubbles within Radius (a chain reaction, at once),
// pushes the listed bodies away and vanishes.

#include <cstdint>
#include <vector>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/GameTypes.h"

namespace Props {
struct LevelProps;
}  // namespace Props

class Explosive : public Engine::Component {
public:
    Engine::TemplateRef ExplosiveParticle;
    int32_t Damage = 300;
    float Radius = 2;
    float ExplosiveForce = 700;
    float VelocityThreshold3 = 0.05f;
    std::vector<Engine::Handle<Engine::Rigidbody>> EffectedRigidbodies;
    std::vector<Brisklet::Layer> EffectiveLayers2 = {
        Brisklet::Layer::Obstacle, Brisklet::Layer::Zombie, Brisklet::Layer::Hostage,
        Brisklet::Layer::Explosive};

    // Knocks in its first second on the ground do not set it off.
    static constexpr double ArmingSeconds = 1.0;

    static void Describe(Engine::ComponentType<Explosive>& type);

    // Only the first call does anything; one made while the blast runs (a chain
    // coming back round) finds it already spent.
    void Explode();
    bool HasExploded() const { return _isSleeping; }

protected:
    void OnCreate() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;

private:
    // Within a chain every blast reuses the props its first one found.
    void Explode(const Props::LevelProps& props);
    // Zombies or hostages of the level within reach; returns how many were alive.
    template <class Character>
    int DamageCharacters(const std::vector<Engine::Handle<Character>>& characters,
                         Engine::Vec3 centre) const;
    void SetOffProps(Engine::Vec3 centre, const Props::LevelProps& props);
    void PushBodies(Engine::Vec3 centre) const;
    bool IsInReach(Engine::Vec3 centre, const Engine::Component& other) const;
    bool IsEffectiveLayer(int layer) const;

    Engine::Handle<Engine::Rigidbody> m_Body;
    double m_CreationTime = 0;
    bool _isSleeping = false;
};
