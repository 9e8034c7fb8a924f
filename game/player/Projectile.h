#pragma once
// What every projectile the player fires shares: its authored numbers and
// effects, the layers it reaches, the list of what it already struck, the mark
// it leaves on a surface and its one-time removal. A kind of projectile (the
// bullet, the rocket) adds only how it flies and what its hits do.

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/core/GameTypes.h"

class Projectile : public Engine::Component {
public:
    float Speed;  // metres per second (per real second for a rocket)
    int32_t Damage;
    float Force = 15;
    Engine::TemplateRef HitParticle;
    Engine::TemplateRef ConcreteBulletHole;
    Engine::TemplateRef MetalBulletHole;
    Engine::TemplateRef WoodBulletHole;
    Engine::TemplateRef SandBulletHole;
    Engine::TemplateRef SoftBulletHole;
    // A hit on a pane of the surface (a box of it drawn in glass) leaves this instead.
    Engine::TemplateRef GlassBulletHole;
    // From creation until the flight ends.
    bool IsAlive = false;

protected:
    Projectile(float speed, int32_t damage, std::vector<Brisklet::Layer> hitLayers)
        : Speed(speed), Damage(damage), _hitLayers(std::move(hitLayers)) {}

    // The layers of the receivers every projectile strikes (zombies, hostages,
    // props, the ground and obstacles), in this order, then `more`.
    static std::vector<Brisklet::Layer> ReceiverLayers(
        std::initializer_list<Brisklet::Layer> more = {});

    // The shared authored fields, seen as fields of the kind P.
    template <class P>
    static void DescribeProjectile(Engine::ComponentType<P>& type);

    void OnCreate() override { IsAlive = true; }

    uint32_t HitMask() const;
    bool AlreadyHit(const Engine::Object& object) const;
    void AddHit(Engine::Object& object) { _hitList.emplace_back(&object); }
    bool HitListEmpty() const { return _hitList.empty(); }
    void ClearHits() { _hitList.clear(); }

    // The mark of the first tag of `surface`, in the order Sand, Concrete, Metal,
    // Soft, Wood, whose template is set, at `point` facing along `normal`. False
    // when no mark fits.
    bool SpawnMark(Engine::Object& surface, Engine::Vec3 point, Engine::Vec3 normal);
    void SpawnHitParticle(Engine::Vec3 point);

    // Destroys the projectile once; it finishes the step it is in.
    void Remove();
    bool IsRemoved() const { return m_Removed; }

    std::vector<Brisklet::Layer> _hitLayers;

private:
    // What this step (or blast) has already struck.
    std::vector<Engine::Handle<Engine::Object>> _hitList;
    bool m_Removed = false;
};

template <class P>
void Projectile::DescribeProjectile(Engine::ComponentType<P>& type) {
    const auto own = []<class V>(V Projectile::*member) { return static_cast<V P::*>(member); };
    type.Field("Speed", own(&Projectile::Speed))
        .Field("Damage", own(&Projectile::Damage))
        .Field("Force", own(&Projectile::Force))
        .Field("HitParticle", own(&Projectile::HitParticle))
        .Field("ConcreteBulletHole", own(&Projectile::ConcreteBulletHole))
        .Field("MetalBulletHole", own(&Projectile::MetalBulletHole))
        .Field("WoodBulletHole", own(&Projectile::WoodBulletHole))
        .Field("SandBulletHole", own(&Projectile::SandBulletHole))
        .Field("SoftBulletHole", own(&Projectile::SoftBulletHole))
        .Field("GlassBulletHole", own(&Projectile::GlassBulletHole));
}
