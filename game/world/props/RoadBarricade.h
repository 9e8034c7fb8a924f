#pragma once
// A barricade across the road, built of blocks that are knocked out one by one
// by shots and blasts. It reports OnBroken once, when its last block falls;
// blocks already down are only pushed about again.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {
template <class T>
class ComponentType;
}  // namespace Engine

class RoadBarricade;

class RoadBarricadeBlock : public Engine::Component {
public:
    bool IsBroken = false;

    // The push a hit gives a block's bodies: a change of velocity from just
    // behind the hit point.
    static constexpr float PushStrength = 5.0f;
    static constexpr float PushRadius = 2.0f;
    static constexpr float PushLift = 0.1f;
    static constexpr float PushSetBack = 0.5f;

    static void Describe(Engine::ComponentType<RoadBarricadeBlock>& type);

    // Both knock the block out (or, once it is out, push every fallen block of
    // its barricade) from `position`, struck along `direction` (unit length).
    void BulletDamage(Engine::Vec3 position, Engine::Vec3 direction);
    void ExplosionDamage(Engine::Vec3 position, Engine::Vec3 direction);
    void DoExplosionForce(Engine::Vec3 position);

protected:
    void OnCreate() override;

private:
    void Damage(Engine::Vec3 position, Engine::Vec3 direction);

    std::vector<Engine::Handle<Engine::Rigidbody>> m_Bodies;
    Engine::Handle<RoadBarricade> m_Barricade;
};

class RoadBarricade : public Engine::Component {
public:
    bool IsBroken = false;
    Engine::Event<RoadBarricade&> OnBroken;

    static void Describe(Engine::ComponentType<RoadBarricade>& type);

    // Told by a block when it falls.
    void OnBlockBreak(RoadBarricadeBlock& block);
    // Pushes every fallen block from `position`.
    void DoExplosionForce(Engine::Vec3 position);

protected:
    void OnCreate() override;

private:
    std::vector<Engine::Handle<RoadBarricadeBlock>> m_Blocks;
};
