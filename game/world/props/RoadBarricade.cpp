/*
 * Blocks and their barricade find each other at creation and then pass hits both ways. The first
 * hit on a block frees its bodies, pushes them and reports to the barricade, which checks whether
 * all its blocks are down. A hit on a block already broken goes to the barricade instead, which
 * pushes each fallen block.
 */
#include "game/world/props/RoadBarricade.h"

#include <algorithm>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "game/services/VibrationManager.h"
#include "game/world/props/PropSupport.h"

void RoadBarricadeBlock::Describe(Engine::ComponentType<RoadBarricadeBlock>& type) {
    type.Field("IsBroken", &RoadBarricadeBlock::IsBroken);
}

void RoadBarricadeBlock::OnCreate() {
    for (Engine::Rigidbody* body : GetObject().GetComponentsInChildren<Engine::Rigidbody>(true)) {
        // Held still until the block is broken, so the barricade stands however it is leaned on.
        body->Kinematic = true;
        m_Bodies.emplace_back(body);
    }
    m_Barricade = GetObject().GetComponentInParent<RoadBarricade>(true);
}

void RoadBarricadeBlock::BulletDamage(Engine::Vec3 position, Engine::Vec3 direction) {
    Damage(position, direction);
}

void RoadBarricadeBlock::ExplosionDamage(Engine::Vec3 position, Engine::Vec3 direction) {
    Damage(position, direction);
}

void RoadBarricadeBlock::Damage(Engine::Vec3 position, Engine::Vec3 direction) {
    // The push starts behind the hit so that it carries on along the flight: a hit at z = 10
    // flying towards +z is pushed from z = 9.5.
    const Engine::Vec3 from = position - direction * PushSetBack;
    RoadBarricade* barricade = m_Barricade.Get();
    if (IsBroken) {
        if (barricade) barricade->DoExplosionForce(from);
        return;
    }
    // Must be set before OnBlockBreak, which reads this flag; otherwise the last block would still
    // count as standing and OnBroken would not be raised.
    IsBroken = true;
    // The bodies are released before the push because a kinematic body does not respond to forces.
    for (const auto& handle : m_Bodies)
        if (Engine::Rigidbody* body = handle.Get()) body->Kinematic = false;
    DoExplosionForce(from);
    Props::TraceProp(*this, "PropBroken");
    if (barricade) barricade->OnBlockBreak(*this);
    Brisklet::VibrationManager::Instance(GetApp()).VibrateDestructibleBreak();
}

void RoadBarricadeBlock::DoExplosionForce(Engine::Vec3 position) {
    for (const auto& handle : m_Bodies)
        if (Engine::Rigidbody* body = handle.Get())
            body->AddExplosionForce(PushStrength, position, PushRadius, PushLift,
                                    Engine::ForceMode::VelocityChange);
}

void RoadBarricade::Describe(Engine::ComponentType<RoadBarricade>& type) {
    type.Field("IsBroken", &RoadBarricade::IsBroken);
}

void RoadBarricade::OnCreate() {
    for (RoadBarricadeBlock* block : GetObject().GetComponentsInChildren<RoadBarricadeBlock>(true))
        m_Blocks.emplace_back(block);
}

void RoadBarricade::OnBlockBreak(RoadBarricadeBlock& /*block*/) {
    if (IsBroken) return;
    // A block whose handle is empty counts as down, so one that is gone does not hold up the
    // result.
    const bool allDown =
        std::ranges::all_of(m_Blocks, [](const auto& b) { return !b || b->IsBroken; });
    if (!allDown) return;
    IsBroken = true;
    Props::TraceProp(*this, "BarricadeBroken");
    OnBroken.Raise(*this);
}

void RoadBarricade::DoExplosionForce(Engine::Vec3 position) {
    for (const auto& handle : m_Blocks)
        if (RoadBarricadeBlock* block = handle.Get(); block && block->IsBroken)
            block->DoExplosionForce(position);
}
