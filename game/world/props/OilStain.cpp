/*
 * A stain is lit either by Fire or by its authored flag at start, and both ways meet in
 * StartBurning, which sets the flag the trigger callback checks. Contacts before that are ignored;
 * later ones are sorted by the entering object's layer.
 */
#include "game/world/props/OilStain.h"

#include "engine/core/Object.h"
#include "game/world/Hostage.h"
#include "game/world/Zombie.h"
#include "game/world/props/Explosive.h"
#include "game/world/props/PropSupport.h"

using Brisklet::Layer;

void OilStain::Describe(Engine::ComponentType<OilStain>& type) {
    type.Field("FlameImpactParticle", &OilStain::FlameImpactParticle)
        .Field("FireParticle", &OilStain::FireParticle)
        .Field("IsFireStart", &OilStain::IsFireStart);
}

void OilStain::OnCreate() {
    // With several solid colliders the last one found is kept; with none the handle stays empty
    // and Fire has nothing to switch off.
    for (Engine::Collider* collider : GetObject().GetComponents<Engine::Collider>())
        if (!collider->IsTrigger()) m_Surface = collider;
}

void OilStain::OnStart() {
    // If Fire came before this hook, the flag check keeps a second fire effect from spawning.
    if (IsFireStart && !_isFired) StartBurning();
}

void OilStain::Fire() {
    if (_isFired) return;
    Props::SpawnEffect(*this, FlameImpactParticle, GetTransform().Position(),
                       Engine::IdentityRotation);
    StartBurning();
    if (Engine::Collider* surface = m_Surface.Get()) surface->SetEnabled(false);
    Props::TraceProp(*this, "OilStainFired");
}

void OilStain::StartBurning() {
    _isFired = true;
    Props::SpawnEffect(*this, FireParticle, GetTransform().Position(), Engine::IdentityRotation);
}

void OilStain::OnTriggerEnter(Engine::Collider& other) {
    if (!_isFired) return;
    Engine::Object& object = other.GetObject();
    switch (Props::LayerOf(object)) {
        case Layer::Zombie:
            // Characters are sought through the parents, as the collider may sit on a limb.
            if (Zombie* zombie = object.GetComponentInParent<Zombie>()) zombie->FireDamage();
            break;
        case Layer::Hostage:
            if (Hostage* hostage = object.GetComponentInParent<Hostage>()) hostage->FireDamage();
            break;
        case Layer::Explosive:
            if (Explosive* explosive = object.GetComponent<Explosive>()) explosive->Explode();
            break;
        default:
            break;
    }
}
