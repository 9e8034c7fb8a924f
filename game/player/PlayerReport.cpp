/*
 * Flattens the player's current aim, limits, gun and reload state into keys of the caller's JSON
 * event, in one pass that changes nothing on the player.
 */
#include "game/player/PlayerReport.h"

#include "game/core/GameManager.h"
#include "game/player/GunTypeNames.h"

namespace Brisklet {
void ReportPlayer(nlohmann::json& event) {
    const GameManager* game = GameManager::Instance();
    const PlayerController* player = game ? game->Player.Get() : nullptr;
    if (!player) return;
    const Engine::Vec2 aim = player->AimAngles();
    const Engine::Vec2 yawBounds = player->CamEulerBoundY();
    const Engine::Vec2 pitchBounds = player->CamEulerBoundX();
    const Gun* gun = player->CurrentGun();
    event["yaw"] = aim.y;
    event["pitch"] = aim.x;
    event["minYaw"] = yawBounds.x;
    event["maxYaw"] = yawBounds.y;
    event["minPitch"] = pitchBounds.x;
    event["maxPitch"] = pitchBounds.y;
    event["gun"] = gun ? nlohmann::json(GunTypeName(gun->GunType)) : nullptr;
    // A gun without a magazine reports null rather than a number, so 0 can only mean a magazine
    // that is empty.
    event["magazine"] =
        gun && gun->HasMagazine ? nlohmann::json(gun->MagazineBulletCount) : nullptr;
    event["crosshair"] = ToString(player->CrosshairStatus());
    event["reloading"] = player->IsReloading;
}

}  // namespace Brisklet
