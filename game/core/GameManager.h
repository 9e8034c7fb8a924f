#pragma once
// The game scene's coordinator: the game state, the running level, the level
// lists built from the catalogue and the remote configuration, the choice of a
// level for a level number (recurring and bonus levels included) and the coin
// balance, the ad pacing and rewarded-video flows (GameManagerAds.cpp), and the
// bridge to the shop catalogue: equipped items, gifts, prices (GameManagerShop.cpp).
// Everything else reaches it through Instance().

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Sequence.h"
#include "engine/nav/NavSurface.h"
#include "engine/render/Light.h"
#include "engine/services/Ads.h"
#include "game/config/LevelData.h"
#include "game/core/CrosshairRequests.h"
#include "game/core/GameTypes.h"
#include "game/levels/Level.h"
#include "game/levels/LevelProgressData.h"
#include "game/levels/LevelInfo.h"
#include "game/player/PlayerController.h"
#include "game/shop/ShopInventory.h"

namespace Engine {
class Template;
template <class T>
class ComponentType;
}  // namespace Engine

namespace Brisklet {

class LevelPassedPanel;

class GameManager : public Engine::Component {
public:
    // Where the catalogue is read from (a content path).
    std::string LevelInfoPath = "LevelInfo";
    Brisklet::LevelInfo LevelInfo;
    Engine::Handle<PlayerController> Player;
    Engine::Handle<Engine::Light> Light;
    // Levels are placed under this surface's object so that its rebuild sees them.
    Engine::Handle<Engine::NavSurface> NavigationSurface;
    // Where the shop catalogue and its skin materials are read from (content
    // paths); an empty catalogue path means a scene without a shop.
    std::string ShopInventoryPath;
    std::string ShopMaterialsPath;
    Brisklet::ShopInventory ShopInventory;

    Engine::Handle<Level> CurrentLevel;
    bool FirstUpdate = true;
    int32_t CoinCount = 0;
    // Seconds of play since the last interstitial.
    float AdTimer = 0;
    int32_t LastInterstatialShownLevel = -5;
    // Rewarded videos count as ready whatever the service says (an authoring switch).
    bool SimulatedRewardVideoReady = false;
    GameOverReason LastGameOverReason = GameOverReason::HostageDead;

    Engine::Event<Brisklet::GameState> GameStateChanged;
    Engine::Event<> LevelLoaded;
    Engine::Event<> OnCoinUpdated;
    // A rewarded video failed or was skipped: nothing was granted.
    Engine::Event<> RewardFailed;

    static inline float WatchAndRewardCoinMultiplier = 2;
    static inline int32_t UnlockRandomPrice = 600;
    static inline int32_t GiftBoxStart = 5;
    static inline int32_t GiftBoxFrequency = 5;

    static void Describe(Engine::ComponentType<GameManager>& type);
    static GameManager* Instance() { return m_Instance; }

    // Created before everything else in its scene.
    int CreationOrder() const override { return -1000; }

    // The aiming code's old sensitivity mode is retired.
    bool IsOldSensivityActive() const { return false; }

    Brisklet::GameState GameState() const { return m_GameState; }
    // Runs the state's effects on every assignment, also of the state already held.
    void SetGameState(Brisklet::GameState state);

    // The go-to sequence: loads the level for levelNumber after the next physics step.
    void GoTo(int32_t levelNumber, int32_t preferredLevelIndex, bool setPlayState);
    // Plays the level template at a content path, in or outside the catalogue,
    // under the current level number. A path that names no level template is an
    // error and the level in play stays.
    void GoToPath(const std::string& path);
    void ProgressGame();
    void GameOver(GameOverReason reason);
    void Restart();
    // Run by the level on itself: passes the level after delay seconds if still playing.
    static Engine::Sequence CompleteLevelWithDelay(float delay);
    void CarLevelSkip();

    // Ignored when the balance would go negative.
    void UpdateCoinsDiff(int32_t coinDiff, bool updateRegistry);
    void UpdateCoins(int32_t coins, bool updateRegistry);

    int32_t GetLevelIndex(int32_t levelNumber);
    bool GetBonusLevelIndex(int32_t levelNumber, int32_t& carLevelIndex) const;
    bool IsBonusLevelsAvailable() const { return GetBonusLevelInterval() > 0; }
    int32_t GetBonusLevelInterval() const;
    int32_t GetBonusLevelStart() const;
    std::string GetBonusLevelSet() const;
    bool IsLevelProgressBarActive() const;
    // Level-progress bar (GameManagerProgress.cpp): the marks, built once at
    // creation, and the window of ten levels around levelNo.
    void CreateLevelProgressData();
    SubLevelProgressData GetSubLevelProgress(int32_t levelNo) const;
    int32_t GetMoneyBubbleBounty() const;
    Engine::Quat GetArmRotation() const;
    void ClearArmRotation();

    // The crosshair requests of the player, the reloads and the level modes.
    CrosshairRequests& Crosshair() { return m_Crosshair; }
    void OpenCrosshair() { m_Crosshair.OpenCrosshair(); }
    void CloseCrosshair(bool force) { m_Crosshair.CloseCrosshair(force); }
    void OpenCrosshairBunker() { m_Crosshair.OpenCrosshairBunker(); }
    void CloseCrosshairBunker(bool force) { m_Crosshair.CloseCrosshairBunker(force); }
    void CancelCloseCrosshair() { m_Crosshair.CancelCloseCrosshair(); }

    const std::vector<std::string>& ActiveLevels() const { return m_ActiveLevels; }

    // Ads. An interstitial shows only when the pacing allows one and one is
    // ready; the placement names the moment in the trace.
    void ShowInterstitial(std::string_view placement = "Interstitial");
    void ConsiderInterstitialShown() { ResetAdConditions(); }
    bool IsIntersititialBeforeLevelEnd() const { return m_IntersititialBeforeLevelEnd; }
    bool IsGameOverInterActive() const { return m_GameOverInterActive; }
    void SetBannerVisible(bool visible);
    bool IsRewardedVideoReady() const { return SimulatedRewardVideoReady || m_RewardedReady; }
    // The rewarded videos, one per reward; each does nothing while none is ready.
    void WatchRewardedAndSkip() { PlayRewardedVideo(RewardReason::SkipLevel); }
    void WatchRewardedAndGet3x() { PlayRewardedVideo(RewardReason::CoinReward3x); }
    void WatchRewardedAndGift() { PlayRewardedVideo(RewardReason::GiftReward); }
    void WatchRewardedGetCoin() { PlayRewardedVideo(RewardReason::WatchAndGetCoin); }
    void WatchRewardedAndContinueLevel() { PlayRewardedVideo(RewardReason::ContinueLevel); }
    void WatchRewardedAndGetSpinX() { PlayRewardedVideo(RewardReason::SpinReward); }
    void PlayRewardedVideo(RewardReason reason);
    // Whether the level-passed screen opens the shop by itself: the remote
    // "shopAutoOpen" is on, it never did before, and the coins cover the unlock price.
    bool IsShopAutoOpen() const;
    // The shop bridge (GameManagerShop.cpp). Items are found by UniqueName; at
    // most one item is equipped per type. Equipping changes only memory until
    // SaveCurrentlyEquippedItemsToRegistry. In shop mode the item's preview
    // model replaces the one on the shop's showcase stand.
    void EquipShopItem(const ShopItem& shopItem, bool shopMode);
    // No effect for a name the catalogue lacks.
    void EquipShopItem(std::string_view uniqueName, bool shopMode);
    const ShopItem* GetShopItem(std::string_view uniqueName) const;
    void SaveCurrentlyEquippedItemsToRegistry();
    const ShopItem* GetEquippedShopItemByType(ShopItemType itemType) const;
    const ShopItem* GetEquippedShopItemByCategory(ShopItemCategory category) const;
    // None for a gun's type while that gun unlocks at level 0 or below (never in the shop).
    const CategorySubTab* GetShopSubTab(ShopItemType itemType) const;
    // The gun's unlock level, or -1 for a type without a gun.
    int32_t GetUnlockLevel(ShopItemType itemType) const;
    // Throws std::invalid_argument "Gun type is undefined" for a value that is no gun.
    static ShopItemType GetShopItemFromGunType(GunType gunType);
    // WeaponSniper for a value that is no gun.
    static ShopItemType ConvertGunTypeToShop(GunType gunType, bool crosshair);
    static std::optional<GunType> GetGunTypeFromShopItem(ShopItemType shopItem);
    // The character types met in the levels up to the current level number.
    std::vector<ShopItemType> GetAvailableCharacters() const;
    // Draws a random item not owned yet, of a character met or an unlocked gun;
    // owns and equips it and saves. None when nothing is left to give.
    // The chests' and the gun room's way to a gift.
    const ShopItem* GetGiftBoxItem();
    // Gun room (GameManagerGunRoom.cpp): places the rack's guns at scene start.
    void InitGunRoom();
    // The first material of the skin equipped for a gun; empty without one.
    std::string GunSkinMaterial(GunType gunType) const;
    const ShopItem* LastReceivedGift() const { return m_LastReceivedGift; }
    void SetLastReceivedGift(const ShopItem* item) { m_LastReceivedGift = item; }
    int32_t InitiallyOwnedShopItemCount() const { return m_InitiallyOwnedShopItemCount; }
    // The random unlock's price: the base plus the remote increase for every
    // owned item beyond the initially owned ones.
    int32_t GetUnlockRandomPrice() const;
    bool CoinEnoughToUnlock() const;

    // Coins the watch-for-coins video grants.
    int32_t GetWatchAndRewardCoinPrice() const;
    // The banner's height in pixels: 64 density-independent pixels at a whole scale.
    static float GetBannerHeight(float dpi);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    // The shop bridge (GameManagerShop.cpp).
    void LoadShopInventory();
    void InitializeShop();

    // Ads (GameManagerAds.cpp).
    void SubscribeAds();
    void UnsubscribeAds();
    void ReadAdConfig();
    void LoadBanner();
    void OnHarbendAdsInitialized(const std::string& adUnitId);
    void OnBannerLoaded(const std::string& bannerId);
    void OnRewardResult(Engine::RewardedResult result);
    // The time pacing starts again from the close; the level pacing keeps the
    // level the interstitial was shown at, which the pass has moved on since.
    void OnInterstitialClosed();
    void ResetAdConditions();
    void RefreshRewardedReady();
    void GrantReward(RewardReason reason);
    // The driving level's car panel takes a watched continue video.
    void ContinueCarLevel();
    // Draws a gift and opens the chest step's chest with it.
    void GrantGift(Brisklet::LevelPassedPanel* passed);

    Engine::Sequence GoToSequence(int32_t levelNumber, int32_t preferredLevelIndex,
                                  bool setPlayState);
    Engine::Sequence GoToPathSequence(std::string path,
                                      std::shared_ptr<const Engine::Template> level);
    Engine::Sequence RestartSequence();
    // Places a level template as the current level, under the navigation surface.
    Level* PlaceLevel(const Engine::Template& levelTemplate);
    void AnnounceLevel(int32_t levelNumber, const std::string& path, bool carLoad,
                       bool setPlayState);
    void LoadLevelInfo();
    void LoadLevels();
    // The remote set name when the catalogue has such a set; otherwise, logged, the fallback.
    std::string CatalogueSet(const std::optional<std::string>& remote, const char* fallback,
                             const char* key) const;
    void ReadRemoteConfig();
    void OnRemoteConfigReady();
    void SettleStartingGun();
    // Of the guns ordered by unlock level, the last unlocked one that passes accept.
    template <class Accept>
    void SelectLastUnlockedGun(Accept accept);
    std::shared_ptr<const Engine::Template> FindLevelTemplate(const std::string& path);
    void DestroyCurrentLevel(bool immediately);
    // Numbers past the active list play recurring levels.
    bool IsRecurringLevelNumber(int32_t levelNumber) const;
    // The stored recurring index for levelNumber, or -1 when there is none to resume.
    int32_t StoredRecurringIndex(int32_t levelNumber) const;

    Brisklet::GameState m_GameState = Brisklet::GameState::MainMenu;
    static inline GameManager* m_Instance = nullptr;
    std::vector<std::string> m_ActiveLevels;
    std::vector<std::string> m_BonusLevels;
    std::unordered_map<std::string, std::shared_ptr<const Engine::Template>> m_LevelTemplateCache;
    std::vector<int32_t> m_RecurringLevels;
    std::optional<LevelData> m_LevelData;
    Engine::Quat _topDownArmRotation;
    Engine::Quat _plainArmRotation;
    Engine::Subscription m_RemoteConfigSubscription;
    Engine::SequenceHandle m_GoToSequence;
    // A level destroyed at the end of the frame, until it is gone.
    Engine::Handle<Level> m_LeavingLevel;
    CrosshairRequests m_Crosshair{*this};
    LevelProgressData m_LevelProgressData;

    bool m_RewardedReady = false;
    bool m_BannerLoadInitiated = false;
    int32_t m_InterstitialStartLevel = 2;
    int32_t m_InterstitialIntervalSeconds = 30;
    bool m_IntersititialBeforeLevelEnd = true;
    int32_t m_IntersititialLevelInterval = 0;
    bool m_IntersititialTickRealtime = false;
    double m_LastInterstatialShownRealTime = -5;
    RewardReason m_RewardReason = RewardReason::None;
    bool m_BannerEnabled = true;
    bool m_GameOverInterActive = false;
    Engine::Subscription m_AdsInitializedSubscription;
    Engine::Subscription m_BannerLoadedSubscription;
    Engine::Subscription m_RewardResultSubscription;
    Engine::Subscription m_InterstitialClosedSubscription;

    std::unordered_map<std::string, const ShopItem*> m_ShopItems;
    std::unordered_map<ShopItemType, const CategorySubTab*> m_ShopSubTabs;
    std::unordered_map<ShopItemType, const ShopItem*> m_EquippedItems;
    int32_t m_InitiallyOwnedShopItemCount = 0;
    const ShopItem* m_LastReceivedGift = nullptr;
};

}  // namespace Brisklet
