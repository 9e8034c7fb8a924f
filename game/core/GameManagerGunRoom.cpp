// GameManager's share of the gun room: the room's guns are placed once the
// equipped items are known, and a rack gun shows the skin its gun wears.

#include "game/core/GameManager.h"
#include "game/shop/GunRoom.h"

namespace Brisklet {

void GameManager::InitGunRoom() {
    if (GunRoom* room = GunRoom::Instance()) room->Init();
}

std::string GameManager::GunSkinMaterial(GunType gunType) const {
    const ShopItem* skin = GetEquippedShopItemByType(GetShopItemFromGunType(gunType));
    return skin && !skin->Materials.empty() ? skin->Materials.front() : std::string();
}

}  // namespace Brisklet
