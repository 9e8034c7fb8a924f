// LevelPassedPanel's progress queries: the chest and gun status for the
// registry's level number at the moment of the call, and the remote settings
// that pace the chest designs and the gun room's automatic opening.

#include "game/config/Config.h"
#include "game/config/Registry.h"
#include "game/core/GameManager.h"
#include "game/player/Gun.h"
#include "game/ui/LevelPassedPanel.h"

namespace Brisklet {

// A missing game or player gives an empty list, and null guns are skipped, so the status functions
// called below must accept a list without entries. The list is built afresh on each call and so
// reflects the unlock flags at that moment.
std::vector<GunProgressEntry> LevelPassedPanel::GunProgressEntries() {
    std::vector<GunProgressEntry> entries;
    const GameManager* game = GameManager::Instance();
    if (!game || !game->Player) return entries;
    for (const Gun* gun : game->Player->GetGuns())
        if (gun) entries.push_back({gun->GunType, gun->UnlockLevel, gun->IsUnlocked});
    return entries;
}

// A missing, zero or negative setting switches the gun room off. GunRoomInterval replaces only a
// missing value with 10 and passes a configured 0 through, so this check has to come before any
// division by the interval.
bool LevelPassedPanel::IsGunRoomAvailable() {
    const auto value = Config::Instance().GetGunRoomInterval();
    return value && *value > 0;
}

int32_t LevelPassedPanel::GunRoomInterval() {
    return Config::Instance().GetGunRoomInterval().value_or(10);
}

int32_t LevelPassedPanel::ChestSkinInterval() {
    return Config::Instance().GetGiftBoxSkinInterval().value_or(999);
}

ChestOpenStatus LevelPassedPanel::GetChestOpenStatus() const {
    return Brisklet::GetChestOpenStatus(Registry::CurrentLevelNo(), GameManager::GiftBoxStart,
                                        GameManager::GiftBoxFrequency, ChestSkinInterval(),
                                        static_cast<int32_t>(Chests.size()));
}

bool LevelPassedPanel::IsChestOpen() const {
    return GetChestOpenStatus().IsFull();
}

const ChestItem* LevelPassedPanel::ChestDesign(const ChestOpenStatus& status) const {
    // An index outside the list, which includes every index when Chests is empty, gives null
    // instead of reading past the end. The pointer returned otherwise points into Chests and is
    // valid only until that vector changes.
    if (status.ChestIndex < 0 || status.ChestIndex >= static_cast<int32_t>(Chests.size()))
        return nullptr;
    return &Chests[static_cast<std::size_t>(status.ChestIndex)];
}

GunUnlockStatus LevelPassedPanel::GetGunUnlockStatus() const {
    return Brisklet::GetGunUnlockStatus(GunProgressEntries(), Registry::CurrentLevelNo());
}

bool LevelPassedPanel::IsGunUnlocked() const {
    return Brisklet::IsGunUnlocked(GunProgressEntries(), Registry::CurrentLevelNo());
}

bool LevelPassedPanel::IsGunRoomAvailableForCurrentLevel() const {
    if (!IsGunRoomAvailable()) return false;
    // The level is widened to 64 bits before 1 is subtracted, so the subtraction cannot overflow.
    // With an interval of 10, level numbers 1, 11 and 21 leave a remainder of 0 and pass.
    if ((static_cast<int64_t>(Registry::CurrentLevelNo()) - 1) % GunRoomInterval() != 0)
        return false;
    const GunUnlockStatus status = GetGunUnlockStatus();
    return status.NextLocked && status.TargetPercentage != 1.0f;
}

}  // namespace Brisklet
