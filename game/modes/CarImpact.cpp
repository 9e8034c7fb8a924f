/*
 * Sorts whatever enters the car's trigger by layer and applies the crash to both sides. The
 * driving level is looked up on the running level at each hit, and without one nothing happens.
 * Zombies, hostages and explosives react only while the car moves, and their effect on its health
 * goes back through the level.
 */
#include "game/modes/CarImpact.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/levels/Level.h"
#include "game/modes/CarLevel.h"
#include "game/world/Hostage.h"
#include "game/world/WorldLinks.h"
#include "game/world/Zombie.h"
#include "game/world/props/Explosive.h"
#include "game/world/props/MoneyBubble.h"
#include "game/world/props/PropSupport.h"

namespace Brisklet {

void CarImpact::Describe(Engine::ComponentType<CarImpact>& type) {
    type.Field("ImpactMultiplier", &CarImpact::ImpactMultiplier);
}

void CarImpact::OnTriggerEnter(Engine::Collider& other) {
    const Level* running = World::CurrentLevel();
    CarLevel* level = running ? running->GetObject().GetComponent<CarLevel>() : nullptr;
    if (!level) return;
    Engine::Object& object = other.GetObject();
    switch (Props::LayerOf(object)) {
        case Layer::Zombie:
            HitZombie(object, *level);
            break;
        case Layer::Hostage:
            HitHostage(object, *level);
            break;
        case Layer::Explosive:
            HitExplosive(object, *level);
            break;
        case Layer::MoneyBubble:
            // No damage is reported; the level learns of its bubbles through their OnBreak event.
            if (MoneyBubble* bubble = object.GetComponentInParent<MoneyBubble>()) bubble->Break();
            break;
        default:
            break;
    }
}

void CarImpact::HitZombie(Engine::Object& object, CarLevel& level) {
    Zombie* zombie = object.GetComponentInParent<Zombie>(true);
    // Dead zombies are passed over, so a body on the road does not hurt the car again.
    if (!zombie || !zombie->IsAlive() || level.CurrentSpeed() <= 0) return;
    Engine::Random& random = GetApp().GetRandom();
    // Two separate draws vary the throw. At speed 5 and multiplier 3 the base is 15, so the
    // forward and upward parts each lie between 11.25 and 18.75.
    const float forward = random.Range(0.75f, 1.25f);
    const float up = random.Range(0.75f, 1.25f);
    const Engine::Transform& car = GetTransform();
    const Engine::Vec3 velocity = ImpactMultiplier * level.CurrentSpeed() *
                                  (forward * car.Forward() + up * car.Up());
    // Read before the hit, which may itself change it: a zombie that loses its head in this crash
    // still hurts the car.
    const bool hadHead = !zombie->IsHeadless();
    zombie->ImpactDamage(velocity, Engine::ForceMode::VelocityChange, true);
    if (hadHead) level.ZombieImpactDamage(zombie->Damage);
}

void CarImpact::HitHostage(Engine::Object& object, CarLevel& level) {
    Hostage* hostage = object.GetComponentInParent<Hostage>(true);
    if (!hostage || level.CurrentSpeed() <= 0) return;
    const Engine::Transform& car = GetTransform();
    // No random spread here: speed 5 and multiplier 3 give 15 forward and 15 up.
    hostage->ImpactDamage(ImpactMultiplier * level.CurrentSpeed() * (car.Forward() + car.Up()));
    // Damage is subtracted from health, so the negative amount adds HostageHeal.
    level.HostageImpactDamage(-CarLevel::HostageHeal);
}

void CarImpact::HitExplosive(Engine::Object& object, CarLevel& level) {
    Explosive* explosive = object.GetComponentInParent<Explosive>(true);
    if (!explosive || level.CurrentSpeed() <= 0) return;
    explosive->Explode();
    level.ExplosiveDamage(explosive->Damage);
}

}  // namespace Brisklet
