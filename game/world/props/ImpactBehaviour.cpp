/*
 * Picks a reaction by the layer of whatever enters the trigger, then looks for the matching
 * component up its parents, since the collider may sit on a child. Other layers are ignored.
 */
#include "game/world/props/ImpactBehaviour.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "game/world/Hostage.h"
#include "game/world/Zombie.h"
#include "game/world/props/MoneyBubble.h"
#include "game/world/props/PropSupport.h"

using Brisklet::Layer;

void ImpactBehaviour::OnCreate() {
    m_Body = GetObject().GetComponentInParent<Engine::Rigidbody>(true);
}

void ImpactBehaviour::OnTriggerEnter(Engine::Collider& other) {
    Engine::Object& object = other.GetObject();
    const Engine::Rigidbody* body = m_Body.Get();
    // Taken at the trigger's own position, so on a turning body a volume far from the axis strikes
    // faster than one near it. With no body, characters are still struck, at zero velocity.
    const Engine::Vec3 velocity =
        body ? body->PointVelocity(GetTransform().Position()) : Engine::Vec3(0);
    switch (Props::LayerOf(object)) {
        case Layer::Zombie:
            if (Zombie* zombie = object.GetComponentInParent<Zombie>())
                zombie->ImpactDamage(velocity, Engine::ForceMode::Impulse, false);
            break;
        case Layer::Hostage:
            if (Hostage* hostage = object.GetComponentInParent<Hostage>())
                hostage->ImpactDamage(velocity);
            break;
        case Layer::MoneyBubble:
            if (MoneyBubble* bubble = object.GetComponentInParent<MoneyBubble>()) bubble->Break();
            break;
        default:
            break;
    }
}
