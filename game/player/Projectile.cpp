/*
 * Carries out what projectiles share: turning the layer list into a query mask, looking objects up
 * in the hit list, leaving marks and particles, and destroying the object once. SpawnMark tries
 * the glass mark first, then a table of surface tags, and parents what it spawns to the surface
 * struck.
 */
#include "game/player/Projectile.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "engine/content/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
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
    // Rebuilt from _hitLayers on each call, so a change to that list shows in the next query.
    return static_cast<uint32_t>(Brisklet::LayerHelper::Or(_hitLayers));
}

bool Projectile::AlreadyHit(const Engine::Object& object) const {
    // Matches by address: two objects that merely look alike count as different hits.
    return std::ranges::any_of(_hitList, [&](const auto& hit) { return hit.Get() == &object; });
}

namespace {

constexpr std::string_view PaneMaterial = "Glass";
// How far outside a pane's box a hit still counts as on it: a window sits a
// little inside the collider of the body around it.
constexpr float PaneSlack = 0.12f;

bool OnAPane(const Engine::Object& surface, Engine::Vec3 point) {
    for (const Engine::MeshRenderer* pane :
         surface.GetComponentsInChildren<Engine::MeshRenderer>(false)) {
        // Only boxes qualify, because the test below takes the mesh to span -0.5 to 0.5 on each
        // local axis.
        if (pane->Material != PaneMaterial || pane->Mesh != Engine::MeshKind::Box) continue;
        const Engine::Transform& box = pane->GetTransform();
        const Engine::Vec3 local = box.InverseTransformPoint(point);
        const Engine::Mat4 toWorld = box.LocalToWorld();
        // The lengths of the matrix's first three columns are the pane's world size along its own
        // axes, whatever its rotation.
        const Engine::Vec3 size(glm::length(Engine::Vec3(toWorld[0])),
                                glm::length(Engine::Vec3(toWorld[1])),
                                glm::length(Engine::Vec3(toWorld[2])));
        // Turns the slack from world to local units, axis by axis. A pane 2 wide gets 0.5 + 0.12 /
        // 2 = 0.56, one 0.02 thick gets 0.5 + 0.12 / 0.02 = 6.5; both reach 0.12 past the face in
        // the world. The floor of 1e-4 avoids a division by zero on a flat axis.
        const Engine::Vec3 reach = 0.5f + PaneSlack / glm::max(size, Engine::Vec3(1e-4f));
        if (glm::all(glm::lessThanEqual(glm::abs(local), reach))) return true;
    }
    return false;
}

// Placed in the world first, then attached, so it keeps its own size on a
// surface that is scaled, and moves with it.
void PlaceMark(Engine::Scene& scene, const Engine::Template& mark, Engine::Object& surface,
               Engine::Vec3 point, Engine::Vec3 normal) {
    Engine::Instantiate(scene, mark, point, Engine::LookRotation(normal)).SetParent(&surface, true);
}

}  // namespace

bool Projectile::SpawnMark(Engine::Object& surface, Engine::Vec3 point, Engine::Vec3 normal) {
    // Glass goes before the tags, so a window in a body tagged Metal gets the glass hole. With no
    // glass template the tag alone decides.
    if (GlassBulletHole.Get() && OnAPane(surface, point)) {
        PlaceMark(GetScene(), *GlassBulletHole.Get(), surface, point, normal);
        return true;
    }
    const std::pair<std::string_view, const Engine::TemplateRef*> byTag[] = {
        {"Sand", &SandBulletHole},
        {"Concrete", &ConcreteBulletHole},
        {"Metal", &MetalBulletHole},
        {"Soft", &SoftBulletHole},
        {"Wood", &WoodBulletHole}};
    for (const auto& [tag, mark] : byTag) {
        if (!surface.CompareTag(tag) || !mark->Get()) continue;
        PlaceMark(GetScene(), *mark->Get(), surface, point, normal);
        return true;
    }
    return false;
}

void Projectile::SpawnHitParticle(Engine::Vec3 point) {
    // The particle takes the projectile's own rotation, not the normal of the surface.
    if (HitParticle.Get())
        Engine::Instantiate(GetScene(), *HitParticle.Get(), point, GetTransform().Rotation());
}

void Projectile::Remove() {
    // Makes repeated calls harmless, such as two bubbles popped by one rocket blast. The flag is
    // set before Destroy, so IsRemoved holds from here on.
    if (m_Removed) return;
    m_Removed = true;
    GetScene().Destroy(GetObject());
}
