// The bot's air strike: a patch of ground where a group of zombies will stand
// when the bombs fall, far from every hostage; the bot holds the crosshair
// there until the strike locks, then lifts.

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraDirector.h"
#include "engine/input/Input.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/bot/Bot.h"
#include "game/core/GameManager.h"
#include "game/core/LayerHelper.h"
#include "game/levels/Level.h"
#include "game/player/AirStrikeGun.h"
#include "game/player/AirStrikeTarget.h"
#include "game/player/GunStatePanel.h"
#include "game/player/PlayerController.h"
#include "game/world/Hostage.h"
#include "game/world/WorldLinks.h"
#include "game/world/Zombie.h"
#include "game/world/props/Explosive.h"

namespace Brisklet {
namespace {

using Engine::Vec2;
using Engine::Vec3;

// A strike is worth calling for this many zombies.
constexpr int StrikeGroup = 3;
// Zombies count in the salvo within this distance of its point (metres).
constexpr float GroupReach = 1.8f;
// Metres kept between a hostage and the salvo's reach.
constexpr float HostageSpare = 2.0f;
// Seconds a zombie of the group must stay from biting after the last bomb.
constexpr float BiteSpare = 1.0f;
// Seconds from biting at which a zombie outside the salvo goes first.
constexpr float UrgentOutsideSeconds = 6;
// Degrees between the crosshair and the point at which the bot holds still.
constexpr float HoldDegrees = 0.25f;
// The view's line must meet the ground this near the point (metres).
constexpr float DropSpare = 0.5f;
// An aim that takes longer than this many frames gives up.
constexpr int MaxStrikeFrames = 600;
constexpr uint32_t NotZombieLayers = ~(1u << static_cast<int>(Layer::Zombie));

float Flat(Vec3 a, Vec3 b) {
    return glm::length(Vec2(a.x - b.x, a.z - b.z));
}

// Where a zombie goes in a second: towards the nearest hostage at its pace.
Vec3 WalkOf(const std::vector<Vec3>& hostages, const Zombie& zombie) {
    const Vec3 at = zombie.GetTransform().Position();
    const Vec3* nearest = nullptr;
    for (const Vec3& feet : hostages)
        if (!nearest || Flat(feet, at) < Flat(*nearest, at)) nearest = &feet;
    if (!nearest || Flat(*nearest, at) < 1e-3f) return Vec3(0);
    const Vec3 way = glm::normalize(Vec3(nearest->x - at.x, 0, nearest->z - at.z));
    return way * (zombie.Agent ? std::max(zombie.Agent->Speed, 0.5f) : 1.0f);
}

// The bombs come in slantwise along the plane's line: a roof or a wall beside
// the point would take them first. Looked at for the corners of their spread.
bool BombsFallClear(Engine::App& app, const AirStrikeTarget& target, Vec3 drop, float bomb) {
    const PlayerController* player =
        GameManager::Instance() ? GameManager::Instance()->Player.Get() : nullptr;
    if (!player) return false;
    const Vec3 heading = player->GetTransform().Right() + Vec3(0, -1, 0);
    const float spread = target.Radius - bomb;
    for (const Vec2 corner : {Vec2(0), Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
        const Vec3 aim = drop + Vec3(corner.x, 0, corner.y) * spread;
        const Vec3 from = aim - AirStrikeTarget::BombLead * heading;
        const auto hit =
            Engine::PhysicsWorld::Of(app).RayCast(from, heading, glm::length(aim - from) + 1,
                                                  NotZombieLayers, Engine::QueryTriggers::Ignore);
        if (hit && glm::distance(hit->Point, aim) > bomb) return false;
    }
    return true;
}

}  // namespace

std::optional<Vec3> Bot::PlanStrike(Engine::App& app, const Sight& sight, const ::Gun& gun) {
    const auto* designator = dynamic_cast<const AirStrikeGun*>(&gun);
    const AirStrikeTarget* target = AirStrikeTarget::Of(gun.Bullet.Get());
    const Level* level = World::CurrentLevel();
    const Engine::Camera* camera = Engine::CameraDirector::Of(app).MainCamera();
    if (!designator || !target || !level || !camera || target->BombCount <= 0) return std::nullopt;
    const float bomb = target->BombRadius();
    const float reach = (target->Radius - bomb) * std::sqrt(2.0f) + bomb;
    // From a press now: the lock, the plane's delay, the salvo's middle and end.
    const float lead = designator->Duration + target->StartDelay +
                       0.5f * target->Interval * static_cast<float>(target->BombCount);
    const float last =
        designator->Duration + target->StartDelay + target->Interval * target->BombCount;
    std::vector<std::pair<Zombie*, Vec3>> zombies;  // where each will stand at the salvo
    for (const auto& zombie : level->Zombies) {
        if (!zombie || !zombie->IsAlive()) continue;
        const Vec3 feet = zombie->GetTransform().Position();
        // Those under the last call's bombs are left to them.
        if (m_Frame < m_StrikeBusyUntil && Flat(feet, m_CalledPoint) < reach) continue;
        // It walks for the nearest hostage, as SecondsToBite reckons, until it is there.
        const float seconds = std::clamp(SecondsToBite(sight, *zombie), 0.0f, lead);
        zombies.emplace_back(zombie.Get(), feet + WalkOf(sight.HostageFeet, *zombie) * seconds);
    }
    const Vec3 eye = camera->GetTransform().Position();
    const Vec2 screen = Engine::Input::Of(app).ScreenSize();
    const uint32_t ground = static_cast<uint32_t>(
        LayerHelper::Or({Layer::Ground, Layer::Obstacle, Layer::Explosive, Layer::Destructible,
                         Layer::BulletAction, Layer::OilStain}));
    std::optional<Vec3> best;
    int bestCount = 0;
    for (const auto& [around, predicted] : zombies) {
        // The middle of those that will stand near this one.
        Vec3 sum(0);
        int count = 0;
        for (const auto& [other, at] : zombies)
            if (Flat(at, predicted) < GroupReach) {
                sum += at;
                ++count;
            }
        if (count < StrikeGroup || count <= bestCount) continue;
        const Vec3 point = sum / static_cast<float>(count);
        bool safe = true;
        for (const auto& [zombie, at] : zombies) {
            const bool inside = Flat(at, point) < GroupReach;
            // The group must not bite before the salvo ends; none outside it soon.
            const float bite = SecondsToBite(sight, *zombie);
            if ((inside && bite < last + BiteSpare) || (!inside && bite < UrgentOutsideSeconds))
                safe = false;
        }
        for (const Vec3 feet : sight.HostageFeet)
            if (Flat(feet, point) < reach + HostageSpare) safe = false;
        for (const Explosive* barrel : BarrelsOf(*level)) {
            const Vec3 at = barrel->GetTransform().Position();
            if (Flat(at, point) >= reach + barrel->Radius) continue;
            for (const Vec3 feet : sight.HostageFeet)
                if (Flat(feet, at) < barrel->Radius + HostageSpare) safe = false;
        }
        if (!safe || !BotSight::DirectionOf(*camera, screen, point)) continue;
        // The view must meet the ground there, not a wall or a roof's edge before it.
        const auto drop = Engine::PhysicsWorld::Of(app).RayCast(
            eye, point - eye, Engine::PhysicsWorld::MaxQueryDistance, ground,
            Engine::QueryTriggers::Ignore);
        if (!drop || Flat(drop->Point, point) > DropSpare ||
            !BombsFallClear(app, *target, drop->Point, bomb))
            continue;
        best = drop->Point;
        bestCount = count;
    }
    return best;
}

const ::Gun* Bot::StrikeWanted(Engine::App& app, const Sight& sight) {
    GunStatePanel* panel = GunStatePanel::Current();
    if (!panel) return nullptr;
    for (const auto& gun : panel->Guns())
        if (gun && gun->IsUnlocked && gun->GunType == GunType::AirStrike &&
            (m_StrikePoint || PlanStrike(app, sight, *gun)))
            return gun.Get();
    return nullptr;
}

void Bot::AimStrike(Engine::App& app, const Sight& sight, const ::Gun& gun) {
    const auto* designator = dynamic_cast<const AirStrikeGun*>(&gun);
    const Engine::Camera* camera = Engine::CameraDirector::Of(app).MainCamera();
    if (!designator || !camera) return;
    if (!m_StrikePoint) m_StrikePoint = PlanStrike(app, sight, gun);
    const auto direction =
        m_StrikePoint
            ? BotSight::DirectionOf(*camera, Engine::Input::Of(app).ScreenSize(), *m_StrikePoint)
            : std::nullopt;
    const bool locked = designator->Status() == AirStrikeGunStatus::LockOn;
    if (!direction || m_AimFrames > MaxStrikeFrames) {
        // Nothing to strike: a lift before the lock fires nothing; once locked,
        // the finger slides off first to break the lock.
        m_StrikePoint.reset();
        if (locked) {
            m_Pointer.x += Engine::Input::Of(app).Dpi();
            Engine::Input::Of(app).PointerMove(m_Pointer);
        } else {
            Lift(app, 2);
        }
        return;
    }
    const bool onPoint = glm::length(BotSight::Turn(sight.View, *direction)) <= HoldDegrees;
    if (locked && onPoint && CooledDown(app, gun)) {
        const AirStrikeTarget* target = AirStrikeTarget::Of(gun.Bullet.Get());
        const float seconds =
            target ? target->StartDelay + target->Interval * target->BombCount + 1 : 0;
        m_CalledPoint = *m_StrikePoint;
        m_StrikeBusyUntil = m_Frame + static_cast<uint64_t>(seconds * 60);
        m_StrikePoint.reset();
        Lift(app, 2);
        return;
    }
    // Small corrections keep the lock; the bot turns only while off the point.
    if (!onPoint) SteerTo(app, sight, *direction);
}

}  // namespace Brisklet
