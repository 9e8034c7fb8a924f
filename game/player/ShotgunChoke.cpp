/*
 * Replaces one projectile with a random spread of pellets during its own creation. The pellets
 * start at the choke's position and are parented to the current level, not to the choke, whose
 * object is destroyed at the end.
 */
#include "game/player/ShotgunChoke.h"

#include <glm/geometric.hpp>

#include "engine/content/Instantiate.h"
#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "game/core/GameManager.h"
#include "game/levels/Level.h"

void ShotgunChoke::Describe(Engine::ComponentType<ShotgunChoke>& type) {
    type.Field("Bullet", &ShotgunChoke::Bullet)
        .Field("Radius", &ShotgunChoke::Radius)
        .Field("Length", &ShotgunChoke::Length)
        .Field("Count", &ShotgunChoke::Count);
}

void ShotgunChoke::OnCreate() {
    const Engine::Template* pellet = Bullet.Get();
    const Engine::Transform& pose = GetTransform();
    const Brisklet::GameManager* game = Brisklet::GameManager::Instance();
    Engine::Object* parent =
        game && game->CurrentLevel ? &game->CurrentLevel->GetObject() : nullptr;
    // An unset Bullet or a Count of zero or less spawns nothing, but the choke is still destroyed.
    for (int32_t i = 0; pellet && i < Count; ++i) {
        const Engine::Vec2 u = GetApp().GetRandom().InsideUnitCircle();
        // With unit scale, Radius 0.5, Length 10 and u = (1, 0), the local point is (0.5, 0, 10),
        // about 2.9 degrees off the axis.
        const Engine::Vec3 aim = pose.TransformPoint(Engine::Vec3(u * Radius, Length));
        const Engine::Vec3 offset = aim - pose.Position();
        // A disc with no size at no distance leaves the pellet on the choke's own line.
        const Engine::Quat facing =
            glm::dot(offset, offset) > 1e-12f ? Engine::LookRotation(offset) : pose.Rotation();
        Engine::Instantiate(GetScene(), *pellet, pose.Position(), facing, parent);
        ++_spawnedPellets;
    }
    GetScene().Destroy(GetObject());
}
