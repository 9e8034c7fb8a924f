// The bot on bunker levels: it lines the bullet's path up with a mark on the
// followed truck by sliding the scope and fires on the lift.

#include <algorithm>
#include <optional>

#include <glm/geometric.hpp>

#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "game/bot/Bot.h"
#include "game/core/GameManager.h"
#include "game/modes/BunkerLevel.h"
#include "game/player/Gun.h"
#include "game/player/PlayerController.h"
#include "game/world/Zombie.h"
#include "game/world/ZombieLimb.h"
#include "game/world/trucks/Truck.h"
#include "game/world/trucks/TruckWheel.h"

namespace Brisklet {
namespace {

using Engine::Vec2;
using Engine::Vec3;

// The slide per inch of drag is this share of the aim factor (metres), the
// other way round from the drag.
constexpr float SlidePerAim = -0.2f;
// Metres: the slide counts as settled below this much a frame, and a mark as
// lined up this close; smaller slides are not worth a drag.
constexpr float SettledStep = 0.002f;
constexpr float TyreTolerance = 0.12f;
constexpr float HeadTolerance = 0.06f;
constexpr float LeastSlide = 0.005f;

PlayerController* BunkerPlayer() {
    GameManager* game = GameManager::Instance();
    return game ? game->Player.Get() : nullptr;
}

bool TyreLeft(const TruckWheel& wheel) {
    if (wheel.Healthy && wheel.Healthy->ActiveSelf()) return true;
    return wheel.Broken && wheel.Broken->ActiveSelf() && wheel.Broken->Parent() &&
           wheel.Broken->IsChildOf(*wheel.GetObject().Parent());
}

// Where the bullet line from `origin` along `forward` would pass the mark's depth
// when the player stood `slide` further across: the slide that puts it on the mark.
Vec2 SlideOnto(Vec3 origin, Vec3 forward, Vec3 mark) {
    if (std::abs(forward.z) < 1e-4f) return Vec2(0);
    const float along = (mark.z - origin.z) / forward.z;
    const Vec3 passes = origin + forward * along;
    return {mark.x - passes.x, mark.y - passes.y};
}

}  // namespace

std::optional<Vec3> Bot::BunkerMark(const BunkerLevel& bunker) const {
    const Truck* truck = bunker.Truck.Get();
    const PlayerController* player = BunkerPlayer();
    if (!truck || !player) return std::nullopt;
    const Vec3 eye = player->GetTransform().Position();
    auto nearest = [&](Vec3 a, Vec3 b) { return glm::distance(a, eye) < glm::distance(b, eye); };
    std::optional<Vec3> mark;
    // Two tyres off crash the truck; after that its riders, until it stops.
    if (!truck->IsCrashed())
        for (const auto& wheel : truck->Wheels())
            if (wheel && TyreLeft(*wheel)) {
                const Vec3 at = wheel->GetTransform().Position();
                if (!mark || nearest(at, *mark)) mark = at;
            }
    if (mark) return mark;
    for (const auto& rider : truck->Riders()) {
        if (!rider || !rider->IsAlive()) continue;
        const Engine::Object* head = rider->GetObject().Find("Head");
        const Vec3 at = head ? head->GetTransform().Position() : rider->GetTransform().Position();
        if (!mark || nearest(at, *mark)) mark = at;
    }
    return mark;
}

void Bot::PlayBunker(Engine::App& app, const BunkerLevel& bunker) {
    PlayerController* player = BunkerPlayer();
    const ::Gun* gun = player ? player->CurrentGun() : nullptr;
    if (!gun || !player->BulletOrigin) return;
    const Vec3 position = player->GetTransform().Position();
    const bool settled = glm::length(Vec2(position - m_LastPlayerPosition)) < SettledStep;
    m_LastPlayerPosition = position;
    // The scope is shut through the intro and the reloads: nothing to aim with.
    if (player->CrosshairStatus() != CrosshairStatus::Opened || player->IsReloading ||
        player->IsSleeping) {
        if (m_Down) Lift(app, 0);
        return;
    }
    if (m_Wait > 0) {
        --m_Wait;
        return;
    }
    const auto mark = BunkerMark(bunker);
    if (!mark) {
        if (m_Down) Lift(app, 0);
        return;
    }
    if (!m_Down) {
        Press(app);
        m_SlideAim = Vec2(position);
        return;
    }
    const Engine::Transform& origin = player->BulletOrigin->GetTransform();
    const Vec2 needed = SlideOnto(origin.Position(), origin.Forward(), *mark);
    // Once the view has stopped sliding, it stands where the drags took it.
    if (settled) m_SlideAim = Vec2(position);
    const Vec2 extra = Vec2(position) + needed - m_SlideAim;
    if (glm::length(extra) > LeastSlide) {
        Engine::Input& input = Engine::Input::Of(app);
        const float factor = player->AimFactor();
        if (!(factor > 0)) return;
        // Right slides left; up slides down (the screen's y grows downwards).
        m_Pointer += Vec2(extra.x, -extra.y) * input.Dpi() / (factor * SlidePerAim);
        input.PointerMove(m_Pointer);
        m_SlideAim += extra;
        return;
    }
    // Fired once the view is nearly there: the rest of the slide is within the mark.
    const float tolerance = bunker.Truck->IsCrashed() ? HeadTolerance : TyreTolerance;
    const float owed = glm::length(m_SlideAim - Vec2(position));
    if (glm::length(needed) < tolerance && owed < tolerance / 2 && CooledDown(app, *gun))
        Lift(app, 2);
}

}  // namespace Brisklet
