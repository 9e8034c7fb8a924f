/*
 * Turns the listed layer pairs off in the physics world on creation, and on destruction turns back
 * on just those it turned off itself.
 */
#include "engine/physics/PhysicsSettings.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

void PhysicsSettings::OnCreate() {
    PhysicsWorld& world = PhysicsWorld::Of(GetApp());
    for (const LayerPair& pair : IgnoredLayerPairs) {
        const auto inRange = [](int32_t layer) { return layer >= 0 && layer < LayerCount; };
        if (!inRange(pair.A) || !inRange(pair.B)) {
            Log::Error("physics settings '{}': no layer pair {} x {} (layers are 0..{})",
                       GetObject().Path(), pair.A, pair.B, LayerCount - 1);
            continue;
        }
        // A pair that is already off, such as a repeated one, is not recorded, so OnDestroy does
        // not turn on what something else had turned off.
        if (!world.LayersCollide(pair.A, pair.B)) continue;
        world.SetLayersCollide(pair.A, pair.B, false);
        m_Turned.emplace_back(pair.A, pair.B);
    }
}

void PhysicsSettings::OnDestroy() {
    PhysicsWorld* world = GetApp().FindModule<PhysicsWorld>();
    // Without a physics world there is no matrix left to restore.
    if (!world) return;
    for (const auto& [a, b] : m_Turned) world->SetLayersCollide(a, b, true);
    m_Turned.clear();
}

}  // namespace Engine
