#pragma once
// The single owner of the screen-space interface, on the canvas's object. It
// shows exactly one main screen per game state (main menu, play HUD, level
// passed, game over; none while Loading), hides them while the shop or the gun
// room covers the screen, decides when the coin counter and the settings button
// show, writes the level caption, and offers the button entry points that move
// the game on. Start, continue and restart act only in their own state, so a
// late or repeated tap on a screen being replaced does nothing.
//
// Each screen that appears writes "ScreenShown" (its object's name) to the
// trace; each caption written, "LevelTextChanged".

#include <string>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameTypes.h"
#include "game/ui/CoinPanel.h"
#include "game/ui/GameoverPanel.h"
#include "game/ui/GunRoomPanel.h"
#include "game/ui/LevelPassedPanel.h"
#include "game/ui/MainMenuPanel.h"
#include "game/ui/PlayPanel.h"
#include "game/ui/RateusPanel.h"
#include "game/ui/SettingsPanel.h"
#include "game/ui/ShopPanel.h"

namespace Brisklet {

class CrosshairPanel;
class GunStatePanel;
class Level;

class GuiManager : public Engine::Component {
public:
    // A diagnostic label with the game state's name.
    Engine::Handle<Engine::Text> GameStateText;
    Engine::Handle<Engine::Text> LevelText1;
    // The level caption during play.
    Engine::Handle<Engine::Text> LevelText2;
    Engine::Handle<Brisklet::RateusPanel> RateusPanel;
    Engine::Handle<Brisklet::ShopPanel> ShopPanel;
    Engine::Handle<Brisklet::MainMenuPanel> MainMenuPanel;
    Engine::Handle<Brisklet::LevelPassedPanel> LevelPassedPanel;
    Engine::Handle<Brisklet::PlayPanel> PlayPanel;
    Engine::Handle<Brisklet::GameoverPanel> GameoverPanel;
    Engine::Handle<Brisklet::SettingsPanel> SettingsPanel;
    Engine::Handle<Brisklet::GunStatePanel> GunStatePanel;
    Engine::Handle<Brisklet::CoinPanel> CoinPanel;
    Engine::Handle<Engine::Object> CarPlayPanel;
    Engine::Handle<Engine::Object> BunkerPlayPanel;
    Engine::Handle<Brisklet::GunRoomPanel> GunRoomPanel;
    // The world-space health bar zombies clone.
    Engine::TemplateRef HealthbarPrefab;
    // Backdrop of the advertising banner, and the full-screen rect its pixels are placed in.
    Engine::Handle<Engine::RectTransform> BannerBackground;
    Engine::Handle<Engine::RectTransform> ScreenReference;

    // True when the shop opens, false when it closes.
    Engine::Event<bool> OnShopStateChanged;

    static void Describe(Engine::ComponentType<GuiManager>& type);
    static GuiManager* Instance() { return m_Instance; }

    // The canvas's height over its width, in canvas units.
    float AspectRatio() const;
    // The screen's height over its width, in pixels.
    float GetAspect() const;
    bool isPhoneX() const { return GetAspect() > 2.15f; }
    bool isTallScreen() const { return GetAspect() >= 2.0f; }

    bool IsGunRoomOpen() const { return _isGunRoomOpen; }
    void SetIsGunRoomOpen(bool open);
    void OpenGunRoomClicked() { OpenGunRoom(); }
    // Covers the screens with the gun room, its camera at the next gun, and
    // plays the opening; nothing when it is open already.
    void OpenGunRoom();
    // Opens the room if needed and plays the reveal of the gun that comes with
    // the next level; without a room, the confirm screen shows at once.
    void OpenGunUnlock();
    // Uncovers the screens; the camera goes back to the player in any case.
    void CloseGunRoom();

    void OnShopPressed();
    void CloseShop();
    // The settings pop-up is up: aiming, shooting and the minigun's spin wait.
    bool IsSettingsOpen() const { return SettingsPanel && SettingsPanel->IsOpen(); }

    // Show or hide a gun's overlay; a gun without one is skipped.
    void OpenCrosshairPanel(CrosshairPanel* panel);
    void CloseCrosshairPanel(CrosshairPanel* panel);
    // The bullet count and the gun buttons of the current gun, afresh.
    void RefreshGunStatePanel();

    // "BONUS LEVEL" for a bonus level, else "LEVEL n" with the registry's level number.
    void UpdateLevelText(const Level& level);

    void OnMainMenuStartClicked();
    void OnGameOverRestartClicked();
    void OnLevelPassedClicked();
    // Unconditional: the car level's own game-over restart.
    void OnRestartClicked();

    // Shows the main screen of the current state, then the coin and settings rules.
    void RefreshMainUI();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnGameStateChanged(GameState state);
    void UpdateShop(bool opened);
    void OnGunRoomStateChanged();
    // Each main screen is shown when nothing covers them and the state is its own.
    void ShowMainScreens(bool covered);
    void UpdateCoinPanel();
    void UpdateSettingsPanel();
    void LevelPassedPanel_StateChanged();
    // The one place screens change visibility, so that each appearance is traced.
    void ShowScreen(Engine::Object* screen, bool shown);
    // Advances the game only while it is in `state`.
    void ProgressGameIn(GameState state);
    bool IsShopOpen() const;

    static inline GuiManager* m_Instance = nullptr;
    Engine::Handle<Engine::Canvas> m_Canvas;
    bool _isGunRoomOpen = false;
    Engine::Subscription m_GameStateSubscription;
    Engine::Subscription m_ShopStateSubscription;
    Engine::Subscription m_LevelPassedStateSubscription;
};

}  // namespace Brisklet
