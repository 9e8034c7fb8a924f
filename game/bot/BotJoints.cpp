// The bot's buildings: zombies standing up on a building's floors come down
// with the floor, so the bot shoots out the joints of the lowest floor that
// carries the most of them, one column at a time, while no zombie on the
// ground is about to bite.

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include <glm/geometric.hpp>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraDirector.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/bot/Bot.h"
#include "game/core/LayerHelper.h"
#include "game/levels/Level.h"
#include "game/world/WorldLinks.h"
#include "game/world/Zombie.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/Floor.h"
#include "game/world/props/DestructibleObject.h"

namespace Brisklet {
namespace {

using Engine::Vec2;
using Engine::Vec3;

// A floor is worth bringing down for this many zombies on it and above, or for
// one when a single joint is left to break.
constexpr int JointGroup = 2;
// No joints while a zombie on the ground is this near biting (seconds).
constexpr float GroundUrgentSeconds = 3;
// How far below a zombie's feet its floor is looked for (metres).
constexpr float FeetProbe = 0.6f;
// Half a column's width, and how much of it a shot may miss by.
constexpr float JointHalfWidth = 0.2f;
constexpr uint32_t NotZombies = ~(1u << static_cast<int>(Layer::Zombie));

// The floor the zombie stands on, if it stands on one.
const Floor* FloorUnder(Engine::PhysicsWorld& physics, const Zombie& zombie) {
    const Vec3 feet = zombie.GetTransform().Position();
    const auto hit = physics.RayCast(feet + Vec3(0, FeetProbe / 2, 0), Vec3(0, -1, 0), FeetProbe,
                                     static_cast<uint32_t>(LayerHelper::Or({Layer::Obstacle})),
                                     Engine::QueryTriggers::Ignore);
    return hit && hit->HitCollider ? hit->HitCollider->GetObject().GetComponentInParent<Floor>()
                                   : nullptr;
}

}  // namespace

std::vector<const Building*> Bot::BuildingsOf(const Level& level) const {
    return m_Buildings.Of(level);
}

std::optional<Bot::Mark> Bot::PickJoint(Engine::App& app, const Sight& sight) {
    const Level* level = World::CurrentLevel();
    const Engine::Camera* camera = Engine::CameraDirector::Of(app).MainCamera();
    if (!level || !camera) return std::nullopt;
    const std::vector<const Building*> buildings = BuildingsOf(*level);
    if (buildings.empty()) return std::nullopt;
    Engine::PhysicsWorld& physics = Engine::PhysicsWorld::Of(app);
    // Who stands on which floor; the ground's zombies must not be about to bite.
    std::map<const Floor*, std::vector<Zombie*>> standing;
    for (const auto& zombie : level->Zombies) {
        if (!zombie || !zombie->IsAlive()) continue;
        if (const Floor* floor = FloorUnder(physics, *zombie)) {
            standing[floor].push_back(zombie.Get());
        } else if (SecondsToBite(sight, *zombie) < GroundUrgentSeconds) {
            return std::nullopt;
        }
    }
    if (standing.empty()) return std::nullopt;
    const Vec2 screen = Engine::Input::Of(app).ScreenSize();
    const Vec3 eye = camera->GetTransform().Position();
    std::optional<Mark> best;
    int bestCount = 0;
    for (const Building* building : buildings)
        for (const auto& floor : building->Floors()) {
            if (!floor || floor->IsBroken) continue;
            // Those on this floor and on every floor above it come down together.
            Zombie* target = nullptr;
            int count = 0;
            for (const auto& [on, zombies] : standing)
                if (on->GetObject().GetComponentInParent<Building>() == building &&
                    on->Number >= floor->Number) {
                    count += static_cast<int>(zombies.size());
                    target = zombies.front();
                }
            const int left = floor->JointCountToDestroy - floor->BrokenJointCount();
            if (!target || count <= bestCount || (count < JointGroup && left > 1)) continue;
            for (const auto& joint : floor->Joints()) {
                if (!joint || joint->IsBroken) continue;
                const Vec3 point = joint->GetTransform().Position();
                const auto direction = BotSight::DirectionOf(*camera, screen, point);
                if (!direction) continue;
                // The column itself must be what the shot meets first.
                const auto hit =
                    physics.RayCast(eye, point - eye, Engine::PhysicsWorld::MaxQueryDistance,
                                    NotZombies, Engine::QueryTriggers::Ignore);
                if (!hit || !hit->HitCollider ||
                    &hit->HitCollider->GetObject() != &joint->GetObject())
                    continue;
                const float distance = glm::distance(eye, point);
                const float radius = glm::degrees(std::atan2(JointHalfWidth, distance));
                if (BotSight::Covered(sight.Hostages, *direction, radius, distance)) continue;
                best = Mark{target, *direction, distance, radius};
                bestCount = count;
                break;
            }
        }
    return best;
}

}  // namespace Brisklet
