#include "game/player/Bullet.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "engine/core/App.h"
#include "engine/core/Scene.h"
#include "engine/core/Trace.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/core/GameManager.h"
#include "game/modes/BunkerLevel.h"
#include "game/world/Hostage.h"
#include "game/world/Zombie.h"
#include "game/world/ZombieLimb.h"
#include "game/world/props/BulletCollisionAction.h"
#include "game/world/props/MoneyBubble.h"
#include "game/world/props/PropStrike.h"
#include "game/world/trucks/Truck.h"

using Brisklet::Layer;

namespace {

// Marks sit this far off the surface so they do not flicker into it.
constexpr float MarkLift = 0.002f;

bool IsBunkerLevel() {
    const Brisklet::GameManager* game = Brisklet::GameManager::Instance();
    return game && game->CurrentLevel && game->CurrentLevel->IsBunkerLevel();
}

}  // namespace

void Bullet::OnCreate() {
    Projectile::OnCreate();
    _fireTime = GetApp().GetTime().GameTime();
}

void Bullet::OnStart() {
    const Brisklet::GameManager* game = Brisklet::GameManager::Instance();
    const Brisklet::Level* level = game ? game->CurrentLevel.Get() : nullptr;
    const auto* bunker = level ? level->FindExtension<Brisklet::BunkerLevel>() : nullptr;
    if (bunker && bunker->Truck)
        bunker->Truck->Hit(GetTransform().Position(), GetTransform().Forward());
}

void Bullet::OnPhysicsStep() {
    // A removed bullet is gone before the next step, even when a frame runs two.
    if (!IsAlive || IsRemoved()) return;
    Engine::Transform& transform = GetTransform();
    const float distance = Speed * Engine::Time::FixedStep;
    const Engine::Vec3 forward = transform.Forward();
    auto hits = Engine::PhysicsWorld::Of(GetApp()).SphereCastAll(
        transform.Position(), IsBunkerLevel() ? BunkerRadius : Radius, forward, distance, HitMask(),
        Engine::QueryTriggers::Ignore);
    // Nearest first; equal distances keep the engine's order.
    std::ranges::stable_sort(hits, {}, &Engine::RaycastHit::Distance);
    ClearHits();
    for (std::size_t i = 0; i < hits.size(); ++i)
        if (!Dispatch(hits[i], i)) break;

    if (IsAlive) transform.SetPosition(transform.Position() + forward * distance);
    if (GetApp().GetTime().GameTime() - _fireTime >= LifeTime && !IsRemoved()) {
        GetApp().GetTrace().Write("BulletExpired");
        Remove();
    }
}

bool Bullet::Dispatch(const Engine::RaycastHit& hit, std::size_t index) {
    if (!hit.HitCollider) return true;
    Engine::Object& object = hit.HitCollider->GetObject();
    const auto layer = static_cast<Layer>(object.Layer());

    const Engine::Vec3 forward = GetTransform().Forward();
    if (layer == Layer::Zombie) {
        // One zombie counts once per step, whichever of its limbs the sweep met.
        // Ground and obstacles are not in the hit list's way here: a zombie behind
        // a wall of this same sweep still takes the bullet, and levels rely on it.
        ZombieLimb* limb = object.GetComponentInParent<ZombieLimb>();
        Zombie* zombie = limb ? limb->Owner() : nullptr;
        if (zombie && AlreadyHit(zombie->GetObject())) return true;
        if (zombie) AddHit(zombie->GetObject());
        if (limb)
            limb->BulletDamage(Damage, hit.HitCollider->AttachedRigidbody(), forward * Force,
                               hit.Point, forward);
        return CommonTail(hit, layer);
    }
    // Behind a zombie or an obstacle of this step nothing takes damage: marks only.
    if (!HitListEmpty()) return CommonTail(hit, layer);

    switch (layer) {
        case Layer::Obstacle:
            AddHit(object);
            break;
        case Layer::Hostage:
            // A hostage is struck only as the first thing of a step, so a bullet
            // that grazed anything on the way spares it. Once dead, it lets later
            // shots through.
            if (Hostage* hostage = object.GetComponentInParent<Hostage>(); index == 0 && hostage)
                hostage->BulletDamage(Damage, hit.HitCollider->AttachedRigidbody(),
                                      (forward + Engine::Vec3(0, 1, 0)) * Force, hit.Point,
                                      forward);
            break;
        case Layer::Destructible:
        case Layer::Explosive:
        case Layer::OilStain:
        case Layer::RoadBarricade:
            Props::StrikeProp(object, layer, hit.Point, forward, Props::Strike::Bullet);
            break;
        case Layer::MoneyBubble:
            // Nothing behind a bubble is touched. The bubble's own handler removes
            // the bullet; without a bubble the bullet flies on.
            GetApp().GetTrace().Write("BulletHit", {{"layer", Brisklet::ToString(layer)},
                                                    {"object", object.Name()},
                                                    {"distance", hit.Distance}});
            if (auto* bubble = object.GetComponentInParent<MoneyBubble>()) {
                bubble->Break();
                Remove();
            }
            return false;
        default:
            break;
    }
    return CommonTail(hit, layer);
}

bool Bullet::CommonTail(const Engine::RaycastHit& hit, Layer layer) {
    Engine::Object& object = hit.HitCollider->GetObject();
    GetApp().GetTrace().Write("BulletHit", {{"layer", Brisklet::ToString(layer)},
                                            {"object", object.Name()},
                                            {"distance", hit.Distance}});
    // A ghost truck stops the sweep and leaves no mark.
    if (layer == Layer::GhostTruck) return false;
    if (auto* action = object.GetComponentInParent<BulletCollisionAction>())
        action->BulletCollision(hit, BulletProperties(GetTransform().Forward()));
    Remove();
    PlayHitEffect(hit, layer);
    return true;
}

void Bullet::PlayHitEffect(const Engine::RaycastHit& hit, Layer layer) {
    // A hole lifted off the surface so it does not flicker into it.
    if (SpawnMark(hit.HitCollider->GetObject(), hit.Point + hit.Normal * MarkLift, hit.Normal))
        return;
    if (layer != Layer::Hostage && layer != Layer::Zombie) SpawnHitParticle(hit.Point);
}
