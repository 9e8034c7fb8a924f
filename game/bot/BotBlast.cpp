// The bot's rocket launcher: where one rocket's blast takes out a group of
// zombies, or one that hides behind a hostage, with no hostage inside it.

#include <algorithm>
#include <array>
#include <limits>

#include <glm/geometric.hpp>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraDirector.h"
#include "engine/content/Template.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/bot/Bot.h"
#include "game/core/GameManager.h"
#include "game/levels/Level.h"
#include "game/player/Gun.h"
#include "game/player/PlayerController.h"
#include "game/player/RocketBullet.h"
#include "game/world/Hostage.h"
#include "game/world/WorldLinks.h"
#include "game/world/Zombie.h"
#include "game/world/props/Explosive.h"

namespace Brisklet {
namespace {

using Engine::Vec2;
using Engine::Vec3;

// A hostage must stand this many metres beyond the blast's reach, and is this tall.
constexpr float HostageBlastSpare = 1.0f;
constexpr float HostageTall = 1.8f;
// Zombies count in a blast within this share of its radius (they walk while it flies).
constexpr float GroupShare = 0.8f;
// Metres kept between a hostage's body and the rocket's way.
constexpr float PathSpare = 0.75f;
// Metres a zombie may walk into the rocket's way while it flies.
constexpr float StrayReach = 1.5f;
// Seconds from biting at which a zombie outside the blast goes first.
constexpr float UrgentOutsideSeconds = 5;
// A group is this many zombies.
constexpr int GroupSize = 2;
// Ground around a zombie to aim at, in halves of the blast radius.
constexpr std::array GroundOffsets = {Vec2(1, 0),        Vec2(-1, 0),       Vec2(0, 1),
                                      Vec2(0, -1),       Vec2(0.7f, 0.7f),  Vec2(-0.7f, 0.7f),
                                      Vec2(0.7f, -0.7f), Vec2(-0.7f, -0.7f)};
// Degrees between the crosshair and the blast point at which the rocket leaves.
constexpr float RocketFireDegrees = 0.3f;
// Frames the launcher waits for a group before it takes any zombie.
constexpr int GroupWaitFrames = 120;
// Degrees above the view a rocket with nowhere to go is turned towards, a frame at a time.
constexpr float SkyDegrees = 3;
// Degrees kept between the rocket's line and a hostage.
constexpr float RocketHostageSpare = 0.3f;

float DistanceToBody(Vec3 point, Vec3 feet) {
    const float height = std::clamp(point.y - feet.y, 0.0f, HostageTall);
    return glm::distance(point, feet + Vec3(0, height, 0));
}

Vec3 TorsoOf(const Zombie& zombie) {
    const Engine::Object* torso = zombie.GetObject().Find("Torso");
    if (!torso) return zombie.GetTransform().Position() + Vec3(0, 1.2f, 0);
    const Engine::Transform& transform = torso->GetTransform();
    return transform.Position() + transform.Rotation() * Vec3(0, 0.3f, 0);
}

}  // namespace

Vec3 Bot::MuzzleOf(const Engine::Camera& camera, const ::Gun& launcher) {
    // Where the rockets leave from, seen from the camera while the guns are at
    // rest (not mid-switch); until then, the camera itself.
    const GameManager* game = GameManager::Instance();
    const PlayerController* player = game ? game->Player.Get() : nullptr;
    const Engine::Transform& view = camera.GetTransform();
    const Engine::Object* origin = launcher.IsOverrideBulletOrigin && launcher.BulletOrigin
                                       ? launcher.BulletOrigin.Get()
                                       : (player ? player->BulletOrigin.Get() : nullptr);
    if (origin && player && !player->IsSleeping)
        m_MuzzleOffset = view.InverseTransformPoint(origin->GetTransform().Position());
    return view.TransformPoint(m_MuzzleOffset);
}

const RocketBullet* Bot::RocketOf(const ::Gun& gun) {
    const Engine::Template* bullet = gun.Bullet.Get();
    const Engine::TemplateNode* root = bullet ? bullet->Root() : nullptr;
    const Engine::TemplateComponent* rocket = root ? root->FindComponent("RocketBullet") : nullptr;
    return rocket ? rocket->Authored<RocketBullet>() : nullptr;
}

std::optional<Vec3> Bot::SafeBurst(Engine::App& app, const Sight& sight, const RocketBullet& rocket,
                                   Vec3 eye, Vec3 muzzle, Vec3 towards) const {
    const Level* level = World::CurrentLevel();
    if (!level) return std::nullopt;
    // The rocket turns towards whatever the screen shows first along the line,
    // then flies there from the launcher and bursts on the first thing in its way.
    Engine::PhysicsWorld& physics = Engine::PhysicsWorld::Of(app);
    const auto seen = physics.SphereCast(eye, RocketBullet::SweepRadius, towards,
                                         Engine::PhysicsWorld::MaxQueryDistance, Engine::AllLayers,
                                         Engine::QueryTriggers::Ignore);
    if (!seen) return std::nullopt;
    const auto impact = physics.SphereCast(muzzle, RocketBullet::SweepRadius, seen->Point - muzzle,
                                           Engine::PhysicsWorld::MaxQueryDistance,
                                           Engine::AllLayers, Engine::QueryTriggers::Ignore);
    const Vec3 point = impact ? impact->Point : seen->Point;
    const auto direction = BotSight::DirectionOf(*Engine::CameraDirector::Of(app).MainCamera(),
                                                 Engine::Input::Of(app).ScreenSize(), point);
    if (!direction || BotSight::Covered(sight.Hostages, *direction, RocketHostageSpare,
                                        glm::distance(eye, point) + 1))
        return std::nullopt;
    for (const auto& hostage : level->Hostages) {
        if (!hostage || !hostage->IsAlive()) continue;
        const Vec3 feet = hostage->GetTransform().Position();
        // None inside the blast, and none brushed by the rocket on its way.
        if (DistanceToBody(point, feet) < rocket.Radius + HostageBlastSpare) return std::nullopt;
        for (float height = 0; height <= HostageTall; height += HostageTall / 3)
            if (Engine::DistanceToSegment(feet + Vec3(0, height, 0), muzzle, point) < PathSpare)
                return std::nullopt;
    }
    // A barrel inside the blast would carry it on to the hostages near it.
    for (const Explosive* barrel : BarrelsOf(*level)) {
        const Vec3 at = barrel->GetTransform().Position();
        if (glm::distance(at, point) >= rocket.Radius + HostageBlastSpare) continue;
        for (const auto& hostage : level->Hostages)
            if (hostage && hostage->IsAlive() &&
                DistanceToBody(at, hostage->GetTransform().Position()) <
                    barrel->Radius + HostageBlastSpare)
                return std::nullopt;
    }
    // A zombie near a hostage that may walk into the rocket's way on its flight
    // would burst it there.
    for (const auto& zombie : level->Zombies) {
        if (!zombie || !zombie->IsAlive()) continue;
        const Vec3 torso = TorsoOf(*zombie);
        const bool nearHostage = std::ranges::any_of(level->Hostages, [&](const auto& hostage) {
            return hostage && hostage->IsAlive() &&
                   DistanceToBody(torso, hostage->GetTransform().Position()) <
                       rocket.Radius + HostageBlastSpare + StrayReach;
        });
        if (nearHostage && Engine::DistanceToSegment(torso, muzzle, point) < StrayReach)
            return std::nullopt;
    }
    return point;
}

std::optional<Bot::Blast> Bot::PlanBlast(Engine::App& app, const Sight& sight,
                                         const ::Gun& launcher, const RocketBullet& rocket,
                                         bool anyZombie) {
    const Level* level = World::CurrentLevel();
    const Engine::Camera* camera = Engine::CameraDirector::Of(app).MainCamera();
    if (!level || !camera) return std::nullopt;
    const Vec2 screen = Engine::Input::Of(app).ScreenSize();
    const Vec3 eye = camera->GetTransform().Position();
    const Vec3 muzzle = MuzzleOf(*camera, launcher);
    std::vector<Zombie*> zombies;
    for (const auto& zombie : level->Zombies)
        if (zombie && zombie->IsAlive()) zombies.push_back(zombie.Get());
    std::optional<Blast> best;
    float bestScore = std::numeric_limits<float>::lowest();
    const auto consider = [&](Zombie& target, Vec3 aim, bool hidden) {
        const auto direction = BotSight::DirectionOf(*camera, screen, aim);
        if (!direction) return;
        const auto burst = SafeBurst(app, sight, rocket, eye, muzzle, aim - eye);
        if (!burst) return;
        const Vec3 point = *burst;
        const float distance = glm::distance(eye, point);
        const auto inside = std::ranges::count_if(zombies, [&](const Zombie* zombie) {
            return glm::distance(TorsoOf(*zombie), point) < rocket.Radius * GroupShare;
        });
        const bool helps = inside >= GroupSize || (inside >= 1 && (hidden || anyZombie));
        if (!helps) return;
        // No rocket while a zombie outside it is about to bite: that one goes first.
        for (const Zombie* zombie : zombies)
            if (glm::distance(TorsoOf(*zombie), point) >= rocket.Radius * GroupShare &&
                SecondsToBite(sight, *zombie) < UrgentOutsideSeconds)
                return;
        // More zombies first, then the one in hand, then the nearer point.
        const float score = static_cast<float>(inside) * 10 + (&target == m_Target.Get() ? 5 : 0) -
                            distance * 0.01f;
        if (score <= bestScore) return;
        bestScore = score;
        best = Blast{&target, *direction, distance};
    };
    for (Zombie* zombie : zombies) {
        Zombie& target = *zombie;
        const bool hidden = !MarkOf(app, sight, target);
        if (!hidden) consider(target, TorsoOf(target), false);
        const Vec3 feet = target.GetTransform().Position();
        for (Vec2 offset : GroundOffsets)
            consider(target, feet + Vec3(offset.x, 0, offset.y) * (rocket.Radius * 0.5f), hidden);
    }
    return best;
}

void Bot::AimRocket(Engine::App& app, const Sight& sight, const ::Gun& gun,
                    const RocketBullet& rocket) {
    // Long without a group, any zombie the blast can reach without a hostage will do.
    const auto blast = PlanBlast(app, sight, gun, rocket, m_AimFrames > GroupWaitFrames);
    if (!blast) {
        // Nothing the blast may take. Letting go before the launcher is ready
        // fires nothing; after, the rocket goes into the empty sky.
        if (!CooledDown(app, gun)) {
            Lift(app, 2);
        } else if (m_AimFrames > GroupWaitFrames) {
            const Vec2 sky = sight.View + Vec2(0, SkyDegrees);
            const Engine::Camera* camera = Engine::CameraDirector::Of(app).MainCamera();
            const Engine::Ray ray = camera->ScreenPointToRay(
                Engine::Input::Of(app).ScreenSize() * 0.5f, Engine::Input::Of(app).ScreenSize());
            if (!Engine::PhysicsWorld::Of(app).SphereCast(
                    ray.Origin, RocketBullet::SweepRadius, ray.Direction,
                    Engine::PhysicsWorld::MaxQueryDistance, Engine::AllLayers,
                    Engine::QueryTriggers::Ignore)) {
                Lift(app, 2);
                return;
            }
            SteerTo(app, sight, sky);
        }
        return;
    }
    if (blast->Target != m_Target.Get()) NoteTarget(app, *blast->Target);
    const bool onTarget =
        glm::length(BotSight::Turn(sight.View, blast->Direction)) <= RocketFireDegrees;
    // The rocket leaves along the crosshair, not along the plan: that line must be safe too.
    const Engine::Camera* camera = Engine::CameraDirector::Of(app).MainCamera();
    const Engine::Transform& view = camera->GetTransform();
    if (onTarget && CooledDown(app, gun) &&
        SafeBurst(app, sight, rocket, view.Position(), MuzzleOf(*camera, gun), view.Forward())) {
        Lift(app, 2);
        return;
    }
    SteerTo(app, sight, blast->Direction);
}

}  // namespace Brisklet
