/*
 * Works out what is visible from the game state, the shop and the gun room flag. Changes of these
 * arrive as events or calls and end in ShowMainScreens, which switches the main screens and then
 * derives the coin counter and settings button anew. A new step inside the level-passed panel
 * redoes just those last two. The start, continue and restart handlers leave the screens alone:
 * they ask GameManager to move on, and its state event brings the refresh.
 */
#include "game/ui/GuiManager.h"

#include <string>

#include "engine/core/App.h"
#include "engine/core/Trace.h"
#include "engine/ui/Ui.h"
#include "game/config/Registry.h"
#include "game/core/GameManager.h"
#include "game/levels/Level.h"
#include "game/player/CrosshairPanel.h"
#include "game/player/GunStatePanel.h"
#include "game/services/GuiLocalize.h"
#include "game/services/LanguageSetting.h"
#include "game/services/RateusManager.h"
#include "game/shop/GunRoom.h"

namespace Brisklet {
namespace {

template <class Panel>
Engine::Object* ObjectOf(const Engine::Handle<Panel>& panel) {
    // An unset panel becomes null, which ShowScreen skips, so a scene may lack one of these
    // screens.
    return panel ? &panel->GetObject() : nullptr;
}

}  // namespace

void GuiManager::Describe(Engine::ComponentType<GuiManager>& type) {
    type.Field("GameStateText", &GuiManager::GameStateText)
        .Field("LevelText1", &GuiManager::LevelText1)
        .Field("LevelText2", &GuiManager::LevelText2)
        .Field("RateusPanel", &GuiManager::RateusPanel)
        .Field("ShopPanel", &GuiManager::ShopPanel)
        .Field("MainMenuPanel", &GuiManager::MainMenuPanel)
        .Field("LevelPassedPanel", &GuiManager::LevelPassedPanel)
        .Field("PlayPanel", &GuiManager::PlayPanel)
        .Field("GameoverPanel", &GuiManager::GameoverPanel)
        .Field("SettingsPanel", &GuiManager::SettingsPanel)
        .Field("GunStatePanel", &GuiManager::GunStatePanel)
        .Field("CoinPanel", &GuiManager::CoinPanel)
        .Field("CarPlayPanel", &GuiManager::CarPlayPanel)
        .Field("BunkerPlayPanel", &GuiManager::BunkerPlayPanel)
        .Field("GunRoomPanel", &GuiManager::GunRoomPanel)
        .Field("HealthbarPrefab", &GuiManager::HealthbarPrefab)
        .Field("BannerBackground", &GuiManager::BannerBackground)
        .Field("ScreenReference", &GuiManager::ScreenReference);
}

void GuiManager::OnCreate() {
    m_Instance = this;
    m_Canvas = GetObject().GetComponent<Engine::Canvas>();
    LocalizationHelper::SetLanguageFromDevice(GetApp());
}

void GuiManager::OnStart() {
    // The event reports later changes only, so the state the game is already in is applied here
    // first. GameManager must exist by now, as the subscription is not tried again.
    RefreshMainUI();
    if (GameManager* game = GameManager::Instance()) {
        m_GameStateSubscription = game->GameStateChanged.Subscribe(
            [this](GameState state) { OnGameStateChanged(state); });
    }
    m_ShopStateSubscription =
        OnShopStateChanged.Subscribe([this](bool opened) { UpdateShop(opened); });
    if (LevelPassedPanel) {
        m_LevelPassedStateSubscription =
            LevelPassedPanel->StateChanged.Subscribe([this] { LevelPassedPanel_StateChanged(); });
    }
}

void GuiManager::OnDestroy() {
    // The subscribed lambdas capture this, so they must not outlive the object.
    m_GameStateSubscription.Reset();
    m_ShopStateSubscription.Reset();
    m_LevelPassedStateSubscription.Reset();
    // Cleared only if it is still this object, so that a newer manager that has already registered
    // itself keeps its place.
    if (m_Instance == this) m_Instance = nullptr;
}

float GuiManager::AspectRatio() const {
    if (!m_Canvas) return 0;
    const Engine::UiRect rect = m_Canvas->Rect();
    return rect.Size.x > 0 ? rect.Size.y / rect.Size.x : 0;
}

float GuiManager::GetAspect() const {
    const Engine::Vec2 screen = Engine::Ui::Of(GetApp()).ScreenSize();
    // A 1080 by 2340 screen gives about 2.17 and passes both isPhoneX and isTallScreen; 1080 by
    // 2160 gives exactly 2.0 and passes only the second. A zero width gives 0, which passes
    // neither.
    return screen.x > 0 ? screen.y / screen.x : 0;
}

void GuiManager::ShowScreen(Engine::Object* screen, bool shown) {
    if (!screen) return;
    const bool wasShown = screen->ActiveSelf();
    screen->SetActive(shown);
    // Refreshes often show a screen that is already up; comparing with the earlier state keeps
    // those out of the trace.
    if (shown && !wasShown) GetApp().GetTrace().Write("ScreenShown", {{"screen", screen->Name()}});
}

void GuiManager::ShowMainScreens(bool covered) {
    const GameManager* game = GameManager::Instance();
    const GameState state = game ? game->GameState() : GameState::Loading;
    if (GameStateText) GameStateText->Value = ToString(state);
    // Hide first, so that the trace shows the new screen after the old one went.
    const auto shows = [&](GameState own) { return !covered && state == own; };
    // The two arrays pair up by index, so a screen and its state must stand at the same position
    // in both. In Playing, uncovered, the first loop hides entries 0, 2 and 3 and the second shows
    // entry 1. When covered, the first loop hides all four and the second does nothing.
    Engine::Object* screens[] = {ObjectOf(MainMenuPanel), ObjectOf(PlayPanel),
                                 ObjectOf(LevelPassedPanel), ObjectOf(GameoverPanel)};
    const GameState owners[] = {GameState::MainMenu, GameState::Playing, GameState::LevelPassed,
                                GameState::GameOver};
    for (std::size_t i = 0; i < std::size(screens); ++i)
        if (!shows(owners[i])) ShowScreen(screens[i], false);
    for (std::size_t i = 0; i < std::size(screens); ++i)
        if (shows(owners[i])) ShowScreen(screens[i], true);
    // These two rules also depend on the shop and the gun room, so they are run again here even if
    // no main screen changed.
    UpdateCoinPanel();
    UpdateSettingsPanel();
}

void GuiManager::RefreshMainUI() {
    ShowMainScreens(false);
}

void GuiManager::OnGameStateChanged(GameState state) {
    // The new state's screen is made active before its UpdatePanel fills it below.
    RefreshMainUI();
    switch (state) {
        case GameState::Playing:
            if (SettingsPanel) SettingsPanel->Reset();
            // A question left open by a scripted continue would cover the aim.
            RateusManager::Instance().CloseRateus();
            if (PlayPanel) PlayPanel->UpdatePanel();
            break;
        case GameState::LevelPassed:
            // The car's HUD stays linked to its level until the level goes, but
            // must not stand over the reward screens.
            if (CarPlayPanel) CarPlayPanel->SetActive(false);
            // During the refresh above, the panel may still hold the step it ended on last time,
            // such as ChestOpen. UpdatePanel sets it to Main and raises StateChanged, which brings
            // the coin counter and settings button into line.
            if (LevelPassedPanel) LevelPassedPanel->UpdatePanel();
            break;
        case GameState::GameOver:
            if (GameoverPanel) GameoverPanel->UpdatePanel();
            break;
        default:
            break;
    }
}

void GuiManager::UpdateShop(bool opened) {
    ShowMainScreens(opened);
}

void GuiManager::OnGunRoomStateChanged() {
    // The room's own screen is not among the four main ones, so it is switched separately.
    ShowScreen(ObjectOf(GunRoomPanel), _isGunRoomOpen);
    ShowMainScreens(_isGunRoomOpen);
}

bool GuiManager::IsShopOpen() const {
    return ShopPanel && ShopPanel->IsShopOpen();
}

void GuiManager::UpdateCoinPanel() {
    if (!CoinPanel) return;
    const GameManager* game = GameManager::Instance();
    // On the level-passed screen the counter belongs to the Main step alone; in GunUnlock or
    // ChestOpen it goes away unless the shop is open.
    const bool mainReward = game && game->GameState() == GameState::LevelPassed &&
                            LevelPassedPanel &&
                            LevelPassedPanel->State() == LevelPassedPanelState::Main;
    CoinPanel->GetObject().SetActive(mainReward || IsShopOpen());
}

void GuiManager::UpdateSettingsPanel() {
    if (!SettingsPanel) return;
    const GameManager* game = GameManager::Instance();
    // Without a GameManager the state counts as Loading, so only the shop or the gun room can hide
    // the button.
    const GameState state = game ? game->GameState() : GameState::Loading;
    const Level* level = game ? game->CurrentLevel.Get() : nullptr;
    const bool hidden = state == GameState::LevelPassed ||
                        (state == GameState::Playing && level && level->IsCarLevel()) ||
                        IsShopOpen() || _isGunRoomOpen;
    SettingsPanel->GetObject().SetActive(!hidden);
    // Runs on every refresh that leaves the panel visible, not just when it appears.
    if (!hidden) SettingsPanel->Reset();
}

void GuiManager::LevelPassedPanel_StateChanged() {
    UpdateCoinPanel();
    UpdateSettingsPanel();
}

void GuiManager::SetIsGunRoomOpen(bool open) {
    // An unchanged value must not refresh the screens again. OpenGunUnlock relies on this when the
    // room is already open.
    if (open == _isGunRoomOpen) return;
    _isGunRoomOpen = open;
    OnGunRoomStateChanged();
}

void GuiManager::OpenGunRoom() {
    if (_isGunRoomOpen) return;
    // The flag and the screens change before the room is looked up, so they cover the main screens
    // even when there is no GunRoom.
    SetIsGunRoomOpen(true);
    if (GunRoom* room = GunRoom::Instance()) {
        room->UpdateGuns();
        room->ClearCamPosition();
        room->PlayStartCameraAnimation();
    }
}

void GuiManager::OpenGunUnlock() {
    // GunRoomPanel hides its confirm screen whenever it is enabled, so the room must open first; a
    // ShowGunUnlock made earlier would be undone.
    SetIsGunRoomOpen(true);
    if (GunRoom* room = GunRoom::Instance()) {
        room->UpdateGuns();
        room->PlayGunUnlockAnimation();
    } else if (GunRoomPanel) {
        GunRoomPanel->ShowGunUnlock();
    }
}

void GuiManager::CloseGunRoom() {
    SetIsGunRoomOpen(false);
    if (GunRoom* room = GunRoom::Instance()) room->PlayEndCameraAnimation();
}

void GuiManager::OnShopPressed() {
    // The event leads to UpdateCoinPanel and UpdateSettingsPanel, which ask the shop whether it is
    // open. The shop is therefore set up before the event is raised.
    if (ShopPanel) ShopPanel->InitShop();
    if (OnShopStateChanged.HasSubscribers()) OnShopStateChanged.Raise(true);
}

void GuiManager::CloseShop() {
    // Unloaded before the event for the same reason, as the handlers query the shop's state again.
    // The shop's object is switched off last.
    if (ShopPanel) ShopPanel->UnloadShop();
    if (OnShopStateChanged.HasSubscribers()) OnShopStateChanged.Raise(false);
    if (ShopPanel) ShopPanel->GetObject().SetActive(false);
}

void GuiManager::OpenCrosshairPanel(CrosshairPanel* panel) {
    if (panel) panel->GetObject().SetActive(true);
}

void GuiManager::CloseCrosshairPanel(CrosshairPanel* panel) {
    if (panel) panel->GetObject().SetActive(false);
}

void GuiManager::RefreshGunStatePanel() {
    if (GunStatePanel) GunStatePanel->Load();
}

void GuiManager::UpdateLevelText(const Level& level) {
    using CaseType = GuiLocalize::CaseType;
    const std::string text = level.IsBonusLevel()
                                 ? GuiLocalize::Text(GetApp(), "BonusLevel", CaseType::AllUpper)
                                 : GuiLocalize::Text(GetApp(), "LevelNumber", CaseType::AllUpper,
                                                     std::to_string(Registry::CurrentLevelNo()));
    if (LevelText2) LevelText2->Value = text;
    // Written even when LevelText2 is unset, so the trace does not depend on the label.
    GetApp().GetTrace().Write("LevelTextChanged", {{"text", text}});
}

void GuiManager::ProgressGameIn(GameState state) {
    GameManager* game = GameManager::Instance();
    // On a double tap, once the first tap has moved the game out of the expected state, the second
    // fails this comparison.
    if (game && game->GameState() == state) game->ProgressGame();
}

void GuiManager::OnMainMenuStartClicked() {
    ProgressGameIn(GameState::MainMenu);
}

void GuiManager::OnGameOverRestartClicked() {
    ProgressGameIn(GameState::GameOver);
}

void GuiManager::OnLevelPassedClicked() {
    ProgressGameIn(GameState::LevelPassed);
}

void GuiManager::OnRestartClicked() {
    if (GameManager* game = GameManager::Instance()) game->Restart();
}

}  // namespace Brisklet
