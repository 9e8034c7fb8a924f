/*
 * Lights the red dot by sweeping a thin sphere from the player's bullet origin each frame, and
 * applies a new picture and tint to the crosshair. The dot starts hidden and then follows the
 * sweep's result.
 */
#include "game/player/CrosshairPanel.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Image.h"
#include "game/core/GameManager.h"
#include "game/core/LayerHelper.h"

namespace Brisklet {
namespace {
constexpr float ProbeRadius = 0.04f;
}

void CrosshairPanel::OnCreate() {
    if (RedDot) RedDot->GetObject().SetActive(false);
}

void CrosshairPanel::OnFrame() {
    // Each early return leaves the dot as the last sweep set it; turning the flag off does not
    // hide a lit dot.
    if (!IsRedDotEnabled || !RedDot) return;
    GameManager* game = GameManager::Instance();
    PlayerController* player = game ? game->Player.Get() : nullptr;
    if (!player || !player->BulletOrigin) return;
    // The zombie layer only: a zombie behind a wall lights the dot too.
    const Engine::Transform& origin = player->BulletOrigin->GetTransform();
    const bool hit = Engine::PhysicsWorld::Of(GetApp()).SphereCastAny(
        origin.Position(), ProbeRadius, origin.Forward(), Engine::PhysicsWorld::MaxQueryDistance,
        static_cast<uint32_t>(LayerHelper::Or({Layer::Zombie})), Engine::QueryTriggers::Ignore);
    RedDot->GetObject().SetActive(hit);
}

void CrosshairPanel::SetCrosshairInternal(const std::string& sprite,
                                          std::optional<Engine::Color> color,
                                          std::optional<Engine::Vec2> /*size*/) {
    if (!CrosshairImage) return;
    CrosshairImage->Sprite = sprite;
    // Without a colour the image keeps the tint it already has.
    if (color) CrosshairImage->Tint = *color;
}

}  // namespace Brisklet
