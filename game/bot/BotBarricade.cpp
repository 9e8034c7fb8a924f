// The bot's driving levels: while the car waits at a stop area and no zombie
// is about to bite it, the bot knocks out the blocks of the barricade that
// holds it, the nearest block whose face the shot meets first.

#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraDirector.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/bot/Bot.h"
#include "game/levels/Level.h"
#include "game/modes/CarLevel.h"
#include "game/world/WorldLinks.h"
#include "game/world/Zombie.h"
#include "game/world/props/RoadBarricade.h"

namespace Brisklet {
namespace {

using Engine::Vec2;
using Engine::Vec3;

// No barricade while a zombie is this near biting the car (seconds).
constexpr float CarUrgentSeconds = 2;
// Half a block's width as the bot aims at it.
constexpr float BlockHalfWidth = 0.3f;

}  // namespace

std::optional<Bot::Mark> Bot::PickBarricade(Engine::App& app, const Sight& sight) {
    const Level* level = World::CurrentLevel();
    const Engine::Camera* camera = Engine::CameraDirector::Of(app).MainCamera();
    const CarLevel* car = level ? level->GetObject().GetComponent<CarLevel>() : nullptr;
    if (!car || !car->IsStopping || !camera) return std::nullopt;
    for (const auto& zombie : level->Zombies)
        if (zombie && zombie->IsAlive() && !zombie->IsSleeping &&
            SecondsToBite(sight, *zombie) < CarUrgentSeconds)
            return std::nullopt;
    const Vec2 screen = Engine::Input::Of(app).ScreenSize();
    const Vec3 eye = camera->GetTransform().Position();
    Engine::PhysicsWorld& physics = Engine::PhysicsWorld::Of(app);
    std::optional<Mark> best;
    for (const RoadBarricadeBlock* block : m_Blocks.Of(*level)) {
        if (block->IsBroken) continue;
        const Vec3 point = block->GetTransform().Position();
        const float distance = glm::distance(eye, point);
        if (best && distance >= best->Distance) continue;
        const auto direction = BotSight::DirectionOf(*camera, screen, point);
        if (!direction) continue;
        const auto hit = physics.RayCast(eye, point - eye, Engine::PhysicsWorld::MaxQueryDistance,
                                         std::numeric_limits<uint32_t>::max(),
                                         Engine::QueryTriggers::Ignore);
        if (!hit || !hit->HitCollider ||
            hit->HitCollider->GetObject().GetComponentInParent<RoadBarricadeBlock>() != block)
            continue;
        const float radius = glm::degrees(std::atan2(BlockHalfWidth, distance));
        if (BotSight::Covered(sight.Hostages, *direction, radius, distance)) continue;
        best = Mark{nullptr, *direction, distance, radius};
    }
    return best;
}

}  // namespace Brisklet
