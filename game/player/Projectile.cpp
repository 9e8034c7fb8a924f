#include "game/player/Projectile.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "engine/content/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/core/LayerHelper.h"

std::vector<Brisklet::Layer> Projectile::ReceiverLayers(
    std::initializer_list<Brisklet::Layer> more) {
    using Brisklet::Layer;
    std::vector<Layer> layers = {Layer::Zombie,       Layer::Ground,       Layer::Obstacle,
                                 Layer::Explosive,    Layer::Destructible, Layer::Hostage,
                                 Layer::BulletAction, Layer::OilStain,     Layer::RoadBarricade,
                                 Layer::MoneyBubble};
    layers.insert(layers.end(), more);
    return layers;
}

uint32_t Projectile::HitMask() const {
    return static_cast<uint32_t>(Brisklet::LayerHelper::Or(_hitLayers));
}

bool Projectile::AlreadyHit(const Engine::Object& object) const {
    return std::ranges::any_of(_hitList, [&](const auto& hit) { return hit.Get() == &object; });
}

bool Projectile::SpawnMark(Engine::Object& surface, Engine::Vec3 point, Engine::Vec3 normal) {
    const std::pair<std::string_view, const Engine::TemplateRef*> byTag[] = {
        {"Sand", &SandBulletHole},
        {"Concrete", &ConcreteBulletHole},
        {"Metal", &MetalBulletHole},
        {"Soft", &SoftBulletHole},
        {"Wood", &WoodBulletHole}};
    for (const auto& [tag, mark] : byTag) {
        if (!surface.CompareTag(tag) || !mark->Get()) continue;
        // Placed in the world first, then attached, so it keeps its own size
        // on a surface that is scaled, and moves with it.
        Engine::Instantiate(GetScene(), *mark->Get(), point, Engine::LookRotation(normal))
            .SetParent(&surface, true);
        return true;
    }
    return false;
}

void Projectile::SpawnHitParticle(Engine::Vec3 point) {
    if (HitParticle.Get())
        Engine::Instantiate(GetScene(), *HitParticle.Get(), point, GetTransform().Rotation());
}

void Projectile::Remove() {
    if (m_Removed) return;
    m_Removed = true;
    GetScene().Destroy(GetObject());
}
