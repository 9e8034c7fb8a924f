/*
 * Runs the game flow: it holds the game state, picks and loads levels, settles the gun in use and
 * keeps the coin balance. OnCreate reads the configuration and the catalogue and builds the level
 * lists; the first frame loads the saved level. ProgressGame, GameOver and Restart move the game
 * on, and levels are loaded by GoTo or GoToPath, whose sequences remove the old level, wait a
 * physics step, place the new one and announce it. The current level number lives in the Registry,
 * while the level lists and the pool of recurring levels are kept here.
 */
#include "game/core/GameManager.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/ContentError.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Trace.h"
#include "engine/nav/NavSurface.h"
#include "engine/render/Light.h"
#include "game/config/Config.h"
#include "game/config/Registry.h"
#include "game/core/Extensions.h"
#include "game/core/LevelNumber.h"
#include "game/levels/Level.h"
#include "game/player/GunStatePanel.h"
#include "game/player/PlayerController.h"
#include "game/services/Analytics.h"
#include "game/services/RateusManager.h"
#include "game/shop/CustomizationManager.h"
#include "game/ui/GuiManager.h"

namespace Brisklet {
namespace {

constexpr const char* DefaultLevelSet = "Levels";
constexpr const char* DefaultBonusLevelSet = "SkarnDrivingLevels";
// A remote level order naming fewer usable levels is ignored.
constexpr std::size_t MinimumActiveLevels = 50;

// The first list index that recurring levels are drawn from.
int32_t RecurringStart(int32_t count) {
    // With 60 levels the draws cover indices 40 to 59, so the first 40 levels do not come back;
    // with 8 they cover the whole list.
    return count >= 10 ? 40 : 0;
}

std::string LevelPath(const std::string& set, int32_t number) {
    // Number 7 of "Levels" gives "Levels/Level007". The width is a minimum, so 1000 gives
    // "Levels/Level1000".
    return fmt::format("{}/Level{:03}", set, number);
}

// Only a tree with a Level at its root is a level template.
bool IsLevelTemplate(const Engine::Template& found) {
    const Engine::TemplateNode* root = found.Root();
    return root && std::ranges::any_of(root->Components, [](const Engine::TemplateComponent& c) {
               return c.Authored<Level>() != nullptr;
           });
}

}  // namespace

void GameManager::Describe(Engine::ComponentType<GameManager>& type) {
    type.Field("LevelInfo", &GameManager::LevelInfoPath)
        .Field("Player", &GameManager::Player)
        .Field("Light", &GameManager::Light)
        .Field("NavigationSurface", &GameManager::NavigationSurface)
        .Field("ShopInventory", &GameManager::ShopInventoryPath)
        .Field("ShopMaterials", &GameManager::ShopMaterialsPath);
}

void GameManager::OnCreate() {
    m_Instance = this;
    _topDownArmRotation = Engine::EulerToQuat({22, 0, 0});
    _plainArmRotation = Engine::EulerToQuat({8, 0, 0});
    SetGameState(Brisklet::GameState::MainMenu);
    GetApp().SetTargetFrameRate(60);

    // The balance shown before any level loads is the saved one.
    CoinCount = Registry::CoinCount();

    // Subscribes first, then asks whether the configuration is already there: if so, it is read
    // now, before the lists below are built from it. If not, OnRemoteConfigReady reads it when it
    // comes.
    Config& config = Config::Instance();
    m_RemoteConfigSubscription =
        config.OnRemoteConfigInited.Subscribe([this] { OnRemoteConfigReady(); });
    if (config.RemoteConfigInited()) ReadRemoteConfig();

    // The order matters: LoadLevels checks set names and counts against LevelInfo, and
    // SettleStartingGun needs the bonus list to tell whether the saved level number has a bonus
    // slot.
    LoadLevelInfo();
    LoadShopInventory();
    LoadLevels();
    if (m_LevelData && Player) Player->SetGunLevels(*m_LevelData);
    SettleStartingGun();
    CreateLevelProgressData();
}

void GameManager::OnStart() {
    if (GuiManager* gui = GuiManager::Instance()) gui->RefreshGunStatePanel();
    InitializeShop();
    InitGunRoom();
    SubscribeAds();
}

void GameManager::OnDestroy() {
    // The callback holds this object's address, so the subscription must end before the object
    // does.
    m_RemoteConfigSubscription.Reset();
    UnsubscribeAds();
    // If another manager has taken over the static pointer by now, it is left alone.
    if (m_Instance == this) m_Instance = nullptr;
}

void GameManager::OnFrame() {
    RefreshRewardedReady();
    if (FirstUpdate) {
        const int32_t levelNo = Registry::CurrentLevelNo();
        // The first load does not start play: the level is in place while the state is still
        // MainMenu, until ProgressGame moves on.
        GoTo(levelNo, StoredRecurringIndex(levelNo), false);
        FirstUpdate = false;
    }
    // Time counts towards the ad timer only during play, not in menus or between levels.
    if (m_GameState == Brisklet::GameState::Playing) AdTimer += GetApp().GetTime().DeltaTime();
}

void GameManager::SetGameState(Brisklet::GameState state) {
    // Stored before anything is told, so that a listener asking the manager sees the new state.
    m_GameState = state;
    Analytics& analytics = Analytics::Instance(GetApp());
    if (state == Brisklet::GameState::GameOver) {
        analytics.SendFailLevel();
    } else if (state == Brisklet::GameState::LevelPassed) {
        analytics.SendPassLevel();
    } else if (state == Brisklet::GameState::Playing) {
        analytics.SendStartLevel();
        if (Player) Player->IsSleeping = false;
    }
    nlohmann::ordered_json fields = {{"state", ToString(state)}};
    if (state == Brisklet::GameState::GameOver) fields["reason"] = ToString(LastGameOverReason);
    GetApp().GetTrace().Write("GameStateChanged", fields);
    GameStateChanged.Raise(m_GameState);
    if (m_GameState == Brisklet::GameState::Playing) ClearArmRotation();
    // Forced, so that a gun still raised, or on its way up, does not stay zoomed in after the
    // change of state.
    if (Player && (Player->CrosshairStatus() == CrosshairStatus::Opened ||
                   Player->CrosshairStatus() == CrosshairStatus::Opening))
        CloseCrosshair(true);
}

void GameManager::LoadLevelInfo() {
    auto* resources = GetApp().FindModule<Engine::Resources>();
    const nlohmann::json* catalogue = resources ? resources->LoadJson(LevelInfoPath) : nullptr;
    if (!catalogue) {
        Engine::Log::Error("the level catalogue {} is missing: no level can be loaded",
                           LevelInfoPath);
        return;
    }
    // When FromJson throws, the assignment does not happen: LevelInfo keeps its former content and
    // the start goes on with an error in the log.
    try {
        LevelInfo = LevelInfo::FromJson(*catalogue, LevelInfoPath + ".json");
    } catch (const Engine::ContentError& e) {
        Engine::Log::Error("{}", e.what());
    }
}

std::string GameManager::CatalogueSet(const std::optional<std::string>& remote,
                                      const char* fallback, const char* key) const {
    if (!remote || remote->empty()) return fallback;
    // The name becomes part of a resource path, so only the catalogue's own names are taken.
    if (std::ranges::find(LevelInfo.LevelSets, *remote, &LevelSet::Name) !=
        LevelInfo.LevelSets.end())
        return *remote;
    Engine::Log::Error("remote {} \"{:.64}\" is not a level set of {}.json; playing \"{}\"", key,
                       *remote, LevelInfoPath, fallback);
    return fallback;
}

void GameManager::LoadLevels() {
    const std::string levelSet = CatalogueSet(m_LevelData ? m_LevelData->LevelSet : std::nullopt,
                                              DefaultLevelSet, "LevelSet");
    const std::string bonusSet = GetBonusLevelSet();

    m_BonusLevels.clear();
    for (int32_t i = 1; i <= LevelInfo.GetLevelCountBySet(bonusSet); ++i)
        m_BonusLevels.push_back(LevelPath(bonusSet, i));

    std::vector<std::string> allLevels;
    for (int32_t j = 1; j <= LevelInfo.LevelCount; ++j) allLevels.push_back(LevelPath(levelSet, j));

    m_ActiveLevels.clear();
    if (m_LevelData && m_LevelData->LevelOrder) {
        // The order counts from 1 and may repeat a level. Numbers outside the set are dropped:
        // with 60 levels, the order 3, 1, 99 leaves Level003 and Level001. The minimum below is
        // held against what is left, not against the length of the remote list.
        for (int32_t k : *m_LevelData->LevelOrder) {
            if (k >= 1 && k <= static_cast<int32_t>(allLevels.size()))
                m_ActiveLevels.push_back(allLevels[static_cast<std::size_t>(k - 1)]);
        }
    }
    if (m_ActiveLevels.size() < MinimumActiveLevels) m_ActiveLevels = std::move(allLevels);

    // The pool outlives a rebuild: keep only the indices the new list still draws from.
    const auto count = static_cast<int32_t>(m_ActiveLevels.size());
    std::erase_if(m_RecurringLevels, [count](int32_t index) {
        return index < RecurringStart(count) || index >= count;
    });
}

void GameManager::ReadRemoteConfig() {
    const Config& config = Config::Instance();
    m_LevelData = config.GetLevelData();
    // A value the configuration lacks leaves the member as it was.
    if (auto value = config.GetWatchAndRewardCoinMultiplier())
        WatchAndRewardCoinMultiplier = *value;
    if (auto value = config.GetUnlockRandomPrice()) UnlockRandomPrice = *value;
    if (auto value = config.GetGiftBoxStart()) GiftBoxStart = *value;
    if (auto value = config.GetGiftBoxFrequency()) GiftBoxFrequency = *value;
    ReadAdConfig();
    Analytics::Instance(GetApp()).SendTestName();
    RateusManager::Instance().UpdateRateusLevels(config.GetRateUsLevels());
}

void GameManager::OnRemoteConfigReady() {
    ReadRemoteConfig();
    // Without level data the lists built at the start stand. A rebuild does not touch the level in
    // play; the new lists count from the next level picked.
    if (m_LevelData) LoadLevels();
}

// Takes the gun with the highest unlock level among the unlocked ones that accept agrees to, and
// saves the choice. The sort is stable and searched from the back, so among equal levels the later
// gun in the player's order wins: with unlock levels 1, 5, 5 and 12, the last still locked, it is
// the second 5. When none fits, the saved gun is selected and the registry is not written. Player
// must be set.
template <class Accept>
void GameManager::SelectLastUnlockedGun(Accept accept) {
    std::vector<Gun*> guns;
    for (Gun* gun : Player->GetGuns())
        if (gun) guns.push_back(gun);
    std::ranges::stable_sort(guns, {}, &Gun::UnlockLevel);
    const auto chosen = std::ranges::find_if(guns.rbegin(), guns.rend(), [&](const Gun* gun) {
        return gun->IsUnlocked && accept(*gun);
    });
    if (chosen == guns.rend()) {
        Player->SelectGun(Registry::SelectedGun());
        return;
    }
    Player->SelectGun((*chosen)->GunType);
    Registry::SetSelectedGun((*chosen)->GunType);
    Registry::Save();
}

void GameManager::SettleStartingGun() {
    if (!Player) return;
    const int32_t levelNo = Registry::CurrentLevelNo();
    int32_t bonusIndex = 0;
    const bool bonusSlot = GetBonusLevelIndex(levelNo, bonusIndex);
    // A bonus slot stands for two levels under one number: first the car level, then the ordinary
    // one. While the car level is still to come, guns are unlocked as of the number before, so
    // this number's unlock waits for the ordinary level.
    if (bonusSlot && Registry::LastPlayedCarLevel() != levelNo) {
        Player->CheckUnlockStatuses(PreviousLevelNumber(levelNo), LevelInfo.LevelCount);
        Player->SelectGun(Registry::SelectedGun());
    } else if (bonusSlot) {
        // The car level has been played: a gun that unlocks at exactly this number is taken up, or
        // else the saved one.
        Player->CheckUnlockStatuses(levelNo, LevelInfo.LevelCount);
        SelectLastUnlockedGun([levelNo](const Gun& gun) { return gun.UnlockLevel == levelNo; });
    } else {
        Player->CheckUnlockStatuses(levelNo, LevelInfo.LevelCount);
        Player->SelectGun(Registry::SelectedGun());
    }
}

bool GameManager::IsRecurringLevelNumber(int32_t levelNumber) const {
    // With 60 active levels, 60 is still played in order and 61 is recurring. The cast keeps the
    // comparison signed, so that a negative number does not turn into a huge one.
    return levelNumber > static_cast<int64_t>(m_ActiveLevels.size());
}

int32_t GameManager::StoredRecurringIndex(int32_t levelNumber) const {
    // The stored index stands for the recurring level last drawn, never for a
    // number that the list plays in order.
    if (!IsRecurringLevelNumber(levelNumber)) return -1;
    // A stored value of 0 or less counts as none; -1 then makes GoToSequence find an index itself.
    const int32_t stored = Registry::ExtendedLevelLastIndex();
    return stored > 0 ? stored : -1;
}

void GameManager::GoTo(int32_t levelNumber, int32_t preferredLevelIndex, bool setPlayState) {
    // One load at a time: a newer request replaces one still waiting.
    StopSequence(m_GoToSequence);
    m_GoToSequence = StartSequence(GoToSequence(levelNumber, preferredLevelIndex, setPlayState));
}

Engine::Sequence GameManager::GoToSequence(int32_t levelNumber, int32_t preferredLevelIndex,
                                           bool setPlayState) {
    // A preferred index within the list is taken as it is, which lets a restart repeat the
    // recurring level drawn last. Any other, -1 included, goes through GetLevelIndex, which may
    // draw a new one and save it.
    int32_t index = preferredLevelIndex;
    if (index >= static_cast<int32_t>(m_ActiveLevels.size()) || index < 0)
        index = GetLevelIndex(levelNumber);
    DestroyCurrentLevel(true);

    int32_t bonusIndex = 0;
    // The slot gives its car level until that is recorded as played for this number; from then on
    // the same number gives the ordinary level.
    const bool carLoad = GetBonusLevelIndex(levelNumber, bonusIndex) &&
                         Registry::LastPlayedCarLevel() != levelNumber;
    std::string path;
    if (carLoad) {
        path = m_BonusLevels[static_cast<std::size_t>(bonusIndex)];
    } else if (index >= 0 && index < static_cast<int32_t>(m_ActiveLevels.size())) {
        path = m_ActiveLevels[static_cast<std::size_t>(index)];
    }
    const auto levelTemplate = path.empty() ? nullptr : FindLevelTemplate(path);
    if (Player) Player->DeactiveCurrentGunMesh();

    // A sequence stopped while it waits here has removed the old level, but has not yet written
    // the level number or placed anything.
    co_await Engine::NextPhysicsStep();

    Registry::SetCurrentLevelNo(levelNumber);
    // A level left at the end of the frame may still be there: one level at a time.
    if (Level* leaving = m_LeavingLevel.Get()) GetScene().DestroyImmediate(leaving->GetObject());
    if (levelTemplate) {
        PlaceLevel(*levelTemplate);
    } else {
        Engine::Log::Error("no level template for level {} (path \"{}\")", levelNumber, path);
    }

    if (Player) {
        // For a car level the test stops at carLoad, so no guns are unlocked. Otherwise a true
        // result puts the unlocked gun with the highest unlock level in hand, and the panel loads
        // its guns again.
        if (!carLoad &&
            Player->CheckUnlockStatuses(Registry::CurrentLevelNo(), LevelInfo.LevelCount)) {
            SelectLastUnlockedGun([](const Gun&) { return true; });
            if (GunStatePanel* panel = GunStatePanel::Current()) panel->LoadGuns();
        } else {
            Player->PlayLevelStartGunAnimation();
        }
    }

    if (Level* level = CurrentLevel.Get()) {
        // Set before the announcement, so that listeners to LevelLoaded can read it.
        level->CarLevel = carLoad;
        AnnounceLevel(levelNumber, path, carLoad, setPlayState);
    }
}

void GameManager::GoToPath(const std::string& path) {
    // Looked up before anything goes: a path that names no level keeps the one in play.
    std::shared_ptr<const Engine::Template> levelTemplate;
    try {
        levelTemplate = FindLevelTemplate(path);
    } catch (const Engine::ContentError& e) {
        Engine::Log::Error("goto-path: {}", e.what());
        return;
    }
    if (!levelTemplate) {
        Engine::Log::Error("goto-path: no level template at \"{}\"; the level in play stays", path);
        return;
    }
    StopSequence(m_GoToSequence);
    m_GoToSequence = StartSequence(GoToPathSequence(path, std::move(levelTemplate)));
}

// Works like GoToSequence, but leaves the saved level number alone, unlocks no guns and always
// starts play. Path and template are taken by value: the sequence goes on after its caller has
// returned, when a reference would dangle.
Engine::Sequence GameManager::GoToPathSequence(std::string path,
                                               std::shared_ptr<const Engine::Template> level) {
    DestroyCurrentLevel(true);
    if (Player) Player->DeactiveCurrentGunMesh();
    co_await Engine::NextPhysicsStep();
    if (Level* leaving = m_LeavingLevel.Get()) GetScene().DestroyImmediate(leaving->GetObject());
    PlaceLevel(*level);
    if (Player) Player->PlayLevelStartGunAnimation();
    if (CurrentLevel) AnnounceLevel(Registry::CurrentLevelNo(), path, false, true);
}

Level* GameManager::PlaceLevel(const Engine::Template& levelTemplate) {
    // The level before took its ground with it: the new level's walkers wait for
    // the mesh of its own, which it builds when it starts, instead of stepping
    // onto the old one as they are created.
    if (NavigationSurface) NavigationSurface->ClearMesh();
    Engine::Object* parent = NavigationSurface ? &NavigationSurface->GetObject() : nullptr;
    Engine::Object& root = parent ? Engine::Instantiate(GetScene(), levelTemplate, *parent)
                                  : Engine::Instantiate(GetScene(), levelTemplate);
    // FindLevelTemplate accepts only templates with a Level at the root, which is where it is
    // looked for.
    CurrentLevel = root.GetComponent<Level>();
    return CurrentLevel.Get();
}

void GameManager::AnnounceLevel(int32_t levelNumber, const std::string& path, bool carLoad,
                                bool setPlayState) {
    // Needs CurrentLevel to be set already, as the arm's rotation is read from it.
    ClearArmRotation();
    // Goes back to the saved balance, dropping coins that were counted but not saved.
    UpdateCoins(Registry::CoinCount(), false);
    GetApp().GetTrace().Write("LevelLoaded",
                              {{"levelNumber", levelNumber}, {"path", path}, {"car", carLoad}});
    if (CustomizationManager* customization = CustomizationManager::Instance())
        if (CurrentLevel) customization->OnLevelStart(*CurrentLevel);
    LevelLoaded.Raise();
    // Comes last, so that listeners to the playing state find the level customized and announced.
    if (setPlayState) SetGameState(Brisklet::GameState::Playing);
}

std::shared_ptr<const Engine::Template> GameManager::FindLevelTemplate(const std::string& path) {
    if (const auto cached = m_LevelTemplateCache.find(path); cached != m_LevelTemplateCache.end())
        return cached->second;
    auto* resources = GetApp().FindModule<Engine::Resources>();
    auto found = resources ? resources->LoadTemplate(path) : nullptr;
    // A template without a Level at its root counts as not found. Failures are not cached, so the
    // same path is looked up again next time.
    if (found && !IsLevelTemplate(*found)) found = nullptr;
    if (found) m_LevelTemplateCache[path] = found;
    return found;
}

void GameManager::DestroyCurrentLevel(bool immediately) {
    Level* level = CurrentLevel.Get();
    CurrentLevel = nullptr;
    if (!level) return;
    if (immediately) {
        GetScene().DestroyImmediate(level->GetObject());
    } else {
        GetScene().Destroy(level->GetObject());
        // CurrentLevel is already empty, so this is how the load that follows finds the old level
        // if it is still there.
        m_LeavingLevel = level;
    }
}

void GameManager::ProgressGame() {
    switch (m_GameState) {
        case Brisklet::GameState::MainMenu:
            SetGameState(Brisklet::GameState::Playing);
            break;
        // A restart is on its way; a further step must not start another.
        case Brisklet::GameState::Loading:
            break;
        case Brisklet::GameState::Playing:
            // The state changes while the registry still holds the number of the level just
            // passed.
            SetGameState(Brisklet::GameState::LevelPassed);
            if (m_IntersititialBeforeLevelEnd) ShowInterstitial("LevelPassed");
            // After a car level the number stays: with 11 recorded as its last car level, the next
            // load of 11 gives the ordinary level. Only passing that one moves the number on.
            if (CurrentLevel && CurrentLevel->CarLevel) {
                Registry::SetLastPlayedCarLevel(Registry::CurrentLevelNo());
            } else {
                Registry::SetCurrentLevelNo(NextLevelNumber(Registry::CurrentLevelNo()));
                Registry::Save();
            }
            break;
        case Brisklet::GameState::LevelPassed:
            DestroyCurrentLevel(false);
            GoTo(Registry::CurrentLevelNo(), -1, true);
            if (!m_IntersititialBeforeLevelEnd) ShowInterstitial("NextLevel");
            break;
        case Brisklet::GameState::GameOver:
            StartSequence(RestartSequence());
            break;
    }
}

void GameManager::GameOver(GameOverReason reason) {
    // A second cause in the same level finds the state changed and is ignored, so the first reason
    // stands. It is stored before SetGameState, which writes it to the trace.
    if (m_GameState != Brisklet::GameState::Playing) return;
    LastGameOverReason = reason;
    SetGameState(Brisklet::GameState::GameOver);
}

Engine::Sequence GameManager::RestartSequence() {
    SetGameState(Brisklet::GameState::Loading);
    co_await Engine::NextFrame();
    DestroyCurrentLevel(false);
    Restart();
    if (m_GameOverInterActive) ShowInterstitial("GameOver");
}

void GameManager::Restart() {
    const int32_t levelNo = Registry::CurrentLevelNo();
    // The stored index repeats the same recurring level instead of drawing another.
    GoTo(levelNo, StoredRecurringIndex(levelNo), true);
}

Engine::Sequence GameManager::CompleteLevelWithDelay(float delay) {
    // The game manager is looked up after the wait: the level runs this sequence.
    if (GameManager* game = Instance(); game && game->Player) game->Player->IsSleeping = true;
    co_await Engine::WaitForSeconds(delay);
    GameManager* game = Instance();
    if (!game) co_return;
    // The level may have been lost during the wait, and then it is not passed. The player is woken
    // in either case.
    if (game->GameState() == Brisklet::GameState::Playing) game->ProgressGame();
    if (game->Player) game->Player->IsSleeping = false;
}

// Passes the car level without playing it to its end. The record must come before ProgressGame,
// which from LevelPassed loads the same number again: with the record that is the ordinary level,
// without it the car level once more.
void GameManager::CarLevelSkip() {
    SetGameState(Brisklet::GameState::LevelPassed);
    Registry::SetLastPlayedCarLevel(Registry::CurrentLevelNo());
    ProgressGame();
}

void GameManager::UpdateCoinsDiff(int32_t coinDiff, bool updateRegistry) {
    // Added in 64 bits, so the sum cannot overflow. A cost above the balance is refused as a
    // whole: 30 coins and a change of -50 leave 30, and no listener is told.
    const int64_t sum = static_cast<int64_t>(CoinCount) + coinDiff;
    if (sum < 0) return;
    if (sum > INT32_MAX)
        Engine::Log::Warning("coins: {} + {} passes the largest balance; it stays at {}", CoinCount,
                             coinDiff, INT32_MAX);
    UpdateCoins(static_cast<int32_t>(std::min<int64_t>(sum, INT32_MAX)), updateRegistry);
}

void GameManager::UpdateCoins(int32_t coins, bool updateRegistry) {
    CoinCount = coins;
    if (updateRegistry) {
        Registry::SetCoinCount(coins);
        Registry::Save();
    }
    GetApp().GetTrace().Write("CoinUpdated", {{"coins", coins}});
    OnCoinUpdated.Raise();
}

bool GameManager::IsShopAutoOpen() const {
    // Without a remote value the answer is no, and the test for enough coins is not reached.
    return Config::Instance().GetShopAutoOpen().value_or(false) && !Registry::ShopAutoOpenOnce() &&
           CoinEnoughToUnlock();
}

int32_t GameManager::GetLevelIndex(int32_t levelNumber) {
    const auto count = static_cast<int32_t>(m_ActiveLevels.size());
    // Level 1 has index 0, as has anything below 1. With 60 levels, level 60 gives index 59 and
    // level 61 leads to a draw.
    const int32_t index = levelNumber > 1 ? levelNumber - 1 : 0;
    if (index < count) return index;
    // The pool works like a shuffled deck: an index comes up at most once before the pool is
    // filled again, though a new shuffle may begin with the one drawn last.
    if (m_RecurringLevels.empty()) {
        for (int32_t i = RecurringStart(count); i < count; ++i) m_RecurringLevels.push_back(i);
        Extensions::Shuffle(m_RecurringLevels, GetApp().GetRandom());
    }
    // With 10 to 40 levels the pool is empty: replay the last one.
    if (m_RecurringLevels.empty()) return count - 1;
    const int32_t drawn = m_RecurringLevels.back();
    m_RecurringLevels.pop_back();
    // Saved so that Restart, or the first load after the game is started again, finds the same
    // level through StoredRecurringIndex.
    Registry::SetExtendedLevelLastIndex(drawn);
    Registry::Save();
    return drawn;
}

bool GameManager::GetBonusLevelIndex(int32_t levelNumber, int32_t& carLevelIndex) const {
    const int32_t interval = GetBonusLevelInterval();
    const int32_t start = GetBonusLevelStart();
    // An interval below 2 means no bonus levels: 0 cannot be divided by, and a remainder by 1 is
    // never 1.
    if (interval < 2 || levelNumber < start) return false;
    const int32_t offset = levelNumber - start;
    // The slots begin one number after the start: with start 10 and interval 5 they are 11, 16 and
    // 21, with bonus indices 0, 1 and 2. A slot past the end of the bonus list counts as none.
    if (offset % interval != 1) return false;
    const int32_t bonusIndex = offset / interval;
    if (bonusIndex < 0 || bonusIndex >= static_cast<int32_t>(m_BonusLevels.size())) return false;
    carLevelIndex = bonusIndex;
    return true;
}

int32_t GameManager::GetBonusLevelInterval() const {
    // The default of 0 turns bonus levels off in GetBonusLevelIndex.
    return Config::Instance().GetBonusLevelInterval().value_or(0);
}

int32_t GameManager::GetBonusLevelStart() const {
    return Config::Instance().GetBonusLevelStart().value_or(10);
}

std::string GameManager::GetBonusLevelSet() const {
    const std::optional<LevelData>& levelData = Config::Instance().GetLevelData();
    return CatalogueSet(levelData ? levelData->BonusLevelSet : std::nullopt, DefaultBonusLevelSet,
                        "BonusLevelSet");
}

bool GameManager::IsLevelProgressBarActive() const {
    return Config::Instance().GetIsLevelProgressActive().value_or(false);
}

int32_t GameManager::GetMoneyBubbleBounty() const {
    const std::optional<EconomyData>& economy = Config::Instance().GetEconomyData();
    return economy && economy->MoneyBonus ? *economy->MoneyBonus : 100;
}

Engine::Quat GameManager::GetArmRotation() const {
    const Level* level = CurrentLevel.Get();
    if (!level || level->IsBunkerLevel()) return Engine::Quat(1, 0, 0, 0);
    switch (level->ArmRotation) {
        case ArmRotation::Plain:
            return _plainArmRotation;
        case ArmRotation::TopDown:
            return _topDownArmRotation;
    }
    return Engine::Quat(1, 0, 0, 0);
}

void GameManager::ClearArmRotation() {
    // Sets the rotation the current level asks for, so it has to run again when CurrentLevel
    // changes, as AnnounceLevel sees to.
    if (Player && Player->Arm) Player->Arm->GetTransform().SetLocalRotation(GetArmRotation());
}

}  // namespace Brisklet
